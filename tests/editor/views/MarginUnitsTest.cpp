// The unit of a new view's print margins follows the user's locale; a locale
// that cannot be read gives thousandths of an inch, not the metric unit.
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/editor/support/EditorFixture.h"
#include "Editor/documents/EditorDoc.h"
#include "Editor/views/EditorView.h"

namespace editor::test {

namespace {

class MarginUnitsTest : public EditorFixture {
protected:
    void TearDown() override
    {
        if (m_saved)
            ::setenv("LC_ALL", m_saved->c_str(), 1);
        else
            ::unsetenv("LC_ALL");
        EditorFixture::TearDown();
    }

    BOOL MetricUnitsUnder(const char* locale)
    {
        ::setenv("LC_ALL", locale, 1);
        CEditorDoc* document = NewDocument();
        EXPECT_NE(document, nullptr);
        const BOOL metric = document ? ViewOf(document)->m_metricUnits : -1;
        CloseAll();
        return metric;
    }

    std::optional<std::string> m_saved =
        std::getenv("LC_ALL") ? std::optional<std::string>(std::getenv("LC_ALL")) : std::nullopt;
};

TEST_F(MarginUnitsTest, MetricLocaleGivesMetricAndAnUnreadableOneDoesNot)
{
    EXPECT_EQ(MetricUnitsUnder("C"), TRUE);  // the C locale measures in metric
    EXPECT_EQ(MetricUnitsUnder("xx_XX.no-such-locale"), FALSE);
}

}  // namespace

}  // namespace editor::test

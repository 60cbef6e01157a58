// The script's margins keep their own colours whatever the desktop theme:
// black line numbers on white, and a white symbol and fold margin, read
// from the screen in a run of the program under each theme.
#include <string>

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/stc/stc.h>

#include "tests/editor/app/StartedEditor.h"
#include "tests/editor/support/ChildRun.h"
#include "tests/editor/support/MainLoop.h"
#include "tests/editor/support/ScreenPixels.h"

namespace editor::test {

namespace {

// Run in a process of its own, whose GTK theme the parent chose.
class MarginColoursRun : public StartedEditor {
    void TestBody() override
    {
        ASSERT_TRUE(Start({ThisProgramFolder() + "Samples/Bouncing.cpp"}));
        RunInMainLoop([&] {
            Frame()->SetSize(1280, 800);
            Frame()->Raise();
            Settle(500);
            wxStyledTextCtrl* script = ActiveScript();
            ASSERT_NE(script, nullptr);
            const int numbers = script->GetMarginWidth(0);
            const int symbols = script->GetMarginWidth(1);
            const int folds = script->GetMarginWidth(2);
            // The first nine lines of the sample hold no fold header.
            const int height = 9 * script->TextHeight(0);
            ASSERT_GT(numbers, 0);

            const wxImage digits = ScreenImageOf(script, wxRect(0, 0, numbers, height));
            const wxColour background = CommonestColour(digits);
            const wxColour ink = MostContrastingColour(digits, background);
            EXPECT_EQ(Html(background), "#FFFFFF");
            EXPECT_EQ(Html(ink), "#000000");
            EXPECT_GE(ContrastRatio(ink, background), 15.0);

            // The symbol and fold margins beside them: white through and through.
            const wxImage beside = ScreenImageOf(script, wxRect(numbers, 0, symbols + folds, height));
            EXPECT_EQ(Html(CommonestColour(beside)), "#FFFFFF");
            EXPECT_EQ(Html(MostContrastingColour(beside, *wxWHITE)), "#FFFFFF");
        });
    }
};

const bool registered = RegisterChildTest<MarginColoursRun>("MarginColoursRun", "Shown", __FILE__, __LINE__);

class DesktopThemeMargin : public ::testing::TestWithParam<const char*> {};

TEST_P(DesktopThemeMargin, LineNumbersAreBlackOnWhiteAndTheFoldMarginWhite)
{
    // This process answers no clipboard requests while it waits: the child's
    // paste checks would wait for it when a copy earlier made it the owner.
    if (wxTheClipboard->Open()) {
        wxTheClipboard->Clear();
        wxTheClipboard->Close();
    }
    const ChildRunResult run = RunTestInChildProcess("MarginColoursRun.Shown", {{"GTK_THEME", GetParam()}});
    EXPECT_TRUE(run.passed) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Themes, DesktopThemeMargin, ::testing::Values("Adwaita", "Adwaita:dark"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "Adwaita" ? "Light" : "Dark";
                         });

}  // namespace

}  // namespace editor::test

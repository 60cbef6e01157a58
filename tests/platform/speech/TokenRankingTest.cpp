/*
 * Tests RankTokens, which drops tokens failing the required conditions and orders the rest by the
 * optional ones, and ParseAttributeConditions, which splits a semicolon list into names with
 * optional values. A Name match outranks VendorPreferred, name values match in any case, and
 * tokens that tie keep their input order.
 */
#include "platform/speech/sapi5/TokenRanking.h"

#include <gtest/gtest.h>

#include "platform/speech/common/WideText.h"

namespace platform::speech::test {

namespace {

// Each voice has Name and Gender attributes. A preferred one also carries VendorPreferred with an
// empty value, which a condition without a value matches.
TokenData Voice(std::u16string name, bool preferred = false, std::u16string gender = u"Male")
{
    TokenData t;
    t.id = name;
    t.description = name;
    t.attributes = {{u"Name", name}, {u"Gender", gender}};
    if (preferred)
        t.attributes.push_back({u"VendorPreferred", u""});
    return t;
}

std::vector<std::u16string> Order(const std::vector<TokenData>& tokens)
{
    std::vector<std::u16string> ids;
    for (const auto& t : tokens)
        ids.push_back(t.id);
    return ids;
}

// Only Bert is preferred and only Anna is Female, so each test can tell which condition decided
// the order.
const std::vector<TokenData> kVoices = {Voice(u"Anna", false, u"Female"), Voice(u"Bert", true), Voice(u"Carl")};

TEST(TokenRanking, NameOutranksVendorPreference)
{
    EXPECT_EQ(Order(RankTokens(kVoices, u"", u"Name=Carl;VendorPreferred")),
              (std::vector<std::u16string>{u"Carl", u"Bert", u"Anna"}));
    EXPECT_EQ(Order(RankTokens(kVoices, u"", u"Name=carl;VendorPreferred")).front(), u"Carl");  // any case
}

TEST(TokenRanking, UnknownOrEmptyNameFallsBackOnThePreferredVoice)
{
    EXPECT_EQ(Order(RankTokens(kVoices, u"", u"Name=Zelda;VendorPreferred")).front(), u"Bert");
    EXPECT_EQ(Order(RankTokens(kVoices, u"", u"Name=;VendorPreferred")).front(), u"Bert");
}

TEST(TokenRanking, RequiredAttributesFilterAndTiesKeepTheCategoryOrder)
{
    EXPECT_EQ(Order(RankTokens(kVoices, u"Gender=Male", u"")), (std::vector<std::u16string>{u"Bert", u"Carl"}));
    EXPECT_TRUE(RankTokens(kVoices, u"Name=Zelda", u"").empty());
    EXPECT_EQ(Order(RankTokens(kVoices, u"", u"")), (std::vector<std::u16string>{u"Anna", u"Bert", u"Carl"}));
}

TEST(TokenRanking, ParsesConditionsWithAndWithoutValues)
{
    // The empty piece between two semicolons is dropped and the blank after a semicolon trimmed,
    // giving three conditions. "Age=" keeps an empty value while "VendorPreferred" has none.
    const auto conditions = ParseAttributeConditions(u"Name=Anna Lee; VendorPreferred;;Age=");
    ASSERT_EQ(conditions.size(), 3u);
    EXPECT_EQ(conditions[0].name, u"Name");
    EXPECT_EQ(conditions[0].value, u"Anna Lee");
    EXPECT_FALSE(conditions[1].value.has_value());
    EXPECT_EQ(conditions[2].value, u"");
}

}  // namespace

}  // namespace platform::speech::test

/*
 * Turns attribute texts into conditions and orders tokens by them. ParseAttributeConditions splits
 * a text into name and optional value conditions, and TokenMatches checks one condition against a
 * token's attributes. RankTokens uses both: it drops tokens failing the required text, then sorts
 * the rest by which optional conditions they meet.
 */
#include "platform/speech/sapi5/TokenRanking.h"

#include <algorithm>

#include "platform/speech/common/WideText.h"

namespace platform::speech {

namespace {

// Strips only spaces; tabs and other blanks stay part of the name or value.
std::u16string_view Trim(std::u16string_view s)
{
    while (!s.empty() && s.front() == u' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == u' ')
        s.remove_suffix(1);
    return s;
}

}  // namespace

std::vector<AttributeCondition> ParseAttributeConditions(std::u16string_view text)
{
    std::vector<AttributeCondition> conditions;
    // Items are split on ';' and then on their first '='. "Name=X;VendorPreferred" gives Name with
    // value X, and VendorPreferred with no value. Empty items, as in "a;;b", and items with no
    // name, such as "=X", are dropped.
    while (!text.empty()) {
        const auto semicolon = text.find(u';');
        const std::u16string_view item = text.substr(0, semicolon);
        const auto equals = item.find(u'=');
        AttributeCondition condition;
        condition.name = Trim(item.substr(0, equals));
        // "Name=" keeps an empty value, which matches only an attribute whose value is empty,
        // unlike a bare "Name".
        if (equals != std::u16string_view::npos)
            condition.value = std::u16string(Trim(item.substr(equals + 1)));
        if (!condition.name.empty())
            conditions.push_back(std::move(condition));
        if (semicolon == std::u16string_view::npos)
            break;
        text.remove_prefix(semicolon + 1);
    }
    return conditions;
}

bool TokenMatches(const TokenData& token, const AttributeCondition& condition)
{
    // Names and values compare without regard to case, and any one attribute with the name that
    // satisfies the condition is enough.
    for (const auto& [name, value] : token.attributes) {
        if (!EqualsIgnoringCase(name, condition.name))
            continue;
        if (!condition.value || EqualsIgnoringCase(value, *condition.value))
            return true;
    }
    return false;
}

std::vector<TokenData> RankTokens(std::vector<TokenData> tokens, std::u16string_view required,
                                  std::u16string_view optional)
{
    const auto needed = ParseAttributeConditions(required);
    std::erase_if(tokens, [&](const TokenData& t) {
        return !std::all_of(needed.begin(), needed.end(), [&](const auto& c) { return TokenMatches(t, c); });
    });
    const auto wished = ParseAttributeConditions(optional);
    auto score = [&](const TokenData& t) {
        std::vector<bool> met;
        for (const auto& c : wished)
            met.push_back(TokenMatches(t, c));
        return met;
    };
    std::vector<std::pair<std::vector<bool>, TokenData>> scored;
    for (auto& t : tokens)
        scored.emplace_back(score(t), std::move(t));
    // Scores compare as vectors of bool, element by element. With optional "A;B", a token meeting
    // only A scores {true,false} and outranks one meeting only B, {false,true}. stable_sort keeps
    // equal scores in input order.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<TokenData> ranked;
    for (auto& [s, t] : scored)
        ranked.push_back(std::move(t));
    return ranked;
}

}  // namespace platform::speech

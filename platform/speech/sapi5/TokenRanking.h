// Selection and ranking of tokens by attribute texts such as "Name=X;VendorPreferred".
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/speech/sapi5/TokenData.h"

namespace platform::speech {

struct AttributeCondition {
    std::u16string name;
    std::optional<std::u16string> value;  // none: the token needs only to bear the attribute
};

std::vector<AttributeCondition> ParseAttributeConditions(std::u16string_view text);

bool TokenMatches(const TokenData& token, const AttributeCondition& condition);

// The tokens that meet every required condition, those meeting the more important
// optional conditions (earlier ones weigh more than all later ones together) first;
// ties keep the given order.
std::vector<TokenData> RankTokens(std::vector<TokenData> tokens, std::u16string_view required,
                                  std::u16string_view optional);

}  // namespace platform::speech

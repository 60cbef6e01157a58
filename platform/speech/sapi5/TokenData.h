// What a voice token holds, and the generic token, enumerator and category
// objects built from it. Engines and test fakes describe their voices with this.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/speech/sapi5/Sapi5.h"

namespace platform::speech {

struct TokenData {
    std::u16string id;
    std::u16string description;                                     // the default value
    std::vector<std::pair<std::u16string, std::u16string>> values;  // named string values, e.g. "409"
    std::vector<std::pair<std::u16string, std::u16string>> attributes;
};

ISpObjectToken* CreateObjectToken(TokenData data);
// Hands out the given tokens (it takes over the references).
IEnumSpObjectTokens* CreateTokenEnumerator(std::vector<ISpObjectToken*> tokens);
// A category whose tokens come from the source each time they are enumerated.
ISpObjectTokenCategory* CreateTokenCategory(std::function<std::vector<TokenData>(const std::u16string& id)> source);

}  // namespace platform::speech

/*
 * Checks an engine against the hide setting, which is read again on each call.
 */
#include "platform/speech/com/EngineVisibility.h"

#include <cstdlib>

namespace platform::speech {

bool EngineHidden(std::string_view engine)
{
    const char* setting = std::getenv("QUILLABY_SPEECH_HIDE");
    if (setting == nullptr)
        return false;
    std::string_view rest(setting);
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        std::string_view item = rest.substr(0, comma);
        while (!item.empty() && item.front() == ' ')
            item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ')
            item.remove_suffix(1);
        // Matching is exact and case-sensitive once spaces are trimmed; " espeak ,all" hides every
        // engine through its second item.
        if (item == engine || item == "all")
            return true;
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    return false;
}

}  // namespace platform::speech

// Splits text with the engine's control tags ("\pau=500\" and the like) into the
// runs to speak and the pauses between them. Tags are never spoken; "\\" is a
// backslash. Tags other than pauses are skipped.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform::speech {

struct TaggedRun {
    bool pause = false;
    int pauseMs = 0;
    std::string text;
};

std::vector<TaggedRun> ParseTaggedText(std::string_view text);

}  // namespace platform::speech

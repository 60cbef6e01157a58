// Cuts a text into the utterances the engine speaks one at a time, much as
// flite's own reader of text files does: a sentence ends at "!", "?", ":" or ";"
// (closing quotes and brackets included) before white space, at "." before
// white space and a word that does not begin in lower case, or at an empty line;
// a sentence longer than kMostUtteranceBytes is cut at its last blank, or at a
// character boundary when it has none. The engine's time and memory for one
// utterance grow faster than its length, so a long text must never reach it whole.
#pragma once
#include <cstddef>
#include <string_view>

namespace platform::speech {

inline constexpr std::size_t kMostUtteranceBytes = 600;

class Utterances {
public:
    explicit Utterances(std::string_view text) : rest_(text) {}
    // The next utterance, white space around it trimmed; false at the end.
    bool Next(std::string_view& utterance);

private:
    std::string_view rest_;
};

}  // namespace platform::speech

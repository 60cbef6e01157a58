// Reads the XML markup a voice accepts with SPF_IS_XML into runs of plain text
// with the pitch, rate and volume in force, and silences. Markup never becomes
// spoken text; elements the voice does not know are skipped; the characters of a
// CDATA section are text as written. Reading takes time linear in the text.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform::speech {

struct SpeechRun {
    bool silence = false;
    std::string text;  // UTF-8, entities decoded
    int silenceMs = 0;
    int pitch = 0;     // -10 .. 10, 0 = the voice's own
    int rate = 0;      // -10 .. 10 added to the voice's rate
    int volume = 100;  // 0 .. 100 of the voice's volume
};

std::vector<SpeechRun> ParseVoiceMarkup(std::string_view xml);

// The same text with no markup: one run.
std::vector<SpeechRun> PlainSpeech(std::string_view text);

}  // namespace platform::speech

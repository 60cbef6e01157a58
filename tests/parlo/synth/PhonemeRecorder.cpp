/*
 * Lets tests capture the translator's output as a string. Record is the callback handed to the
 * translator: it checks each code against PhonemeWaveTable and appends it with a trailing blank.
 * Translate and Recorded both pass it, along with their local string as context. Codes splits
 * compact phoneme notation into that same form.
 */
#include "tests/parlo/synth/PhonemeRecorder.h"

#include "Parlo/tables/PhonemeWaveTable.h"
#include "Parlo/translator/Translator.h"

#include <cstring>
#include <gtest/gtest.h>

namespace parlo::test {

namespace {

// context is always the std::string owned by Translate or Recorded.
void Record(void* context, const char* code, int sample)
{
    std::string& recorded = *static_cast<std::string*>(context);
    // The sample number handed over must be the one of the code's table entry.
    const PhonemeWave* entry = PhonemeWaveTable;
    // Linear search stops at the sentinel with an empty code. An unknown code leaves entry on the
    // sentinel, which makes the EXPECT_NE fail, but the code is still appended.
    while (entry->code[0] != 0 && std::strcmp(entry->code, code) != 0)
        ++entry;
    EXPECT_NE(entry->code[0], 0) << "unknown code " << code;
    EXPECT_EQ(entry->sample, sample) << "for code " << code;
    recorded += code;
    recorded += ' ';
}

}  // namespace

std::string Translate(const std::string& text)
{
    std::string recorded;
    TranslateText(text.c_str(), Record, &recorded);
    return recorded;
}

std::string Recorded(const std::function<void(Translation&)>& action)
{
    std::string recorded;
    Translation translation(Record, &recorded);
    action(translation);
    return recorded;
}

std::string Codes(const std::string& phonemes)
{
    std::string codes;
    for (std::size_t i = 0; i < phonemes.size();) {
        if (phonemes[i] == ' ') {
            ++i;
            continue;
        }
        // An upper-case letter starts a two-character code, so "kAEt" becomes "k AE t ". substr
        // clamps at the end, so an upper-case letter in last place gives a one-character code.
        const std::size_t length = (phonemes[i] >= 'A' && phonemes[i] <= 'Z') ? 2 : 1;
        codes += phonemes.substr(i, length) + ' ';
        i += length;
    }
    return codes;
}

}  // namespace parlo::test

// libFuzzer target: any byte string is a text the translator must read to its
// end without reading out of bounds, and every code it plays must be one of
// the phoneme table's, with that entry's sample number.
#include "Parlo/tables/PhonemeWaveTable.h"
#include "Parlo/translator/Translator.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void CheckPhoneme(void*, const char* code, int sample)
{
    if (sample < 0 || sample >= parlo::PhonemeCount || std::strcmp(parlo::PhonemeWaveTable[sample].code, code) != 0)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A heap copy with its zero right after the input, so a read past the end is caught.
    const std::string text(reinterpret_cast<const char*>(data), size);
    parlo::TranslateText(text.c_str(), CheckPhoneme, nullptr);
    return 0;
}

#include "Parlo/synth/SynthSpeakToWave.h"

#include "Parlo/translator/Translator.h"
#include "Parlo/wave/WaveBank.h"
#include "Parlo/wave/WaveWriter.h"

#include <cstdint>
#include <cstring>
#include <unistd.h>

namespace parlo {

namespace {

void CountPhoneme(void* total, const char* /*code*/, int sample)
{
    *static_cast<std::uint64_t*>(total) += SampleDataBytes(sample);
}

// Below this length ordinary text speaks for far less than a header can state,
// and the writer's own bound still catches one that does not: the count before
// writing is only worth its time for long texts.
constexpr std::size_t CountFirstTextBytes = 64 * 1024;

}  // namespace

std::uint64_t SpokenDataBytes(const char* text)
{
    std::uint64_t total = 0;
    TranslateText(text, CountPhoneme, &total);
    return total;
}

bool SynthSpeakToWave(const char* wavPath, const char* text)
{
    if (!text)
        return false;
    // A wave too long for its header is refused before gigabytes are written for nothing.
    if (std::strlen(text) >= CountFirstTextBytes && SpokenDataBytes(text) > MostWaveDataBytes)
        return false;
    WaveFileWriter writer;
    if (!writer.OpenWaveFile(wavPath))
        return false;
    TranslateText(text, PlayPhoneme, &writer);
    if (!writer.CloseWaveFile()) {
        // A truncated file (disk full) must not pass for a finished one.
        ::unlink(wavPath);
        return false;
    }
    return true;
}

}  // namespace parlo

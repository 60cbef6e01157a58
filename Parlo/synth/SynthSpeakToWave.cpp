#include "Parlo/synth/SynthSpeakToWave.h"

#include "Parlo/translator/Translator.h"
#include "Parlo/wave/WaveBank.h"
#include "Parlo/wave/WaveWriter.h"

#include <unistd.h>

namespace parlo {

bool SynthSpeakToWave(const char* wavPath, const char* text)
{
    if (!text)
        return false;
    if (!OpenWaveFile(wavPath))
        return false;
    TranslateText(text, PlayPhoneme);
    if (!CloseWaveFile()) {
        // A truncated file (disk full) must not pass for a finished one.
        ::unlink(wavPath);
        return false;
    }
    return true;
}

} // namespace parlo

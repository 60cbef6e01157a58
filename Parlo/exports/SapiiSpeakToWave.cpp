/*
 * Exports the built-in engine's speak-to-wave call, returning 1 or 0.
 */
#include "Parlo/include/parlo.h"
#include "Parlo/synth/SynthSpeakToWave.h"

extern "C" PARLO_API int SAPII_SpeakToWave(const char* wavPath, const char* text)
{
    return parlo::SynthSpeakToWave(wavPath, text) ? 1 : 0;
}

// The library's process attach: the phoneme samples are loaded into the bank
// once, when the library is loaded, whether or not all of them are present.
#include "Parlo/wave/WaveBank.h"
#include "Parlo/wave/WaveResources.h"

namespace {

__attribute__((constructor)) void ParloProcessAttach()
{
    parlo::LoadWaveBank(&parlo::WaveResources);
}

}  // namespace

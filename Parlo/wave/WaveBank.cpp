/*
 * Loads one recorded sample per phoneme from the module's "WAVE" resources and appends a sample's
 * audio bytes to a wave file. LoadWaveBank must run first: it fills two parallel arrays, one with
 * a resource handle and one with a byte size, both indexed by sample number. SampleDataBytes works
 * out the audio length from the stored size. PlayPhoneme locks the handle and passes the bytes
 * after the header to the writer.
 */
#include "Parlo/wave/WaveBank.h"

#include "Parlo/tables/PhonemeWaveTable.h"
#include "Parlo/wave/WaveWriter.h"

#include <cstdio>

namespace parlo {

namespace {

platform::resources::ResourceMemory bankHandles[WaveBankSize];
std::size_t bankSizes[WaveBankSize];

}  // namespace

void LoadWaveBank(platform::resources::ModuleHandle module)
{
    for (int sample = 0; sample < PhonemeCount; ++sample) {
        char name[16];
        // Builds the two-digit resource name, so sample 7 looks up "IDR_WAVE07".
        std::snprintf(name, sizeof name, "IDR_WAVE%02d", sample);
        const platform::resources::ResourceHandle resource = platform::resources::FindResource(module, name, "WAVE");
        bankHandles[sample] = platform::resources::LoadResource(module, resource);
        bankSizes[sample] = platform::resources::SizeofResource(module, resource);
    }
}

std::size_t SampleDataBytes(int sample)
{
    // Slots that were never loaded keep the zero of static storage, so they return 0 like a short
    // sample; a stored size of 1044 gives 1000 bytes, and exactly 44 gives 0.
    if (sample < 0 || sample >= WaveBankSize || bankSizes[sample] < WaveHeaderSize)
        return 0;
    return bankSizes[sample] - WaveHeaderSize;
}

void PlayPhoneme(void* writer, const char* /*code*/, int sample)
{
    const std::size_t length = SampleDataBytes(sample);
    if (length == 0)
        return;
    const auto* bytes = static_cast<const unsigned char*>(platform::resources::LockResource(bankHandles[sample]));
    if (!bytes)
        return;
    // The samples are stored in the output format: skip their header by position.
    static_cast<WaveFileWriter*>(writer)->AppendLastingWaveData(bytes + WaveHeaderSize, length);
}

}  // namespace parlo

/*
 * Checks the embedded wave recordings, one per phoneme and named IDR_WAVE followed by the
 * two-digit sample number. Sample finds a recording by number, and Pcm decodes its 16-bit samples
 * after the 44-byte header. Rms, ZeroCrossingRate and Mean measure the decoded data. The tests
 * check the header and exact length first, then silence in the pauses, a shared w/WH recording,
 * loudness and noise character by kind, quiet ends, centring on zero and voice bars in voiced
 * stops.
 */
#include "Parlo/tables/PhonemeWaveTable.h"
#include "Parlo/wave/WaveResources.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace parlo::test {
namespace {

// The data chunk size in bytes of each recording, indexed by sample number. Any re-recorded sample
// must update its entry here.
const std::uint32_t DataBytes[PhonemeCount] = {
    440,  1322,  2204,  4410, 8820, 7232, 10142, 5510, 10596, 18336, 4398, 19550, 1018, 4648, 4926,  4084,
    6130, 10528, 19364, 5756, 5226, 3648, 4110,  7496, 10658, 3060,  6226, 4388,  7486, 9718, 11812, 13916,
    3968, 4356,  7416,  6494, 3210, 3866, 4872,  4312, 5302,  4798,  4798, 2838,  3976, 5270,
};

// %02d pads the number, so 7 looks up "IDR_WAVE07". The header test asserts the result is not null
// before other tests rely on it.
const platform::resources::ResourceEntry* Sample(int number)
{
    char name[16];
    std::snprintf(name, sizeof name, "IDR_WAVE%02d", number);
    return platform::resources::FindResource(&WaveResources, name, "WAVE");
}

// Assumes the plain 44-byte header that the first test checks. Samples are little-endian, so the
// bytes 0x34, 0x12 give 0x1234. The division by 2 drops an odd trailing byte.
std::vector<std::int16_t> Pcm(const platform::resources::ResourceEntry* resource)
{
    std::vector<std::int16_t> pcm((resource->size - 44) / 2);
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(resource->data[44 + 2 * i] | resource->data[45 + 2 * i] << 8);
    return pcm;
}

// Root mean square of the samples. An empty vector gives 0/0, which is NaN.
double Rms(const std::vector<std::int16_t>& pcm)
{
    double sum = 0;
    for (std::int16_t s : pcm)
        sum += double(s) * s;
    return std::sqrt(sum / pcm.size());
}

// Sign changes per second: low for voiced sounds, high for hissing noise.
double ZeroCrossingRate(const std::vector<std::int16_t>& pcm)
{
    int crossings = 0;
    for (std::size_t i = 1; i < pcm.size(); ++i)
        crossings += (pcm[i - 1] < 0) != (pcm[i] < 0);
    // Crossings divided by the duration, which is size / 22050 seconds at the rate the header test
    // expects. For example, 1000 crossings in 22050 samples give 1000 per second.
    return crossings * 22050.0 / pcm.size();
}

// The RIFF size is the data size + 36, because the 8 bytes of the RIFF id and size field are not
// counted. The format expected is PCM in a 16-byte fmt chunk: mono, 22050 Hz, 16 bits, block align
// 2 and byte rate 22050 × 2 = 44100.
TEST(PhonemeSamples, AreAllPresentWithTheirHeaderAndExactLength)
{
    for (int n = 0; n < PhonemeCount; ++n) {
        const auto* sample = Sample(n);
        ASSERT_NE(sample, nullptr) << n;
        ASSERT_EQ(sample->size, DataBytes[n] + 44u) << n;
        const unsigned char* h = sample->data;
        auto u32 = [h](int at) { return std::uint32_t(h[at] | h[at + 1] << 8 | h[at + 2] << 16 | h[at + 3] << 24); };
        auto u16 = [h](int at) { return h[at] | h[at + 1] << 8; };
        EXPECT_EQ(std::memcmp(h, "RIFF", 4), 0) << n;
        EXPECT_EQ(u32(4), DataBytes[n] + 36) << n;
        EXPECT_EQ(std::memcmp(h + 8, "WAVEfmt ", 8), 0) << n;
        EXPECT_EQ(u32(16), 16u);
        EXPECT_EQ(u16(20), 1) << "PCM";
        EXPECT_EQ(u16(22), 1) << "mono";
        EXPECT_EQ(u32(24), 22050u);
        EXPECT_EQ(u32(28), 44100u);
        EXPECT_EQ(u16(32), 2);
        EXPECT_EQ(u16(34), 16);
        EXPECT_EQ(std::memcmp(h + 36, "data", 4), 0) << n;
        EXPECT_EQ(u32(40), DataBytes[n]) << n;
    }
}

TEST(PhonemeSamples, PausesAreSilentAndWAndWhShareOneRecording)
{
    // Samples 0 to 4 are the pauses and may stray at most ±2 from zero. ASSERT stops the test at
    // the first loud sample, instead of reporting thousands.
    for (int n = 0; n <= 4; ++n)
        for (std::int16_t s : Pcm(Sample(n)))
            ASSERT_LE(std::abs(s), 2) << "pause " << n;
    ASSERT_EQ(Sample(41)->size, Sample(42)->size);
    // Samples 41 and 42 are the w and WH entries of the phoneme table, so their recordings must
    // match byte for byte.
    EXPECT_EQ(std::memcmp(Sample(41)->data, Sample(42)->data, Sample(41)->size), 0);
}

TEST(PhonemeSamples, SpeechSoundsCarryEnergyOfTheirKindAndFadeAtTheEnds)
{
    // Vowels are listed by sample number. These are expected to show a low zero-crossing rate,
    // while the hissing set must show a high one.
    const std::set<int> vowels = {5, 6, 7, 8, 9, 10, 11, 16, 17, 18, 22, 23, 30, 31, 38, 39};
    const std::set<int> hissing = {13, 19, 34, 35, 37, 44, 45};  // CH f s SH TH z ZH
    // Starts at 5 to skip the pauses, whose near-silence would fail the loudness check.
    for (int n = 5; n < PhonemeCount; ++n) {
        const auto pcm = Pcm(Sample(n));
        const char* code = PhonemeWaveTable[n].code;
        EXPECT_GT(Rms(pcm), 300) << code;
        if (vowels.count(n)) {
            EXPECT_LT(ZeroCrossingRate(pcm), 3500) << code << " should be voiced";
        }
        if (hissing.count(n)) {
            EXPECT_GT(ZeroCrossingRate(pcm), 5000) << code << " should be noisy";
        }
        // Joined end to end, samples must start and end near zero or they click.
        EXPECT_LE(std::abs(pcm.front()), 64) << code;
        EXPECT_LE(std::abs(pcm.back()), 64) << code;
    }
}

// An arithmetic mean of the samples, which serves as the offset measured against the RMS below.
double Mean(const std::vector<std::int16_t>& pcm)
{
    double sum = 0;
    for (std::int16_t s : pcm)
        sum += s;
    return sum / pcm.size();
}

// An offset in a sample's body steps at every join with its neighbours: a click.
TEST(PhonemeSamples, SpeechSoundsAreCentredOnZero)
{
    for (int n = 5; n < PhonemeCount; ++n) {
        const auto pcm = Pcm(Sample(n));
        // The offset may be at most 1% of the sample's RMS. For an RMS of 2000, the mean must stay
        // within ±20.
        EXPECT_LE(std::abs(Mean(pcm)), 0.01 * Rms(pcm)) << PhonemeWaveTable[n].code;
    }
}

// b, d, g and j are voiced through their closure: a weak low hum (few sign changes)
// before the burst, where p, t, k and CH are silent or already hissing.
TEST(PhonemeSamples, VoicedStopsBeginWithAVoiceBar)
{
    // For these four stops, the first quarter of each sample is taken as the closure. The closure
    // must be audible but under half the loudness of the whole sample, and its rate must stay
    // below 800 crossings per second.
    for (int n : {12, 14, 20, 24}) {
        const auto pcm = Pcm(Sample(n));
        const std::vector<std::int16_t> closure(pcm.begin(), pcm.begin() + pcm.size() / 4);
        const char* code = PhonemeWaveTable[n].code;
        EXPECT_GT(Rms(closure), 300) << code << " should be voiced in its closure";
        EXPECT_LT(Rms(closure), 0.5 * Rms(pcm)) << code << ": a voice bar is weaker than the release";
        EXPECT_LT(ZeroCrossingRate(closure), 800) << code << ": a voice bar is a low hum";
    }
}

}  // namespace
}  // namespace parlo::test

// Eight threads speaking different texts through every export at once must write
// the very files, byte for byte, that the same calls write one after another:
// every engine starts each call from the same state, whatever ran before or
// beside it, so the same call gives the same bytes.
#include "Parlo/include/parlo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/speech/WaveInfo.h"

namespace parlo::test {

namespace {

namespace fs = std::filesystem;

constexpr int kThreads = 8;

const char* const kTexts[kThreads] = {
    "The quick brown fox jumps over the lazy dog.",
    "It costs $2.50 on the 3rd of May, said Dr. Smith.",
    "Pack my box with five dozen liquor jugs!",
    "How vexingly quick daft zebras jump. \\pau=200\\ Then they rest.",
    "Sphinx of black quartz, judge my vow; 1234 times over.",
    "Waltz, bad nymph, for quick jigs vex.",
    "A large fawn jumped quickly over white zinc boxes?",
    "Jackdaws love my big sphinx of quartz, 42 of them.",
};

using Names = std::vector<std::string>;

struct Results {
    Names sapi5Voices;
    Names sapi4Voices;
    int returned = 0;  // the sum of every export's result
};

Names List(int (*list)(char***, int*))
{
    char** names = nullptr;
    int count = 0;
    if (list(&names, &count) != 1)
        return {};
    return Names(names, names + count);
}

// One thread's share: its text through each speak export, in each engine, and both lists.
void SpeakAll(int index, const fs::path& folder, Results& results)
{
    const char* text = kTexts[index];
    auto path = [&](const char* name) { return (folder / (std::to_string(index) + name)).string(); };
    const char* mode = index % 2 == 0 ? "slt" : "kal16";
    results.returned += SAPI5_SpeakToWave(path("-sapi5.wav").c_str(), text, "", 40 + index * 3, 100, 50);
    results.returned += SAPI4_SpeakToWave(path("-sapi4.wav").c_str(), text, mode, 40 + index * 3, 90, 60);
    // Speech API 5 refuses this rate: the chain goes on to flite.
    results.returned += SpeakToWaveSomehow(path("-chain.wav").c_str(), text, "", 150, 100, 50);
    // The built-in engine is quick: a longer text makes sure its calls overlap.
    std::string longer;
    for (int i = 0; i < 50; ++i)
        longer += std::string(text) + " ";
    results.returned += SAPII_SpeakToWave(path("-builtin.wav").c_str(), longer.c_str());
    results.sapi5Voices = List(SAPI5_GetVoices);
    results.sapi4Voices = List(SAPI4_GetVoices);
}

TEST(ParloThreads, OverlappingCallsWriteTheFilesOfCallsOneAfterAnother)
{
    const fs::path root = platform::speech::test::UniqueTempPath("threads");
    const fs::path serial = root / "serial", parallel = root / "parallel";
    fs::create_directories(serial);
    fs::create_directories(parallel);

    Results expected[kThreads];
    for (int i = 0; i < kThreads; ++i)
        SpeakAll(i, serial, expected[i]);

    Results got[kThreads];
    {
        std::latch start(kThreads);
        std::vector<std::jthread> threads;
        for (int i = 0; i < kThreads; ++i)
            threads.emplace_back([&, i] {
                start.arrive_and_wait();  // all at once
                SpeakAll(i, parallel, got[i]);
            });
    }

    std::size_t compared = 0;
    for (const auto& entry : fs::directory_iterator(serial)) {
        const std::string name = entry.path().filename().string();
        const std::string other = (parallel / name).string();
        const auto want = platform::speech::test::ReadWave(entry.path().string());
        const auto have = platform::speech::test::ReadWave(other);
        ASSERT_TRUE(want.valid) << name;
        ASSERT_TRUE(have.valid) << name;
        EXPECT_EQ(have.sampleRate, want.sampleRate) << name;
        EXPECT_TRUE(platform::speech::test::ReadBytes(other) ==
                    platform::speech::test::ReadBytes(entry.path().string()))
            << name << " differs: " << have.samples.size() << " samples, " << want.samples.size()
            << " one after another";
        ++compared;
    }
    EXPECT_EQ(compared, 4u * kThreads);
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_EQ(got[i].returned, 4) << "thread " << i;
        EXPECT_EQ(expected[i].returned, 4) << "thread " << i;
        EXPECT_FALSE(got[i].sapi5Voices.empty());
        EXPECT_EQ(got[i].sapi5Voices, expected[i].sapi5Voices) << "thread " << i;
        EXPECT_EQ(got[i].sapi4Voices, expected[i].sapi4Voices) << "thread " << i;
    }
    fs::remove_all(root);
}

}  // namespace

}  // namespace parlo::test

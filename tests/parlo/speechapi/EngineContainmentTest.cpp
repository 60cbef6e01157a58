// Texts on which an engine crashes, and engines that crash, hang or print: each
// costs that engine's attempt alone. The caller lives, gets the next engine's
// file, finds no partial file of the failed attempt and sees nothing on its
// standard streams. Over the real engines.
#include "Parlo/include/parlo.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Parlo/speechapi/Sapi4Speaker.h"
#include "Parlo/speechapi/Sapi5Speaker.h"
#include "platform/speech/host/EngineHost.h"
#include "tests/platform/speech/WaveInfo.h"

namespace parlo::test {

using platform::speech::test::ReadBytes;
using platform::speech::test::ReadWave;

namespace {

namespace fs = std::filesystem;

using SpeakExport = int (*)(const char*, const char*, const char*, double, double, double);

std::string Times(const std::string& piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

class EngineContainmentTest : public testing::Test {
protected:
    void SetUp() override
    {
        unsetenv("QUILLABY_SPEECH_HIDE");
        folder_ = platform::speech::test::UniqueTempPath("containment");
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        platform::speech::SetEngineHostProgram({});
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    // A stand-in for the engine host that sends a little audio, then dies.
    void UseHostThatCrashesMidway()
    {
        const std::string path = Path("crashing-host");
        std::ofstream(path) << "#!/bin/sh\nprintf 'A\\004\\000\\000\\000\\001\\000\\002\\000' >&3\nkill -SEGV $$\n";
        ::chmod(path.c_str(), 0755);
        platform::speech::SetEngineHostProgram(path);
    }

    fs::path folder_;
};

// Each text crashes one engine (flite: a heap overflow in its tokenizer; espeak-ng:
// a smashed stack). The export returns the file of the engine after it in the chain.
TEST_F(EngineContainmentTest, ATextThatCrashesAnEngineGetsTheNextEnginesFile)
{
    const struct {
        const char* crashes;
        SpeakExport speak;
        std::string text;
        SpeakExport nextEngine;  // gives the file that engine makes of the same call
    } cases[] = {
        {"flite", SAPI4_SpeakToWave, "Hello" + Times("!", 312) + " world.", SAPI5_SpeakToWave},
        {"flite", SAPI4_SpeakToWave, "Hello" + Times(")", 312) + " world.", SAPI5_SpeakToWave},
        // Cut into utterances of 600 bytes, each of which still overflows flite's tokenizer.
        {"flite", SAPI4_SpeakToWave, "Hello!" + Times(")']\"", 25000) + " world.", SAPI5_SpeakToWave},
        {"espeak-ng", SpeakToWaveSomehow, "a." + Times("=", 168), SAPI4_SpeakToWave},
        {"espeak-ng", SAPI5_SpeakToWave, "a." + Times("#", 168), SAPI4_SpeakToWave},
    };
    for (const auto& c : cases) {
        const std::string got = Path("got.wav"), want = Path("want.wav");
        ASSERT_EQ(c.speak(got.c_str(), c.text.c_str(), "", 50, 50, 50), 1) << c.crashes;
        ASSERT_EQ(c.nextEngine(want.c_str(), c.text.c_str(), "", 50, 50, 50), 1) << c.crashes;
        EXPECT_TRUE(ReadWave(got).valid) << c.crashes;
        EXPECT_TRUE(ReadBytes(got) == ReadBytes(want)) << c.text;
    }
}

TEST_F(EngineContainmentTest, AnEngineThatCrashesMidwayLeavesNoFileAndTheChainEndsInTheBuiltInEngine)
{
    UseHostThatCrashesMidway();
    const std::string path = Path("speech.wav");
    EXPECT_FALSE(CSapi5Speaker().SpeakToWave(path.c_str(), "Hello there.", "", 50, 50, 50));
    EXPECT_FALSE(fs::exists(path)) << "Speech API 5";
    EXPECT_FALSE(CSapi4Speaker().SpeakToWave(path.c_str(), "Hello there.", "", 50, 50, 50));
    EXPECT_FALSE(fs::exists(path)) << "Speech API 4";

    const std::string builtIn = Path("built-in.wav");
    ASSERT_EQ(SAPII_SpeakToWave(builtIn.c_str(), "Hello there."), 1);
    for (SpeakExport speak : {SAPI5_SpeakToWave, SAPI4_SpeakToWave, SpeakToWaveSomehow}) {
        ASSERT_EQ(speak(path.c_str(), "Hello there.", "", 50, 50, 50), 1);
        EXPECT_TRUE(ReadBytes(path) == ReadBytes(builtIn));
    }
}

// espeak-ng reports a missing dictionary on its standard error; flite reports
// its own troubles on standard output.
TEST_F(EngineContainmentTest, NothingOfTheEnginesReachesTheCallersStandardStreams)
{
    const std::string captured = Path("streams.txt");
    std::fflush(stdout);
    std::fflush(stderr);
    const int out = dup(1), err = dup(2);
    const int file = open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    dup2(file, 1);
    dup2(file, 2);
    close(file);
    const std::string wave = Path("speech.wav");
    int spoken = SAPI5_SpeakToWave(wave.c_str(), "Hello there.", "Belarusian", 50, 50, 50);
    spoken += SpeakToWaveSomehow(wave.c_str(), ("a." + Times("=", 168)).c_str(), "", 50, 50, 50);
    spoken += SAPI4_SpeakToWave(wave.c_str(), ("Hello" + Times("!", 312)).c_str(), "", 50, 50, 50);
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(out, 1);
    dup2(err, 2);
    close(out);
    close(err);
    EXPECT_EQ(spoken, 3);
    EXPECT_EQ(fs::file_size(captured), 0u);
}

}  // namespace

}  // namespace parlo::test

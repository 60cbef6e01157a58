// The exports and the engine chain, over the real engines.
#include "Parlo/include/parlo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/speech/com/ClassIds.h"
#include "platform/speech/com/ClassRegistry.h"
#include "platform/speech/com/TaskMemory.h"
#include "tests/platform/speech/WaveInfo.h"

namespace parlo::test {

using platform::speech::test::ReadBytes;
using platform::speech::test::ReadWave;

namespace {

namespace fs = std::filesystem;

using SpeakExport = int (*)(const char*, const char*, const char*, double, double, double);

const char* const kSentence = "The quick brown fox jumps over the lazy dog.";

// Each test gets its own scratch folder and starts with no engine hidden and COM allowed. The
// counts of live COM objects and outstanding task-memory blocks taken in SetUp must be unchanged
// in TearDown, so an export that leaves an object or a block behind fails the test that called it.
class ExportsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // These are cleared here as well as in TearDown, so a value set outside the test run
        // cannot hide an engine.
        unsetenv("QUILLABY_SPEECH_HIDE");
        unsetenv("QUILLABY_SPEECH_COM");
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folders.
        folder_ = fs::temp_directory_path() / ("parlo_exports_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        objects_ = platform::speech::LiveComObjects();
        blocks_ = platform::speech::OutstandingTaskMemBlocks();
    }
    void TearDown() override
    {
        // The real engines' objects are all gone too when an export returns.
        EXPECT_EQ(platform::speech::LiveComObjects(), objects_);
        EXPECT_EQ(platform::speech::OutstandingTaskMemBlocks(), blocks_);
        unsetenv("QUILLABY_SPEECH_HIDE");
        unsetenv("QUILLABY_SPEECH_COM");
        fs::remove_all(folder_);
    }
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    fs::path folder_;
    long objects_ = 0;
    long blocks_ = 0;
};

// The arguments after the voice are rate, volume and pitch. A rate of 90 must cut the length by
// more than a fifth: with a 3.0 s normal file, the fast one has to be under 2.4 s.
TEST_F(ExportsTest, Sapi5WritesEspeakAudioAndAHigherRateGivesAShorterFile)
{
    ASSERT_EQ(SAPI5_SpeakToWave(Path("normal.wav").c_str(), kSentence, "", 50, 100, 50), 1);
    ASSERT_EQ(SAPI5_SpeakToWave(Path("fast.wav").c_str(), kSentence, "", 90, 100, 50), 1);
    const auto normal = ReadWave(Path("normal.wav"));
    const auto fast = ReadWave(Path("fast.wav"));
    ASSERT_TRUE(normal.valid);
    // 22050 Hz is espeak-ng's rate, which shows that the Speech API 5 path spoke rather than a
    // later engine in the chain.
    EXPECT_EQ(normal.sampleRate, 22050u);
    EXPECT_EQ(normal.channels, 1);
    EXPECT_EQ(normal.bitsPerSample, 16);
    EXPECT_GT(normal.Seconds(), 1.5);
    EXPECT_LT(normal.Seconds(), 5.0);
    EXPECT_LT(fast.Seconds(), normal.Seconds() * 0.8);
}

TEST_F(ExportsTest, Sapi4WritesFliteAudioAndAHigherRateGivesAShorterFile)
{
    ASSERT_EQ(SAPI4_SpeakToWave(Path("normal.wav").c_str(), kSentence, "slt", 50, 100, 50), 1);
    ASSERT_EQ(SAPI4_SpeakToWave(Path("fast.wav").c_str(), kSentence, "slt", 90, 100, 50), 1);
    const auto normal = ReadWave(Path("normal.wav"));
    const auto fast = ReadWave(Path("fast.wav"));
    ASSERT_TRUE(normal.valid);
    EXPECT_EQ(normal.sampleRate, 16000u);
    EXPECT_GT(normal.Seconds(), 1.5);
    EXPECT_LT(normal.Seconds(), 5.0);
    EXPECT_LT(fast.Seconds(), normal.Seconds() * 0.8);

    // The kal voice runs at 8000 Hz, so the file's rate shows that the voice name was honoured.
    ASSERT_EQ(SAPI4_SpeakToWave(Path("kal.wav").c_str(), "Hello.", "kal", 50, 100, 50), 1);
    EXPECT_EQ(ReadWave(Path("kal.wav")).sampleRate, 8000u);
}

TEST_F(ExportsTest, VoiceAndVolumeReachBothEngines)
{
    for (SpeakExport speak : {SAPI5_SpeakToWave, SAPI4_SpeakToWave}) {
        const bool sapi5 = speak == SAPI5_SpeakToWave;
        const char* first = sapi5 ? "English (America)" : "slt";
        const char* second = sapi5 ? "English (Great Britain)" : "awb";
        ASSERT_EQ(speak(Path("a.wav").c_str(), kSentence, first, 50, 100, 50), 1);
        ASSERT_EQ(speak(Path("b.wav").c_str(), kSentence, second, 50, 100, 50), 1);
        // Volume 20 against 100, with the same voice, must give less than half the loudness.
        ASSERT_EQ(speak(Path("quiet.wav").c_str(), kSentence, first, 50, 20, 50), 1);
        const auto a = ReadWave(Path("a.wav"));
        EXPECT_NE(a.samples, ReadWave(Path("b.wav")).samples) << first << " and " << second << " sound alike";
        EXPECT_LT(ReadWave(Path("quiet.wav")).Loudness(), a.Loudness() * 0.5) << first;
    }
}

TEST_F(ExportsTest, ListExportsListTheInstalledVoices)
{
    char** list = nullptr;
    int count = 0;
    ASSERT_EQ(SAPI5_GetVoices(&list, &count), 1);
    // Each name is copied out of the returned array into a string before the next call assigns
    // list again.
    std::vector<std::string> sapi5(list, list + count);
    EXPECT_GE(count, 8);
    EXPECT_NE(std::find(sapi5.begin(), sapi5.end(), "English (America)"), sapi5.end());

    ASSERT_EQ(SAPI4_GetVoices(&list, &count), 1);
    std::vector<std::string> sapi4(list, list + count);
    EXPECT_NE(std::find(sapi4.begin(), sapi4.end(), "slt"), sapi4.end());
    EXPECT_NE(std::find(sapi4.begin(), sapi4.end(), "kal"), sapi4.end());
}

TEST_F(ExportsTest, WithBothEnginesHiddenEveryExportWritesTheBuiltInEngineFile)
{
    ASSERT_EQ(SAPII_SpeakToWave(Path("builtin.wav").c_str(), kSentence), 1);
    const auto builtin = ReadBytes(Path("builtin.wav"));
    ASSERT_GT(builtin.size(), 44u);

    // Both engines are hidden, so every chain can end only in the built-in engine and must give
    // its exact bytes.
    setenv("QUILLABY_SPEECH_HIDE", "espeak,flite", 1);
    const struct {
        const char* name;
        SpeakExport speak;
    } exports[] = {{"SpeakToWaveSomehow", SpeakToWaveSomehow},
                   {"SAPI5_SpeakToWave", SAPI5_SpeakToWave},
                   {"SAPI4_SpeakToWave", SAPI4_SpeakToWave}};
    for (const auto& e : exports) {
        const std::string path = Path(std::string(e.name) + ".wav");
        // voice, rate, volume and pitch never reach the built-in engine
        ASSERT_EQ(e.speak(path.c_str(), kSentence, "slt", 90, 10, 0), 1) << e.name;
        EXPECT_EQ(ReadBytes(path), builtin) << e.name;
    }

    // Sentinel values: a failing list export must return 0 and leave both outputs as they were.
    char** list = reinterpret_cast<char**>(0x1);
    int count = 7;
    EXPECT_EQ(SAPI5_GetVoices(&list, &count), 0);
    EXPECT_EQ(SAPI4_GetVoices(&list, &count), 0);
    EXPECT_EQ(list, reinterpret_cast<char**>(0x1));
    EXPECT_EQ(count, 7);
}

TEST_F(ExportsTest, WithoutComTheChainEndsInTheBuiltInEngine)
{
    ASSERT_EQ(SAPII_SpeakToWave(Path("builtin.wav").c_str(), "Hello there."), 1);
    // With COM refused, no Speech API engine can be created, yet the chain must still give the
    // built-in engine's bytes.
    setenv("QUILLABY_SPEECH_COM", "refuse", 1);
    ASSERT_EQ(SpeakToWaveSomehow(Path("chain.wav").c_str(), "Hello there.", "", 50, 50, 50), 1);
    EXPECT_EQ(ReadBytes(Path("chain.wav")), ReadBytes(Path("builtin.wav")));
}

TEST_F(ExportsTest, AVoiceTheEngineRefusesFallsThroughToTheNextEngine)
{
    // A rate of 150 % is 20 for Speech API 5, which its voice refuses; flite holds it to its fastest.
    ASSERT_EQ(SAPI5_SpeakToWave(Path("fast.wav").c_str(), kSentence, "", 150, 50, 50), 1);
    EXPECT_EQ(ReadWave(Path("fast.wav")).sampleRate, 16000u);
    ASSERT_EQ(SAPI5_SpeakToWave(Path("loud.wav").c_str(), kSentence, "", 50, 150, 50), 1);
    EXPECT_EQ(ReadWave(Path("loud.wav")).sampleRate, 16000u);
    // These extreme values must not make the chain fail; only the file's validity is checked, not
    // which engine wrote it.
    ASSERT_EQ(SAPI5_SpeakToWave(Path("odd.wav").c_str(), kSentence, "", -1e308, 1e308, 1e308), 1);
    EXPECT_TRUE(ReadWave(Path("odd.wav")).valid);
}

TEST_F(ExportsTest, BadInputStillGivesAValidFileOrAFailure)
{
    const std::string longVoice(300, 'v');
    const struct {
        const char* name;
        const char* text;
        const char* voice;
    } cases[] = {
        {"empty text", "", ""},
        {"long voice", "Hello.", longVoice.c_str()},
        {"xml", "<emph>Hello</emph> <silence msec=\"300\"/> &amp; <bogus attr='1'>there</bogus>", "English (America)"},
        {"broken xml", "1 < 2 and <unclosed", ""},
        {"description as voice", "Hello.", "English (Great Britain)"},
    };
    // Every case goes through all three exports; each must return 1 and a valid wave, writing over
    // the same path every time.
    for (const auto& c : cases) {
        for (SpeakExport speak : {SAPI5_SpeakToWave, SAPI4_SpeakToWave, SpeakToWaveSomehow}) {
            const std::string path = Path("bad.wav");
            ASSERT_EQ(speak(path.c_str(), c.text, c.voice, 50, 50, 50), 1) << c.name;
            EXPECT_TRUE(ReadWave(path).valid) << c.name;
        }
    }
}

TEST_F(ExportsTest, APathNoEngineCanWriteFailsEveryExport)
{
    // Neither path can be opened for writing: one has no parent folder, and the other is a folder.
    const std::string missing = Path("no-such-folder/out.wav");
    fs::create_directories(Path("a-folder.wav"));
    for (const std::string& path : {missing, Path("a-folder.wav")}) {
        EXPECT_EQ(SAPI5_SpeakToWave(path.c_str(), "Hello.", "", 50, 50, 50), 0) << path;
        EXPECT_EQ(SAPI4_SpeakToWave(path.c_str(), "Hello.", "", 50, 50, 50), 0) << path;
        EXPECT_EQ(SpeakToWaveSomehow(path.c_str(), "Hello.", "", 50, 50, 50), 0) << path;
        EXPECT_EQ(SAPII_SpeakToWave(path.c_str(), "Hello."), 0) << path;
    }
    // Failing must not create the missing folder either.
    EXPECT_FALSE(fs::exists(missing));
}

TEST_F(ExportsTest, APathLongerThanThePlatformLimitIsLeftToTheNextEngine)
{
    // Three folders of 100 characters each put the path past 300 characters, beyond the 260 of the
    // check below.
    fs::path deep = folder_;
    for (int i = 0; i < 3; ++i)
        deep /= std::string(100, static_cast<char>('a' + i));
    fs::create_directories(deep);
    const std::string path = (deep / "out.wav").string();
    ASSERT_GT(path.size(), 260u);
    ASSERT_EQ(SAPI5_SpeakToWave(path.c_str(), "Hello.", "", 50, 50, 50), 1);
    EXPECT_EQ(ReadWave(path).sampleRate, 16000u);  // flite's, not espeak-ng's
}

TEST_F(ExportsTest, APathThatIsNotValidTextIsWrittenUnderItsOwnBytes)
{
    const std::string path = Path("caf\xE9.wav");  // a Latin-1 name, not UTF-8
    ASSERT_EQ(SAPI5_SpeakToWave(path.c_str(), "Hello.", "", 50, 50, 50), 1);
    EXPECT_TRUE(ReadWave(path).valid);
    // Exactly one entry shows that the file was not written a second time under a re-encoded name.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(ExportsTest, NullArgumentsAreRefusedOrMeanAnyVoice)
{
    // A null path or a null text is refused with 0; a null voice is taken as any voice, and the
    // export speaks.
    for (SpeakExport speak : {SAPI5_SpeakToWave, SAPI4_SpeakToWave, SpeakToWaveSomehow}) {
        EXPECT_EQ(speak(nullptr, "Hello.", "", 50, 50, 50), 0);
        EXPECT_EQ(speak(Path("x.wav").c_str(), nullptr, "", 50, 50, 50), 0);
        EXPECT_EQ(speak(Path("x.wav").c_str(), "Hello.", nullptr, 50, 50, 50), 1);
    }
    int count = 0;
    char** list = nullptr;
    EXPECT_EQ(SAPI5_GetVoices(nullptr, &count), 0);
    EXPECT_EQ(SAPI5_GetVoices(&list, nullptr), 0);
    EXPECT_EQ(SAPI4_GetVoices(nullptr, &count), 0);
    EXPECT_EQ(SAPI4_GetVoices(&list, nullptr), 0);
}

// Which engine the chain asks for, in order, when every one of them is missing.
class ChainOrderTest : public ExportsTest {
protected:
    // Returns a factory that records the engine's label in tried_ each time the chain asks for it
    // and reports the class as not registered, so every attempt is seen and fails.
    platform::speech::ClassFactory Missing(const char* engine)
    {
        return [this, engine](const platform::speech::IID&, void**) {
            tried_.push_back(engine);
            return platform::speech::REGDB_E_CLASSNOTREG;
        };
    }
    // Declared before the registrations, so it is built before them and outlives them.
    std::vector<std::string> tried_;
    // Registered for the fixture's lifetime under the Speech API 5 and 4 class ids, so each
    // creation attempt reaches Missing.
    platform::speech::ScopedClassRegistration sapi5_{platform::speech::CLSID_SpVoice, Missing("5")};
    platform::speech::ScopedClassRegistration sapi4_{platform::speech::CLSID_TTSEnumerator, Missing("4")};
};

// With every COM engine missing, each export still returns 1, so its chain ends in the built-in
// engine. SAPI5_SpeakToWave asks for Speech API 5 twice before 4, and SAPI4_SpeakToWave asks for
// 4, then 5, then 4 again.
TEST_F(ChainOrderTest, EachExportTriesTheEnginesInItsOrder)
{
    const struct {
        const char* name;
        SpeakExport speak;
        std::vector<std::string> order;
    } cases[] = {{"SpeakToWaveSomehow", SpeakToWaveSomehow, {"5", "4"}},
                 {"SAPI5_SpeakToWave", SAPI5_SpeakToWave, {"5", "5", "4"}},
                 {"SAPI4_SpeakToWave", SAPI4_SpeakToWave, {"4", "5", "4"}}};
    for (const auto& c : cases) {
        tried_.clear();
        EXPECT_EQ(c.speak(Path("chain.wav").c_str(), "Hi.", "", 50, 50, 50), 1) << c.name;
        EXPECT_EQ(tried_, c.order) << c.name;
    }
    tried_.clear();
    // The built-in export asks for no COM class at all.
    EXPECT_EQ(SAPII_SpeakToWave(Path("chain.wav").c_str(), "Hi."), 1);
    EXPECT_TRUE(tried_.empty());
}

}  // namespace

}  // namespace parlo::test

/*
 * Drives CSapi4Speaker against the FakeSapi4 engine. It checks the order of calls, what reaches
 * the engine, how the wait for the end of audio behaves, and that failures release every COM
 * object. SetUp and TearDown bracket each test with a count of live COM objects. They also shorten
 * the audio-stop wait so the timeout cases finish quickly. The Speak helper builds a new speaker
 * per call and writes to one fixed path, and the GetVoices tests free each returned entry and then
 * the array with delete[].
 */
#include "Parlo/speechapi/Sapi4Speaker.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdio>

#include <algorithm>
#include <chrono>

#include "platform/speech/common/WideText.h"
#include "platform/speech/sapi4/MessageQueue.h"
#include "tests/parlo/speechapi/FakeSapi4.h"

namespace parlo::test {

using namespace platform::speech;
using namespace std::chrono_literals;
using parlo::CSapi4Speaker;
using parlo::test::AudioEnd;

namespace {

class Sapi4SpeakerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // This live COM object count is the baseline every later leak check compares against. The
        // 200 ms limit bounds the wait for AudioStop.
        objects_ = LiveComObjects();
        CSapi4Speaker::SetAudioStopWait(200ms);
    }
    void TearDown() override
    {
        // Puts the static wait back so later tests see 10 s. It then checks that nothing leaked
        // and that the speaker left no message in the thread queue.
        CSapi4Speaker::SetAudioStopWait(10s);
        EXPECT_EQ(LiveComObjects(), objects_);
        EXPECT_FALSE(WaitForThreadMessage(0ms)) << "messages left in the queue";
    }

    bool Speak(const char* voice = "Mike", double rate = 50, double volume = 50, double pitch = 50,
               const char* text = "Hello")
    {
        CSapi4Speaker speaker;
        return speaker.SpeakToWave("/tmp/out.wav", text, voice, rate, volume, pitch);
    }

    parlo::test::FakeSapi4 fake_;
    long objects_ = 0;
};

TEST_F(Sapi4SpeakerTest, DrivesTheEngineInOrderAndWaitsForTheEndOfTheAudio)
{
    // The text carries a backslash tag, and the flags show it is sent as tagged text. textBytes 18
    // is its 17 characters plus one.
    ASSERT_TRUE(Speak("Mike", 50, 50, 50, "Hi \\pau=10\\ there"));
    EXPECT_EQ(fake_.log().calls,
              (std::vector<std::string>{"CreateEnumerator", "Find", "CreateAudioFile", "Select", "RealTimeSet",
                                        "Register", "QueryAttributes", "Set", "TextData", "Flush", "Flush", "Close"}));
    EXPECT_EQ(fake_.log().searchedName, "Mike");
    EXPECT_EQ(fake_.log().selectedMode, "Mike");
    EXPECT_EQ(fake_.log().realTime, 0x0F00);
    EXPECT_EQ(fake_.log().filePath, "/tmp/out.wav");
    EXPECT_EQ(fake_.log().text, "Hi \\pau=10\\ there");
    EXPECT_EQ(fake_.log().textBytes, 18u);  // with the terminator
    EXPECT_EQ(fake_.log().textFlags, TTSDATAFLAG_TAGGED);
}

TEST_F(Sapi4SpeakerTest, AttributesScaleOverTheRangesTheEngineReadsBack)
{
    // The expected values are linear over the fake's ranges. Speed 50..250 puts rate 50 at 150,
    // volume 75 lands three quarters up 0xFFFFFFFF at 0xBFFFFFFF, and pitch 50 sits at 0x7FFF.
    const struct {
        double rate, volume, pitch;
        DWORD speed, vol;
        WORD pit;
    } cases[] = {
        {0, 0, 0, 50, 0, 0},
        {100, 100, 100, 250, 0xFFFFFFFFu, 0xFFFF},
        {50, 50, 50, 150, 0x7FFFFFFFu, 0x7FFF},
        {50, 75, 50, 150, 0xBFFFFFFFu, 0x7FFF},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Speak("Mike", c.rate, c.volume, c.pitch));
        EXPECT_EQ(fake_.log().speed, c.speed) << c.rate;
        EXPECT_EQ(fake_.log().volume, c.vol) << c.volume;
        EXPECT_EQ(fake_.log().pitch, c.pit) << c.pitch;
    }
}

TEST_F(Sapi4SpeakerTest, AnEngineWithoutAttributesSpeaksWithItsOwn)
{
    fake_.log().hasAttributes = false;
    // Without the attributes interface the speaker still succeeds and leaves speed at its initial
    // 0.
    EXPECT_TRUE(Speak());
    EXPECT_EQ(fake_.log().speed, 0u);
}

TEST_F(Sapi4SpeakerTest, AnUnknownModeNameSpeaksWithTheModeTheFinderReports)
{
    // Find falls back to index 0 when no name matches, so the selected mode is the first one,
    // Mary.
    EXPECT_TRUE(Speak("Nobody"));
    EXPECT_EQ(fake_.log().selectedMode, "Mary");
}

TEST_F(Sapi4SpeakerTest, AVoiceTooLongForTheModeNameIsCutAtACharacter)
{
    // 300 single-byte characters are cut to 261 bytes before the search.
    EXPECT_TRUE(Speak(std::string(300, 'x').c_str()));
    EXPECT_EQ(fake_.log().searchedName, std::string(261, 'x'));
    // 130 two-byte characters and one more: the last one does not fit whole
    std::string wide = "a";
    // One byte plus 140 two-byte pairs is 281 bytes. The expected cut keeps the first byte and 130
    // pairs, 1 + 130 × 2 = 261, ending between characters.
    for (int i = 0; i < 140; ++i)
        wide += "\xC3\xA9";
    EXPECT_TRUE(Speak(wide.c_str()));
    EXPECT_EQ(fake_.log().searchedName, wide.substr(0, 261));
    EXPECT_EQ(fake_.log().searchedName.size(), 261u);
    EXPECT_EQ(ToUtf8(ToWide(fake_.log().searchedName)), fake_.log().searchedName);  // still valid text
}

TEST_F(Sapi4SpeakerTest, AFailureBeforeTheTextGivesFalseAndReleasesEverything)
{
    // Each listed step is failed in turn and must be the last call logged. RealTimeSet, Register
    // and QueryAttributes are not exercised here.
    for (const char* step : {"CreateEnumerator", "Find", "CreateAudioFile", "Select", "Set"}) {
        fake_.log().calls.clear();
        fake_.log().failAt = step;
        EXPECT_FALSE(Speak()) << step;
        EXPECT_EQ(fake_.log().calls.back(), step) << "went on after the failure";
        EXPECT_EQ(LiveComObjects(), objects_) << step;
    }
}

TEST_F(Sapi4SpeakerTest, APathThatIsNotValidTextIsNotHandedOn)
{
    CSapi4Speaker speaker;
    // The path holds a lone high byte that is not valid text. The speaker must stop after
    // QueryAttributes and never call Set.
    EXPECT_FALSE(speaker.SpeakToWave("/tmp/caf\xE9.wav", "Hello", "Mike", 50, 50, 50));
    EXPECT_EQ(std::count(fake_.log().calls.begin(), fake_.log().calls.end(), "Set"), 0);
    EXPECT_EQ(fake_.log().calls.back(), "QueryAttributes");
}

TEST_F(Sapi4SpeakerTest, ARefusedTextIsNotWaitedFor)
{
    fake_.log().failAt = "TextData";
    // A refused TextData must return well inside the 200 ms audio-stop wait, yet the file is still
    // closed.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Speak());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 150ms);
    EXPECT_EQ(fake_.log().calls.back(), "Close");
}

// The last block, the sizes and the close can fail only after the audio ended: a
// file that did not reach the disk whole is no success, and is removed.
TEST_F(Sapi4SpeakerTest, AFailedFlushOrCloseFailsTheCallAndRemovesTheFile)
{
    const std::string path = testing::TempDir() + "sapi4-unfinished.wav";
    for (const char* step : {"Flush", "Close"}) {
        // A real file is made first, because the speaker is expected to delete it after a failed
        // Flush or Close.
        std::FILE* made = std::fopen(path.c_str(), "wb");  // as the engine's Set would have made it
        ASSERT_NE(made, nullptr);
        std::fclose(made);
        fake_.log().calls.clear();
        fake_.log().failAt = step;
        CSapi4Speaker speaker;
        EXPECT_FALSE(speaker.SpeakToWave(path.c_str(), "Hello.", "Mike", 50, 50, 50)) << step;
        EXPECT_EQ(fake_.log().calls.back(), "Close") << step;
        EXPECT_NE(::access(path.c_str(), F_OK), 0) << step << ": the unfinished file is still there";
        EXPECT_EQ(LiveComObjects(), objects_) << step;
    }
}

TEST_F(Sapi4SpeakerTest, TheWaitEndsWhenAudioStopNeverComes)
{
    fake_.log().audioEnd = AudioEnd::Never;
    // With no AudioStop the speaker waits at least the 200 ms set in SetUp, then fails.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Speak());
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);
}

TEST_F(Sapi4SpeakerTest, AQuitMessageIsDroppedAndTheWaitGoesOn)
{
    fake_.log().audioEnd = AudioEnd::PostedWithQuit;
    EXPECT_TRUE(Speak());
    EXPECT_EQ(fake_.log().flushes, 2);  // AudioStop came after the quit message
}

TEST_F(Sapi4SpeakerTest, AudioStopBeforeTheWaitEndsItAtOnce)
{
    fake_.log().audioEnd = AudioEnd::DuringTextData;
    // This message is queued before Speak. Since AudioStop arrives during TextData, the speaker
    // must leave it in place. It is read off below so TearDown finds the queue empty.
    PostThreadMessageA(CurrentThreadQueue(), WM_APP + 5, 0, 0);  // the caller's own message
    EXPECT_TRUE(Speak());
    EXPECT_TRUE(WaitForThreadMessage(0ms)) << "the wait took a message it did not need";
    MSG msg;
    GetMessageA(&msg, nullptr, 0, 0);
    EXPECT_EQ(msg.message, WM_APP + 5u);
}

TEST_F(Sapi4SpeakerTest, TheSinkCountsNoReferences)
{
    // The speaker lives on the stack and is its own sink. AddRef and Release both report 1, so
    // releasing never destroys it.
    CSapi4Speaker speaker;
    void* out = nullptr;
    EXPECT_EQ(speaker.QueryInterface(IID_ITTSNotifySinkA, &out), S_OK);
    EXPECT_EQ(out, static_cast<ITTSNotifySinkA*>(&speaker));
    EXPECT_EQ(speaker.QueryInterface(IID_ITTSCentralA, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(speaker.AddRef(), 1u);
    EXPECT_EQ(speaker.Release(), 1u);
    EXPECT_EQ(speaker.Release(), 1u);
}

TEST_F(Sapi4SpeakerTest, GetVoicesListsTheModeNamesInOrder)
{
    char** list = nullptr;
    int count = 0;
    CSapi4Speaker speaker;
    ASSERT_TRUE(speaker.GetVoices(&list, &count));
    ASSERT_EQ(count, 3);
    EXPECT_STREQ(list[0], "Mary");
    EXPECT_STREQ(list[1], "Mike");
    EXPECT_STREQ(list[2], "Sam");
    for (int i = 0; i < count; ++i)
        delete[] list[i];
    delete[] list;
}

TEST_F(Sapi4SpeakerTest, GetVoicesCountsOnlyTheModesItStored)
{
    // The counting pass sees three modes and the pass after Reset only two, so the count must
    // follow what was actually stored.
    fake_.log().shorterAfterReset = 1;  // a mode went away between the two passes
    char** list = nullptr;
    int count = 0;
    CSapi4Speaker speaker;
    ASSERT_TRUE(speaker.GetVoices(&list, &count));
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(list[1], "Mike");
    for (int i = 0; i < count; ++i)
        delete[] list[i];
    delete[] list;
}

TEST_F(Sapi4SpeakerTest, GetVoicesFailures)
{
    CSapi4Speaker speaker;
    // 0x1 marks list as untouched; any write to it would change the value.
    char** list = reinterpret_cast<char**>(0x1);
    int count = 7;
    fake_.log().modes.clear();
    EXPECT_FALSE(speaker.GetVoices(&list, &count));
    // An empty mode list sets count to 0 and leaves list as it was. A failed enumerator creation
    // below leaves count untouched as well.
    EXPECT_EQ(count, 0);
    EXPECT_EQ(list, reinterpret_cast<char**>(0x1));

    count = 7;
    fake_.log().failAt = "CreateEnumerator";
    EXPECT_FALSE(speaker.GetVoices(&list, &count));
    EXPECT_EQ(count, 7);
}

TEST(Sapi4Converter, Converts)
{
    // A three-byte UTF-8 sequence becomes a single UTF-16 unit.
    EXPECT_EQ(CSapi4Speaker::AnsiToWide("one"), u"one");
    EXPECT_EQ(CSapi4Speaker::AnsiToWide("\xE2\x82\xAC"), u"\u20ac");
}

}  // namespace

}  // namespace parlo::test

/*
 * Drives CSapi5Speaker against FakeSapi5 and checks the call order and the text, rate, volume and
 * voice ranking it sends. It also checks how each failure stops the path and how GetVoices builds
 * its list. SetUp records the live COM objects and outstanding task-memory blocks. TearDown
 * requires both back at those counts, then removes the output file. Each Speak uses a fresh
 * speaker and a unique temporary path.
 */
#include "Parlo/speechapi/Sapi5Speaker.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "Parlo/speechapi/TextConverters.h"
#include "platform/speech/com/TaskMemory.h"
#include "platform/speech/common/WideText.h"
#include "tests/parlo/speechapi/FakeSapi5.h"
#include "tests/platform/speech/WaveInfo.h"

namespace parlo::test {

using namespace platform::speech;
using parlo::CSapi5Speaker;

namespace {

class Sapi5SpeakerTest : public testing::Test {
protected:
    void SetUp() override
    {
        objects_ = LiveComObjects();
        blocks_ = OutstandingTaskMemBlocks();
    }
    void TearDown() override
    {
        // Every object the path made is released, every task-memory block freed.
        EXPECT_EQ(LiveComObjects(), objects_);
        EXPECT_EQ(OutstandingTaskMemBlocks(), blocks_);
        // Removal errors are ignored because several tests never create the file.
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }

    bool Speak(const char* text = "Hello", const char* voice = "Anna", double rate = 50, double volume = 50,
               double pitch = 50)
    {
        return CSapi5Speaker().SpeakToWave(path_.c_str(), text, voice, rate, volume, pitch);
    }

    parlo::test::FakeSapi5 fake_;
    std::string path_ = platform::speech::test::UniqueTempPath("sapi5.wav");
    long objects_ = 0;
    long blocks_ = 0;
};

TEST_F(Sapi5SpeakerTest, CallsTheVoiceInOrderAndSpeaksThePitchPrefixThenTheText)
{
    ASSERT_TRUE(Speak("Hello <emph>there</emph>", "Anna", 50, 50, 50));
    EXPECT_EQ(fake_.log().calls,
              (std::vector<std::string>{"CreateVoice", "EnumTokens", "SetVoice", "SetRate", "SetVolume",
                                        "GetOutputStream", "GetFormat", "SetOutput", "Speak"}));
    // The voice is asked for by Name with VendorPreferred as an optional attribute. At 50 percent,
    // rate and pitch both map to 0, while volume 50 is passed on as 50.
    EXPECT_EQ(fake_.log().optionalAttributes, u"Name=Anna;VendorPreferred");
    EXPECT_EQ(fake_.log().rate, 0);
    EXPECT_EQ(fake_.log().volume, 50);
    EXPECT_EQ(fake_.log().spoken, u"<pitch absmiddle = \"0\" />Hello <emph>there</emph>");
    EXPECT_EQ(fake_.log().speakFlags, SPF_IS_XML);
    EXPECT_TRUE(std::filesystem::exists(path_));  // bound in the voice's output format
}

TEST_F(Sapi5SpeakerTest, EmptyTextAndEmptyVoiceStillSpeak)
{
    // Rate and pitch map as (p - 50) / 5, so rate 0 gives -10 and pitch 100 gives 10. Volume 100.9
    // is cut to 100, and an empty voice still yields Name= in the ranking.
    ASSERT_TRUE(Speak("", "", 0, 100.9, 100));
    EXPECT_EQ(fake_.log().optionalAttributes, u"Name=;VendorPreferred");
    EXPECT_EQ(fake_.log().spoken, u"<pitch absmiddle = \"10\" />");
    EXPECT_EQ(fake_.log().rate, -10);
    EXPECT_EQ(fake_.log().volume, 100);
}

TEST_F(Sapi5SpeakerTest, PercentagesOutsideTheRangeArePassedOnUnclamped)
{
    // Rate 150 gives (150 - 50) / 5 = 20 and pitch -50 gives -20, with no hold to the 0..100
    // range.
    ASSERT_TRUE(Speak("x", "Anna", 150, 150, -50));
    EXPECT_EQ(fake_.log().rate, 20);
    EXPECT_EQ(fake_.log().volume, 150);
    EXPECT_EQ(fake_.log().spoken, u"<pitch absmiddle = \"-20\" />x");
    // The expected results here are INT32_MIN for rate and pitch and 0xFFFF for volume -1.
    ASSERT_TRUE(Speak("x", "Anna", 1e300, -1, 1e300));  // far outside: no crash
    EXPECT_EQ(fake_.log().rate, INT32_MIN);
    EXPECT_EQ(fake_.log().volume, 0xFFFF);
    EXPECT_EQ(fake_.log().spoken, u"<pitch absmiddle = \"-2147483648\" />x");
}

TEST_F(Sapi5SpeakerTest, AFailureAtAnyStepGivesFalseAndReleasesEverything)
{
    // Each step is failed in turn. The path must stop there, with COM objects and task memory back
    // at the baseline.
    for (const char* step : {"CreateVoice", "EnumTokens", "SetVoice", "SetRate", "SetVolume", "GetOutputStream",
                             "GetFormat", "SetOutput", "Speak"}) {
        fake_.log().calls.clear();
        fake_.log().failAt = step;
        EXPECT_FALSE(Speak()) << step;
        EXPECT_EQ(fake_.log().calls.back(), step) << "went on after the failure";
        EXPECT_EQ(LiveComObjects(), objects_) << step;
        EXPECT_EQ(OutstandingTaskMemBlocks(), blocks_) << step;
    }
}

TEST_F(Sapi5SpeakerTest, NoVoiceInstalledFailsAtTheTokenSearch)
{
    // An empty voice list still enumerates successfully, so the speaker itself must treat finding
    // no token as a failure.
    fake_.log().voices.clear();
    EXPECT_FALSE(Speak());
    EXPECT_EQ(fake_.log().calls.back(), "EnumTokens");
}

TEST_F(Sapi5SpeakerTest, APathTooLongForThePlatformIsNotBoundCutShort)
{
    // A 300-character file name fails after GetFormat, before SetOutput is reached.
    path_ = (std::filesystem::temp_directory_path() / std::string(300, 'w')).string();
    EXPECT_FALSE(Speak());
    EXPECT_EQ(fake_.log().calls.back(), "GetFormat");
}

TEST_F(Sapi5SpeakerTest, APathThatIsNotValidTextIsNotBound)
{
    // The name holds a lone high byte that is not valid text, so binding fails before SetOutput.
    path_ = platform::speech::test::UniqueTempPath("caf\xE9.wav");
    EXPECT_FALSE(Speak());
    EXPECT_EQ(fake_.log().calls.back(), "GetFormat");
}

TEST_F(Sapi5SpeakerTest, APathInAMissingFolderFailsAtTheBinding)
{
    path_ = "/nonexistent-folder-for-speech/out.wav";
    EXPECT_FALSE(Speak());
    EXPECT_EQ(fake_.log().calls.back(), "GetFormat");
}

TEST_F(Sapi5SpeakerTest, LongVoiceNamesReachTheRankingWhole)
{
    const std::string voice(300, 'v');
    // The full 300-character name goes into the Name attribute with no cut.
    ASSERT_TRUE(Speak("x", voice.c_str()));
    EXPECT_EQ(fake_.log().optionalAttributes, u"Name=" + ToWide(voice) + u";VendorPreferred");
}

TEST_F(Sapi5SpeakerTest, GetVoicesGivesOneNewTextPerDescription)
{
    char** list = nullptr;
    int count = 0;
    ASSERT_TRUE(CSapi5Speaker().GetVoices(&list, &count));
    ASSERT_EQ(count, 3);
    EXPECT_STREQ(list[0], "Anna voice");
    EXPECT_STREQ(list[1], "Bert voice");
    EXPECT_STREQ(list[2], "Carl voice");
    // Different pointers show each description got its own allocation, freed entry by entry with
    // delete[].
    EXPECT_NE(list[0], list[1]);
    for (int i = 0; i < count; ++i)
        delete[] list[i];
    delete[] list;
}

TEST_F(Sapi5SpeakerTest, AVoiceWithoutDescriptionTakesNoSlot)
{
    // The second token's description cannot be read, so Bert is skipped and Carl moves up to slot
    // 1.
    fake_.log().descriptionFails = {false, true, false};
    char** list = nullptr;
    int count = 0;
    ASSERT_TRUE(CSapi5Speaker().GetVoices(&list, &count));
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(list[0], "Anna voice");
    EXPECT_STREQ(list[1], "Carl voice");
    for (int i = 0; i < count; ++i)
        delete[] list[i];
    delete[] list;

    // When every description fails, the call still succeeds with count 0 and a non-null empty
    // array, which the caller must delete[].
    fake_.log().descriptionFails = {true, true, true};
    list = nullptr;
    ASSERT_TRUE(CSapi5Speaker().GetVoices(&list, &count));
    EXPECT_EQ(count, 0);
    EXPECT_NE(list, nullptr);
    delete[] list;
}

TEST_F(Sapi5SpeakerTest, GetVoicesNeverWritesPastTheSlotsItMade)
{
    fake_.log().extraTokens = 2;  // the enumerator says 1 but yields 3
    char** list = nullptr;
    int count = 0;
    ASSERT_TRUE(CSapi5Speaker().GetVoices(&list, &count));
    // Only the one slot GetCount reported is filled, though Next keeps yielding tokens.
    ASSERT_EQ(count, 1);
    EXPECT_STREQ(list[0], "Anna voice");
    delete[] list[0];
    delete[] list;
}

TEST_F(Sapi5SpeakerTest, GetVoicesFailures)
{
    char** list = reinterpret_cast<char**>(0x1);
    int count = 7;
    // A null count fails at once.
    EXPECT_FALSE(CSapi5Speaker().GetVoices(&list, nullptr));

    fake_.log().voices.clear();
    EXPECT_FALSE(CSapi5Speaker().GetVoices(&list, &count));
    EXPECT_EQ(count, 0);
    // With no voices, count becomes 0 and list is left as given. A failed EnumTokens below leaves
    // both untouched.
    EXPECT_EQ(list, reinterpret_cast<char**>(0x1));

    count = 7;
    fake_.log().failAt = "EnumTokens";
    EXPECT_FALSE(CSapi5Speaker().GetVoices(&list, &count));
    EXPECT_EQ(count, 7);
    EXPECT_EQ(list, reinterpret_cast<char**>(0x1));
}

TEST(Sapi5Converters, ConvertBothWays)
{
    EXPECT_EQ(parlo::AnsiToWide("caf\xC3\xA9"), u"caf\u00e9");
    EXPECT_EQ(parlo::AnsiToWide(""), u"");
    // A code point above the 16-bit range comes back as its four-byte sequence, so a surrogate
    // pair is joined, not split.
    EXPECT_EQ(parlo::WideToAnsi(u"\u20ac and \U0001F3B5"), "\xE2\x82\xAC and \xF0\x9F\x8E\xB5");
    EXPECT_EQ(parlo::WideToAnsi(u""), "");
}

}  // namespace

}  // namespace parlo::test

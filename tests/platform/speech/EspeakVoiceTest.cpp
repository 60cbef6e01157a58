// The voice, tokens and file binding over the real espeak-ng.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/speech/com/ClassRegistry.h"
#include "platform/speech/com/TaskMemory.h"
#include "platform/speech/common/WideText.h"
#include "platform/speech/sapi5/EspeakVoice.h"
#include "platform/speech/sapi5/SdkFunctions.h"
#include "platform/speech/sapi5/TokenData.h"
#include "tests/platform/speech/WaveInfo.h"

namespace platform::speech::test {

namespace {

// Forwards to the shared UniqueTempPath helper, so the tests here can name their temporary files
// in short.
std::string TempPath(const char* name)
{
    return platform::speech::test::UniqueTempPath(name);
}

// Each test gets a new SpVoice from the class registry and must release every COM object it made.
// TearDown compares the live object count with the count taken before the voice was created.
class EspeakVoiceTest : public testing::Test {
protected:
    void SetUp() override
    {
        // HiddenEngineIsNotInstalled shows that this variable can take engines out of the
        // registry, so it is cleared before the voice is created.
        unsetenv("QUILLABY_SPEECH_HIDE");
        // Taken before the voice exists, so the counts match only once the voice itself is
        // released.
        before_ = LiveComObjects();
        ASSERT_EQ(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice, reinterpret_cast<void**>(&voice_)),
                  S_OK);
    }
    void TearDown() override
    {
        // The voice is released before counting; without that, the check against before_ would
        // fail.
        SafeRelease(voice_);
        EXPECT_EQ(LiveComObjects(), before_);
    }

    // Speaks into a new file in the voice's own format and reads it back.
    platform::speech::test::WaveInfo SpeakToFile(const std::u16string& text, DWORD flags = SPF_IS_XML)
    {
        const std::string path = TempPath("espeak_voice_test.wav");
        // The stream is bound in the voice's own format, because SetOutput refuses other formats
        // (see AStreamOfAnotherFormatIsRefused).
        const WaveFormat format = EspeakOutputFormat();
        ISpStream* stream = nullptr;
        EXPECT_EQ(SPBindToFile(ToWide(path).c_str(), SPFM_CREATE_ALWAYS, &stream, &SPDFID_WaveFormatEx, &format), S_OK);
        // A failed bind leaves stream null; a default WaveInfo is returned and nothing is spoken.
        if (stream == nullptr)
            return {};
        EXPECT_EQ(voice_->SetOutput(stream, 1), S_OK);
        EXPECT_EQ(voice_->Speak(text.c_str(), flags, nullptr), S_OK);
        // Detaching the output first lets the Release below be the stream's last reference before
        // the file is read.
        voice_->SetOutput(nullptr, 1);
        stream->Release();  // the last reference completes the file
        auto wave = platform::speech::test::ReadWave(path);
        // The file is deleted once it has been read; only the parsed WaveInfo is returned.
        std::filesystem::remove(path);
        return wave;
    }

    ISpVoice* voice_ = nullptr;
    long before_ = 0;
};

TEST_F(EspeakVoiceTest, WritesAWaveFileInTheVoiceFormat)
{
    const auto wave = SpeakToFile(u"Hello world, this is a test.");
    ASSERT_TRUE(wave.valid);
    // 22050 Hz, mono, 16-bit is the same format DefaultOutputHasTheVoiceFormat expects from the
    // voice.
    EXPECT_EQ(wave.sampleRate, 22050u);
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.bitsPerSample, 16);
    // The bounds only check for a plausible length for the sentence, not an exact duration.
    EXPECT_GT(wave.Seconds(), 1.0);
    EXPECT_LT(wave.Seconds(), 4.0);
}

TEST_F(EspeakVoiceTest, RateAndVolumeChangeTheAudioAndOutOfRangeValuesAreRefused)
{
    const auto normal = SpeakToFile(u"The quick brown fox jumps over the lazy dog.");
    // Rate 8 lies inside the range whose outer values 11 and -11 are refused below. The faster
    // audio must be shorter than 80% of the normal length.
    ASSERT_EQ(voice_->SetRate(8), S_OK);
    const auto fast = SpeakToFile(u"The quick brown fox jumps over the lazy dog.");
    EXPECT_LT(fast.Seconds(), normal.Seconds() * 0.8);

    // The rate goes back to 0, so only the volume differs from the normal recording; volume 20
    // must at least halve the loudness.
    ASSERT_EQ(voice_->SetRate(0), S_OK);
    ASSERT_EQ(voice_->SetVolume(20), S_OK);
    const auto quiet = SpeakToFile(u"The quick brown fox jumps over the lazy dog.");
    EXPECT_LT(quiet.Loudness(), normal.Loudness() * 0.5);

    // Values just past the ends of each range are refused with E_INVALIDARG.
    EXPECT_EQ(voice_->SetRate(11), E_INVALIDARG);
    EXPECT_EQ(voice_->SetRate(-11), E_INVALIDARG);
    EXPECT_EQ(voice_->SetVolume(101), E_INVALIDARG);
}

TEST_F(EspeakVoiceTest, MarkupIsObeyedAndNeverReadOut)
{
    const auto plain = SpeakToFile(u"hello");
    // The pitch, emphasis and bookmark tags add no spoken words, so the length stays within 50 ms
    // of the plain word.
    const auto marked = SpeakToFile(u"<pitch absmiddle = \"0\" /><emph>hello</emph><bookmark mark='x'/>");
    EXPECT_NEAR(marked.Seconds(), plain.Seconds(), 0.05);

    const auto silence = SpeakToFile(u"hello<silence msec=\"1000\"/>");
    // The silence element adds its 1000 ms to the length of the audio.
    EXPECT_NEAR(silence.Seconds(), plain.Seconds() + 1.0, 0.05);

    const auto low = SpeakToFile(u"<pitch absmiddle = \"-10\" />hello");
    const auto high = SpeakToFile(u"<pitch absmiddle = \"10\" />hello");
    // The two pitches could give audio of the same length, so the samples themselves are compared.
    EXPECT_NE(low.samples, high.samples);

    // Without the flag the same text is spoken as written, markup and all.
    const auto literal = SpeakToFile(u"<emph>hello</emph>", SPF_IS_NOT_XML);
    // Spoken literally, the letters of the tags add at least 0.3 s to the plain word.
    EXPECT_GT(literal.Seconds(), plain.Seconds() + 0.3);
}

TEST_F(EspeakVoiceTest, CharacterDataReachesTheEngineAsText)
{
    // The section's characters are spoken as the same text without markup would be;
    // a '>' inside it does not end it.
    const struct {
        const char16_t* xml;
        const char16_t* text;
    } cases[] = {
        {u"Say <![CDATA[five & six]]> now.", u"Say five & six now."},
        {u"Say <![CDATA[five > six]]> now.", u"Say five > six now."},
        {u"Say <![CDATA[five & six", u"Say five & six"},
    };
    for (const auto& c : cases) {
        const auto marked = SpeakToFile(c.xml);
        const auto plain = SpeakToFile(c.text, SPF_IS_NOT_XML);
        // Lengths, not samples, are compared within 50 ms; on failure the XML is shown as UTF-8.
        EXPECT_NEAR(marked.Seconds(), plain.Seconds(), 0.05) << ToUtf8(c.xml);
    }
}

TEST_F(EspeakVoiceTest, DefaultOutputHasTheVoiceFormat)
{
    // No SetOutput call has been made, yet the voice already has an output stream, whose format is
    // checked here.
    ISpStreamFormat* output = nullptr;
    ASSERT_EQ(voice_->GetOutputStream(&output), S_OK);
    GUID id{};
    WaveFormat* format = nullptr;
    // The format comes back as task memory that the caller frees. Counting blocks before and after
    // shows that GetFormat allocated exactly what CoTaskMemFree returned.
    const long blocks = OutstandingTaskMemBlocks();
    ASSERT_EQ(output->GetFormat(&id, &format), S_OK);
    EXPECT_EQ(id, SPDFID_WaveFormatEx);
    EXPECT_TRUE(SameFormat(*format, PcmFormat(22050, 1, 16)));
    CoTaskMemFree(format);
    EXPECT_EQ(OutstandingTaskMemBlocks(), blocks);
    output->Release();
}

TEST_F(EspeakVoiceTest, AStreamOfAnotherFormatIsRefused)
{
    const std::string path = TempPath("espeak_voice_other_format.wav");
    // 8000 Hz differs from the voice's 22050 Hz. The bind succeeds, but SetOutput refuses the
    // stream.
    const WaveFormat other = PcmFormat(8000, 1, 16);
    ISpStream* stream = nullptr;
    ASSERT_EQ(SPBindToFile(ToWide(path).c_str(), SPFM_CREATE_ALWAYS, &stream, &SPDFID_WaveFormatEx, &other), S_OK);
    EXPECT_EQ(voice_->SetOutput(stream, 1), SPERR_UNSUPPORTED_FORMAT);
    stream->Release();
    std::filesystem::remove(path);
}

TEST(EspeakTokens, BestTokenFollowsTheNameAndFallsBackOnThePreferredVoice)
{
    auto nameOf = [](const WCHAR* optional) {
        ISpObjectToken* token = nullptr;
        if (FAILED(SpFindBestToken(SPCAT_VOICES, u"", optional, &token)))
            return std::string("<none>");
        WCHAR* name = nullptr;
        token->GetAttribute(u"Name", &name);
        std::string result = ToUtf8(name);
        CoTaskMemFree(name);
        token->Release();
        return result;
    };
    unsetenv("QUILLABY_SPEECH_HIDE");
    // A name that exists is matched exactly. An empty or unknown name falls back on "English
    // (America)".
    EXPECT_EQ(nameOf(u"Name=English (Great Britain)"), "English (Great Britain)");
    EXPECT_EQ(nameOf(u"Name="), "English (America)");
    EXPECT_EQ(nameOf(u"Name=No Such Voice"), "English (America)");
}

TEST(EspeakTokens, EveryVoiceHasItsNameAsDescription)
{
    unsetenv("QUILLABY_SPEECH_HIDE");
    IEnumSpObjectTokens* tokens = nullptr;
    ASSERT_EQ(SpEnumTokens(SPCAT_VOICES, nullptr, nullptr, &tokens), S_OK);
    ULONG count = 0;
    tokens->GetCount(&count);
    // The enumeration must report more than eight voices, and the loop must then yield exactly
    // that many.
    EXPECT_GT(count, 8u);
    ISpObjectToken* token = nullptr;
    ULONG seen = 0;
    // Next returns something other than S_OK once the tokens run out, which ends the loop.
    while (tokens->Next(1, &token, nullptr) == S_OK) {
        WCHAR* description = nullptr;
        WCHAR* name = nullptr;
        ASSERT_EQ(SpGetDescription(token, &description), S_OK);
        ASSERT_EQ(token->GetAttribute(u"Name", &name), S_OK);
        // Both strings are task memory handed to the caller, so each is freed before the next
        // token.
        EXPECT_EQ(std::u16string(description), std::u16string(name));
        CoTaskMemFree(description);
        CoTaskMemFree(name);
        token->Release();
        ++seen;
    }
    EXPECT_EQ(seen, count);
    tokens->Release();
}

TEST(EspeakTokens, HiddenEngineIsNotInstalled)
{
    // The list names both engines, separated by a comma and a space. With both hidden, creating
    // the voice and enumerating tokens each report REGDB_E_CLASSNOTREG.
    setenv("QUILLABY_SPEECH_HIDE", "flite, espeak", 1);
    void* out = nullptr;
    EXPECT_EQ(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice, &out), REGDB_E_CLASSNOTREG);
    IEnumSpObjectTokens* tokens = nullptr;
    EXPECT_EQ(SpEnumTokens(SPCAT_VOICES, nullptr, nullptr, &tokens), REGDB_E_CLASSNOTREG);
    unsetenv("QUILLABY_SPEECH_HIDE");
}

TEST(SpGetUserDefaultUILanguage, FollowsTheLocaleSettings)
{
    // The value is copied before the loop, because setenv may invalidate the pointer that getenv
    // returned.
    const char* saved = std::getenv("LC_ALL");
    const std::string keep = saved ? saved : "";
    const struct {
        const char* locale;
        LANGID language;
    } cases[] = {{"de_DE.UTF-8", 0x0407}, {"en_GB.UTF-8", 0x0409}, {"fr", 0x040c}, {"C", 0x0409}, {"xx_YY", 0x0409}};
    for (const auto& c : cases) {
        setenv("LC_ALL", c.locale, 1);
        EXPECT_EQ(SpGetUserDefaultUILanguage(), c.language) << c.locale;
    }
    // Puts back the caller's LC_ALL, or removes it if it was unset, so later tests see the
    // environment as before.
    if (saved)
        setenv("LC_ALL", keep.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

TEST(SpGetDescription, PrefersTheValueOfTheLanguageAndFallsBackOnTheDefault)
{
    TokenData data;
    data.description = u"Default";
    // The value name "407" is the language id 0x0407 in hex without its prefix. Asking for 0x040c
    // finds no such value and falls back on the token's description.
    data.values = {{u"407", u"Deutsch"}};
    ISpObjectToken* token = CreateObjectToken(data);
    WCHAR* description = nullptr;
    ASSERT_EQ(SpGetDescription(token, &description, 0x0407), S_OK);
    EXPECT_EQ(std::u16string(description), u"Deutsch");
    CoTaskMemFree(description);
    ASSERT_EQ(SpGetDescription(token, &description, 0x040c), S_OK);
    EXPECT_EQ(std::u16string(description), u"Default");
    CoTaskMemFree(description);
    token->Release();
}

TEST(SPBindToFile, FailsForAMissingFolderAndAForeignFormat)
{
    const WaveFormat format = EspeakOutputFormat();
    ISpStream* stream = nullptr;
    // A folder that does not exist makes the bind fail and leaves stream null.
    EXPECT_TRUE(FAILED(SPBindToFile(u"/nonexistent-folder-for-speech/x.wav", SPFM_CREATE_ALWAYS, &stream,
                                    &SPDFID_WaveFormatEx, &format)));
    EXPECT_EQ(stream, nullptr);
    // GUID_NULL as the format id is refused with E_INVALIDARG, even with a valid wave format.
    EXPECT_EQ(SPBindToFile(u"/tmp/x.wav", SPFM_CREATE_ALWAYS, &stream, &GUID_NULL, &format), E_INVALIDARG);
}

}  // namespace

}  // namespace platform::speech::test

// The mode finder, engine, attributes and audio file over the real flite.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/speech/com/ClassRegistry.h"
#include "platform/speech/common/WideText.h"
#include "platform/speech/sapi4/MessageQueue.h"
#include "platform/speech/sapi4/Sapi4.h"
#include "tests/platform/speech/WaveInfo.h"

namespace platform::speech::test {

using namespace std::chrono_literals;

namespace {

// A sink that counts the notifications it gets.
class CountingSink final : public ITTSNotifySinkA {
public:
    // Answers every interface id with itself and S_OK, without counting a reference.
    HRESULT QueryInterface(const IID&, void** out) override
    {
        *out = this;
        return S_OK;
    }
    // refs only counts and never deletes, because the sink lives on the stack; Speak checks that
    // it is back to 0 once the engine is released.
    ULONG AddRef() override { return ++refs; }
    ULONG Release() override { return --refs; }
    HRESULT AttribChanged(DWORD) override { return S_OK; }
    // starts and stops each count one per spoken text, as SpeaksIntoTheFileInTheVoiceRate...
    // checks.
    HRESULT AudioStart(QWORD) override
    {
        ++starts;
        return S_OK;
    }
    HRESULT AudioStop(QWORD) override
    {
        ++stops;
        return S_OK;
    }
    HRESULT Visual(QWORD, char, char, DWORD, TTSMOUTH*) override { return S_OK; }
    int refs = 0, starts = 0, stops = 0;
};

// Runs every message already queued for this thread without waiting, so notifications posted to
// the registering thread arrive before the sink is inspected.
void DispatchPending()
{
    while (WaitForThreadMessage(0ms)) {
        MSG msg;
        // A zero result, as for a quit message, is read but not dispatched.
        if (GetMessageA(&msg, nullptr, 0, 0) != 0)
            DispatchMessageA(&msg);
    }
}

// Each test starts with a TTS enumerator as finder_ and must release every COM object it made.
// TearDown compares the live object count with the count taken before the finder.
class FliteEngineTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Cleared so that flite stays registered; FliteHidden shows that the variable can remove
        // it.
        unsetenv("QUILLABY_SPEECH_HIDE");
        before_ = LiveComObjects();
        ASSERT_EQ(CoCreateInstance(CLSID_TTSEnumerator, nullptr, CLSCTX_ALL, IID_ITTSFindA,
                                   reinterpret_cast<void**>(&finder_)),
                  S_OK);
    }
    void TearDown() override
    {
        SafeRelease(finder_);
        EXPECT_EQ(LiveComObjects(), before_);
    }

    // A new audio-destination file object; null (with a failure) when none
    // could be made.
    static IAudioFile* NewAudioFile()
    {
        IAudioFile* audio = nullptr;
        EXPECT_EQ(CoCreateInstance(CLSID_AudioDestFile, nullptr, CLSCTX_ALL, IID_IAudioFile,
                                   reinterpret_cast<void**>(&audio)),
                  S_OK);
        return audio;
    }

    // Fields the finder does not look at are zeroed. strncpy stops one byte short of TTSI_NAMELEN,
    // so the zeroed last byte keeps the name terminated.
    TTSMODEINFOA Find(const char* name)
    {
        TTSMODEINFOA wanted, found;
        std::memset(&wanted, 0, sizeof wanted);
        std::memset(&found, 0, sizeof found);
        std::strncpy(wanted.szModeName, name, TTSI_NAMELEN - 1);
        // The mode info that comes back carries gModeID, which Select takes.
        EXPECT_EQ(finder_->Find(&wanted, nullptr, &found), S_OK);
        return found;
    }

    // Speaks through a selected mode into a file and returns what the file holds.
    platform::speech::test::WaveInfo Speak(const char* mode, const char* text, DWORD speed = 0,
                                           CountingSink* sink = nullptr)
    {
        const std::string path = platform::speech::test::UniqueTempPath("flite.wav");
        IAudioFile* audio = NewAudioFile();
        if (audio == nullptr)
            return {};
        ITTSCentralA* engine = nullptr;
        // The audio object is handed over at selection; its path is set only later with Set,
        // before TextData.
        EXPECT_EQ(finder_->Select(Find(mode).gModeID, &engine, audio), S_OK);
        if (engine == nullptr)
            return {};
        // The local sink serves callers that do not need the counts. It outlives the engine, which
        // is released inside this function.
        CountingSink localSink;
        if (sink == nullptr)
            sink = &localSink;
        engine->Register(sink, IID_ITTSNotifySinkA, nullptr);
        // Speed 0 means that the engine's default is kept; any other value goes through the
        // attributes interface.
        if (speed != 0) {
            ITTSAttributesA* attributes = nullptr;
            EXPECT_EQ(engine->QueryInterface(IID_ITTSAttributesA, reinterpret_cast<void**>(&attributes)), S_OK);
            attributes->SpeedSet(speed);
            attributes->Release();
        }
        EXPECT_EQ(audio->Set(ToWide(path).c_str(), 1), S_OK);
        // The length counts the terminator, so the engine receives the whole C string.
        SDATA data{const_cast<char*>(text), static_cast<DWORD>(std::strlen(text) + 1)};
        EXPECT_EQ(engine->TextData(CHARSET_TEXT, TTSDATAFLAG_TAGGED, data, nullptr, IID_ITTSBufNotifySink), S_OK);
        // Notifications arrive as thread messages, so they are dispatched before the sink's counts
        // and refs are read.
        DispatchPending();
        engine->Release();
        EXPECT_EQ(sink->refs, 0);  // the engine let go of the sink
        audio->Release();
        auto wave = platform::speech::test::ReadWave(path);
        std::filesystem::remove(path);
        return wave;
    }

    ITTSFindA* finder_ = nullptr;
    long before_ = 0;
};

TEST_F(FliteEngineTest, ModesAreTheInstalledVoicesBestFirst)
{
    ITTSEnumA* modes = nullptr;
    ASSERT_EQ(finder_->QueryInterface(IID_ITTSEnumA, reinterpret_cast<void**>(&modes)), S_OK);
    std::vector<std::string> names;
    TTSMODEINFOA mode;
    // Each Next call yields one mode with S_OK, so the loop gathers all of them in order.
    while (modes->Next(1, &mode, nullptr) == S_OK)
        names.push_back(mode.szModeName);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "slt");
    // Reset starts the enumeration over, so the next Next repeats the first mode.
    modes->Reset();
    ASSERT_EQ(modes->Next(1, &mode, nullptr), S_OK);
    EXPECT_EQ(std::string(mode.szModeName), names.front());
    modes->Release();
}

TEST_F(FliteEngineTest, FinderTakesTheNamedModeOrElseTheBestOne)
{
    // Names match regardless of case and come back in their stored form. An unknown or empty name
    // falls back on the best mode, slt.
    EXPECT_STREQ(Find("kal16").szModeName, "kal16");
    EXPECT_STREQ(Find("KAL16").szModeName, "kal16");
    EXPECT_STREQ(Find("no such mode").szModeName, "slt");
    EXPECT_STREQ(Find("").szModeName, "slt");
    // A mode's id is the same on every find and differs between voices, so it identifies the mode
    // for Select.
    EXPECT_EQ(Find("awb").gModeID, Find("awb").gModeID);
    EXPECT_NE(Find("awb").gModeID, Find("rms").gModeID);
}

TEST_F(FliteEngineTest, SpeaksIntoTheFileInTheVoiceRateAndNotifiesOnTheRegisteringThread)
{
    CountingSink sink;
    const auto wave = Speak("slt", "Hello world, this is a test.", 0, &sink);
    ASSERT_TRUE(wave.valid);
    // slt gives 16000 Hz and kal gives 8000 Hz, so the file takes each voice's own rate and not
    // one fixed format.
    EXPECT_EQ(wave.sampleRate, 16000u);
    EXPECT_GT(wave.Seconds(), 1.0);
    EXPECT_LT(wave.Seconds(), 4.0);
    // One TextData call gives exactly one AudioStart and one AudioStop. They are seen only because
    // DispatchPending ran on this thread.
    EXPECT_EQ(sink.starts, 1);
    EXPECT_EQ(sink.stops, 1);
    EXPECT_EQ(Speak("kal", "Hello.").sampleRate, 8000u);
}

TEST_F(FliteEngineTest, FasterSpeedGivesShorterAudioAndTagsAreNotSpoken)
{
    const auto slow = Speak("slt", "The quick brown fox jumps over the lazy dog.", 100);
    const auto fast = Speak("slt", "The quick brown fox jumps over the lazy dog.", 300);
    // Speed 300 against speed 100 must bring the length below 60%.
    EXPECT_LT(fast.Seconds(), slow.Seconds() * 0.6);

    const auto plain = Speak("slt", "hello");
    const auto tagged = Speak("slt", "hello\\pau=1000\\");
    EXPECT_NEAR(tagged.Seconds(), plain.Seconds() + 1.0, 0.05);
    const auto unknownTag = Speak("slt", "\\emp\\hello");
    EXPECT_NEAR(unknownTag.Seconds(), plain.Seconds(), 0.05);
}

TEST_F(FliteEngineTest, AttributesReadBackTheEngineRanges)
{
    IAudioFile* audio = NewAudioFile();
    ASSERT_NE(audio, nullptr);
    ITTSCentralA* engine = nullptr;
    ASSERT_EQ(finder_->Select(Find("slt").gModeID, &engine, audio), S_OK);
    ITTSAttributesA* attributes = nullptr;
    ASSERT_EQ(engine->QueryInterface(IID_ITTSAttributesA, reinterpret_cast<void**>(&attributes)), S_OK);

    DWORD speed = 0, volume = 0;
    WORD lowPitch = 0, highPitch = 0;
    // Out-of-range speeds are clamped: 0 reads back as 50, and the largest DWORD reads back as
    // 300.
    attributes->SpeedSet(0);
    attributes->SpeedGet(&speed);
    EXPECT_EQ(speed, 50u);
    attributes->SpeedSet(0xFFFFFFFFu);
    attributes->SpeedGet(&speed);
    EXPECT_EQ(speed, 300u);
    attributes->VolumeSet(0xFFFFFFFFu);
    attributes->VolumeGet(&volume);
    // Volume keeps the full DWORD value unchanged.
    EXPECT_EQ(volume, 0xFFFFFFFFu);
    attributes->PitchSet(0);
    attributes->PitchGet(&lowPitch);
    attributes->PitchSet(0xFFFF);
    attributes->PitchGet(&highPitch);
    // Pitch is clamped too: 0 reads back above zero, and the top value reads back higher than the
    // bottom one.
    EXPECT_GT(lowPitch, 0);
    EXPECT_GT(highPitch, lowPitch);

    attributes->Release();
    engine->Release();
    audio->Release();
}

TEST_F(FliteEngineTest, AudioFileRefusesAPathInAMissingFolder)
{
    IAudioFile* audio = NewAudioFile();
    ASSERT_NE(audio, nullptr);
    // Set fails for a path in a folder that does not exist; Flush still succeeds afterwards.
    EXPECT_NE(audio->Set(u"/nonexistent-folder-for-speech/x.wav", 1), S_OK);
    EXPECT_EQ(audio->Flush(), S_OK);
    audio->Release();
}

TEST_F(FliteEngineTest, OnlyTextIsAccepted)
{
    IAudioFile* audio = NewAudioFile();
    ASSERT_NE(audio, nullptr);
    ITTSCentralA* engine = nullptr;
    ASSERT_EQ(finder_->Select(Find("slt").gModeID, &engine, audio), S_OK);
    char text[] = "hi";
    // Phonetic text is refused with TTSERR_INVALIDCHAR. The length 3 counts the terminator of
    // "hi".
    EXPECT_EQ(engine->TextData(CHARSET_IPAPHONETIC, 0, {text, 3}, nullptr, IID_ITTSBufNotifySink), TTSERR_INVALIDCHAR);
    // Plain text passes the character-set check, but with no path set on the audio object it fails
    // with E_FAIL.
    EXPECT_EQ(engine->TextData(CHARSET_TEXT, 0, {text, 3}, nullptr, IID_ITTSBufNotifySink), E_FAIL);  // no file set
    ITTSCentralA* none = nullptr;
    // GUID_NULL names no mode: Select returns TTSERR_NOTENGINE and leaves the engine pointer null.
    EXPECT_EQ(finder_->Select(GUID_NULL, &none, audio), TTSERR_NOTENGINE);
    EXPECT_EQ(none, nullptr);
    engine->Release();
    audio->Release();
}

TEST(FliteHidden, HiddenEngineIsNotInstalled)
{
    setenv("QUILLABY_SPEECH_HIDE", "flite", 1);
    void* out = nullptr;
    // The variable takes effect on each creation, so once it is cleared the same creation succeeds
    // again.
    EXPECT_EQ(CoCreateInstance(CLSID_TTSEnumerator, nullptr, CLSCTX_ALL, IID_ITTSEnumA, &out), REGDB_E_CLASSNOTREG);
    unsetenv("QUILLABY_SPEECH_HIDE");
    ASSERT_EQ(CoCreateInstance(CLSID_TTSEnumerator, nullptr, CLSCTX_ALL, IID_ITTSEnumA, &out), S_OK);
    static_cast<ITTSEnumA*>(out)->Release();
}

}  // namespace

}  // namespace platform::speech::test

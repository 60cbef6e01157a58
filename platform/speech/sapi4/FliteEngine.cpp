/*
 * Implements the flite text-to-speech modes. FliteModes lists and finds modes from FliteLibrary's
 * voice list, and on Select it builds an EngineState for one voice and wraps it in FliteCentral.
 * FliteCentral and every FliteAttributes it hands out share that state through a shared_ptr, so
 * attribute changes apply to the next TextData. TextData synthesizes the whole text synchronously
 * into the audio sink obtained at Select. It then posts AudioStart and AudioStop to the thread
 * that registered the notify sink.
 */
#include "platform/speech/sapi4/FliteEngine.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/speech/common/WideText.h"
#include "platform/speech/sapi4/FliteLibrary.h"
#include "platform/speech/sapi4/MessageQueue.h"
#include "platform/speech/sapi4/TaggedText.h"

namespace platform::speech {

namespace {

constexpr GUID kFliteEngineId{0xe5efc28f, 0xc926, 0x4bf1, {0xb6, 0x5a, 0x96, 0xf6, 0xdf, 0x7a, 0x6d, 0xd0}};
constexpr DWORD kFullVolume = 0xFFFFFFFFu;

// Zero-fills the field and copies at most TTSI_NAMELEN - 1 bytes, so a longer name is cut and the
// field always ends in a terminator.
void CopyName(char (&field)[TTSI_NAMELEN], const std::string& text)
{
    std::memset(field, 0, sizeof field);
    std::memcpy(field, text.data(), std::min(text.size(), sizeof field - 1));
}

// Fields not set here, such as wAge and the feature masks, stay zero from the memset.
TTSMODEINFOA ModeInfo(const FliteVoiceInfo& voice)
{
    TTSMODEINFOA info;
    std::memset(&info, 0, sizeof info);
    info.gEngineID = kFliteEngineId;
    CopyName(info.szMfgName, "Carnegie Mellon University");
    CopyName(info.szProductName, "Flite");
    info.gModeID = FliteModeId(voice.name);
    CopyName(info.szModeName, voice.name);
    info.language.languageId = 0x0409;
    CopyName(info.language.szDialect, "American English");
    CopyName(info.szSpeaker, voice.name);
    CopyName(info.szStyle, "Plain");
    info.wGender = voice.female ? GENDER_FEMALE : GENDER_MALE;
    return info;
}

// Everything one engine (a selected mode) holds; shared with its attributes
// object and with the notifications it has posted.
struct EngineState {
    std::string voice;
    FliteLibrary* library = nullptr;
    IAudioSampleSink* audio = nullptr;
    DWORD speed = kFliteNormalSpeed;
    DWORD volume = kFullVolume;
    WORD pitch = 0;
    WORD lowPitch = 0;
    WORD highPitch = 0;
    ITTSNotifySinkA* sink = nullptr;  // registered sink, held with a reference
    ThreadQueueRef sinkQueue;         // where its notifications go
    // Cleared when the central is destroyed; tasks still queued read it through their own copy of
    // the state.
    std::atomic<bool> alive{true};
};

class FliteAttributes final : public RefCounted<ITTSAttributesA> {
public:
    // Holds a reference on the central engine, so the engine, which releases the sink and audio in
    // its destructor, outlives this object.
    explicit FliteAttributes(std::shared_ptr<EngineState> state, IUnknown* engine)
        : state_(std::move(state)), engine_(engine)
    {
        engine_->AddRef();
    }
    ~FliteAttributes() override { engine_->Release(); }

    HRESULT PitchGet(WORD* pitch) override { return Get(pitch, state_->pitch); }
    HRESULT PitchSet(WORD pitch) override
    {
        // The range comes from Select: half to one and a half times the voice's mean pitch. With a
        // mean of 120, a request of 300 becomes 180.
        state_->pitch = std::clamp(pitch, state_->lowPitch, state_->highPitch);
        return S_OK;
    }
    HRESULT SpeedGet(DWORD* speed) override { return Get(speed, state_->speed); }
    HRESULT SpeedSet(DWORD speed) override
    {
        // Keeping speed at 50 or more also keeps the division in TextData away from zero.
        state_->speed = std::clamp(speed, kFliteSlowestSpeed, kFliteFastestSpeed);
        return S_OK;
    }
    HRESULT VolumeGet(DWORD* volume) override { return Get(volume, state_->volume); }
    HRESULT VolumeSet(DWORD volume) override
    {
        state_->volume = volume;  // the whole 32-bit range is the engine's
        return S_OK;
    }

private:
    template <class T>
    static HRESULT Get(T* out, T value)
    {
        if (out == nullptr)
            return E_POINTER;
        *out = value;
        return S_OK;
    }
    std::shared_ptr<EngineState> state_;
    IUnknown* engine_;
};

class FliteCentral final : public RefCounted<ITTSCentralA> {
public:
    explicit FliteCentral(std::shared_ptr<EngineState> state) : state_(std::move(state)) {}
    ~FliteCentral() override
    {
        state_->alive = false;  // notifications still queued find the engine gone
        if (state_->sink != nullptr)
            state_->sink->Release();
        SafeRelease(state_->audio);
    }

    HRESULT QueryInterface(const IID& iid, void** out) override
    {
        // Each request makes a new attributes object that shares this engine's state.
        if (out != nullptr && iid == IID_ITTSAttributesA) {
            *out = static_cast<ITTSAttributesA*>(new FliteAttributes(state_, this));
            return S_OK;
        }
        return RefCounted::QueryInterface(iid, out);
    }

    HRESULT Register(void* notifyInterface, GUID notifyIid, DWORD* key) override
    {
        if (notifyInterface == nullptr)
            return E_POINTER;
        if (!(notifyIid == IID_ITTSNotifySinkA))
            return E_NOINTERFACE;
        auto* sink = static_cast<ITTSNotifySinkA*>(notifyInterface);
        // The reference is taken before the old sink is released, so registering the same sink
        // again does not drop it to zero references.
        sink->AddRef();
        if (state_->sink != nullptr)
            state_->sink->Release();
        state_->sink = sink;
        // Notifications go to the queue of the thread that calls Register, not the thread that
        // calls TextData.
        state_->sinkQueue = CurrentThreadQueue();
        if (key != nullptr)
            *key = 1;
        return S_OK;
    }

    HRESULT UnRegister(DWORD key) override
    {
        if (key != 1 || state_->sink == nullptr)
            return E_INVALIDARG;
        state_->sink->Release();
        state_->sink = nullptr;
        state_->sinkQueue.reset();
        return S_OK;
    }

    HRESULT TextData(VOICECHARSET charset, DWORD flags, SDATA data, void*, GUID) override
    {
        if (charset != CHARSET_TEXT)
            return TTSERR_INVALIDCHAR;
        if (data.pData == nullptr && data.dwSize != 0)
            return E_POINTER;
        const char* bytes = static_cast<const char*>(data.pData);
        // The text ends at the first NUL within dwSize bytes, or at dwSize when there is none.
        std::string_view text(bytes != nullptr ? bytes : "", bytes != nullptr ? strnlen(bytes, data.dwSize) : 0);

        std::vector<TaggedRun> runs;
        if (flags & TTSDATAFLAG_TAGGED)
            runs = ParseTaggedText(text);
        else
            runs.push_back({false, 0, std::string(text)});

        FliteSettings settings;
        // At the normal 175 words per minute the stretch is 1.0; at 300 it is about 0.58, and at
        // 50 it is 3.5.
        settings.durationStretch = static_cast<double>(kFliteNormalSpeed) / state_->speed;
        settings.pitchHz = state_->pitch;
        // Full volume gives a gain of 1.0, and 0x80000000 gives about 0.5.
        settings.gain = static_cast<double>(state_->volume) / kFullVolume;
        int rate = 0;
        double meanPitch = 0;
        // After a successful Select this finds the voice in FliteLibrary's cache, and it also
        // yields the rate needed to size pauses.
        if (!state_->library->LoadVoice(state_->voice, rate, meanPitch))
            return E_FAIL;
        // Each utterance goes to the file as soon as it is made.
        HRESULT written = S_OK;
        // The last WriteSamples result is kept, so a refusal by the audio destination is returned
        // as its own error rather than as E_FAIL.
        const FliteLibrary::SampleSink write = [&](const std::int16_t* samples, std::size_t count) {
            written = state_->audio->WriteSamples(samples, static_cast<ULONG>(count));
            return SUCCEEDED(written);
        };
        for (const auto& run : runs) {
            if (run.pause) {
                // Pause length in samples is rate × ms / 1000, so a 250 ms pause at 16000 Hz is
                // 4000 zero samples. A pause shorter than one sample writes nothing.
                const std::vector<std::int16_t> silence(static_cast<std::size_t>(rate) * run.pauseMs / 1000, 0);
                if (!silence.empty() && !write(silence.data(), silence.size()))
                    return written;
            } else if (!state_->library->Synthesize(state_->voice, settings, run.text, write)) {
                return FAILED(written) ? written : E_FAIL;
            }
        }
        // Both notifications are posted only after every run has been written, and neither is
        // posted when any run fails.
        Notify(&ITTSNotifySinkA::AudioStart);
        Notify(&ITTSNotifySinkA::AudioStop);
        return S_OK;
    }

private:
    // Posts a notification to the registering thread, delivered while it dispatches.
    void Notify(HRESULT (ITTSNotifySinkA::*notification)(QWORD))
    {
        if (state_->sink == nullptr)
            return;
        // The task keeps its own reference to the state, so it can still check alive after this
        // engine is gone.
        std::shared_ptr<EngineState> state = state_;
        PostTask(state_->sinkQueue, [state, notification] {
            if (state->alive && state->sink != nullptr)
                (state->sink->*notification)(0);
        });
    }

    std::shared_ptr<EngineState> state_;
};

class FliteModes final : public RefCounted<ITTSFindA, ITTSEnumA> {
public:
    explicit FliteModes(FliteLibrary* library) : library_(library) {}

    HRESULT Next(ULONG wanted, TTSMODEINFOA* records, ULONG* fetched) override
    {
        if (records == nullptr)
            return E_POINTER;
        const auto& voices = library_->Voices();
        ULONG given = 0;
        while (given < wanted && next_ < voices.size())
            records[given++] = ModeInfo(voices[next_++]);
        if (fetched != nullptr)
            *fetched = given;
        // Returns S_FALSE whenever fewer records than wanted remain, including when the list is
        // already exhausted; next_ carries the position across calls.
        return given == wanted ? S_OK : S_FALSE;
    }
    HRESULT Skip(ULONG count) override
    {
        const std::size_t left = library_->Voices().size() - next_;
        next_ += std::min<std::size_t>(count, left);
        // With five voices and next_ at 3, Skip(4) moves to the end and returns S_FALSE.
        return count <= left ? S_OK : S_FALSE;
    }
    HRESULT Reset() override
    {
        next_ = 0;
        return S_OK;
    }

    // The mode of that name if there is one, else the best installed mode.
    HRESULT Find(const TTSMODEINFOA* wanted, const TTSMODERANKA*, TTSMODEINFOA* found) override
    {
        if (wanted == nullptr || found == nullptr)
            return E_POINTER;
        const auto& voices = library_->Voices();
        if (voices.empty())
            return TTSERR_NOTENGINE;
        const std::u16string name = ToWide(std::string(wanted->szModeName, strnlen(wanted->szModeName, TTSI_NAMELEN)));
        const FliteVoiceInfo* best = &voices.front();
        // Names are compared without regard to case. When several match, the last one wins, and
        // with no match the first (best) voice is kept.
        for (const auto& v : voices)
            if (EqualsIgnoringCase(ToWide(v.name), name))
                best = &v;
        *found = ModeInfo(*best);
        return S_OK;
    }

    HRESULT Select(GUID modeId, ITTSCentralA** central, IUnknown* audio) override
    {
        if (central == nullptr)
            return E_POINTER;
        *central = nullptr;
        if (audio == nullptr)
            return E_INVALIDARG;
        const FliteVoiceInfo* mode = nullptr;
        // Modes are matched by identifier, which FliteModeId derives from the voice name alone.
        for (const auto& v : library_->Voices())
            if (FliteModeId(v.name) == modeId)
                mode = &v;
        if (mode == nullptr)
            return TTSERR_NOTENGINE;

        auto state = std::make_shared<EngineState>();
        state->voice = mode->name;
        state->library = library_;
        int rate = 0;
        double meanPitch = 0;
        if (!library_->LoadVoice(mode->name, rate, meanPitch))
            return E_FAIL;
        // Mean pitch is clamped to 1..1000 Hz before it becomes the WORD starting pitch and the
        // base of the pitch range.
        state->pitch = static_cast<WORD>(std::clamp(meanPitch, 1.0, 1000.0));
        state->lowPitch = static_cast<WORD>(state->pitch / 2);
        state->highPitch = static_cast<WORD>(state->pitch * 3 / 2);
        // Only audio destinations that expose IAudioSampleSink can be used. The state owns the
        // reference, and FliteCentral's destructor releases it.
        if (FAILED(audio->QueryInterface(IID_IAudioSampleSink, reinterpret_cast<void**>(&state->audio))))
            return E_NOINTERFACE;
        // The destination is set to the voice's own rate, mono 16 bits, before any text arrives.
        const HRESULT hr = state->audio->SetSampleFormat(static_cast<DWORD>(rate));
        if (FAILED(hr)) {
            SafeRelease(state->audio);
            return hr;
        }
        *central = new FliteCentral(std::move(state));
        return S_OK;
    }

private:
    FliteLibrary* library_;
    std::size_t next_ = 0;
};

}  // namespace

GUID FliteModeId(const std::string& voiceName)
{
    // A fixed identifier per voice: the engine's id with the name folded into its last bytes.
    GUID id = kFliteEngineId;
    // Each byte of the name is xored in and the result is multiplied, wrapping at 32 bits, so the
    // same name always gives the same id.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : voiceName)
        hash = (hash ^ c) * 16777619u;
    for (int i = 0; i < 4; ++i)
        id.data4[4 + i] = static_cast<std::uint8_t>(hash >> (8 * i));
    // Flipping this bit of data3 keeps every mode id different from kFliteEngineId, whatever the
    // hash.
    id.data3 = static_cast<std::uint16_t>(id.data3 ^ 0x0100);
    return id;
}

HRESULT CreateFliteModeEnumerator(const IID& iid, void** out)
{
    FliteLibrary* library = FliteLibrary::Get();
    // When FliteLibrary::Get gives nothing, the enumerator class reports itself as not registered.
    if (library == nullptr)
        return REGDB_E_CLASSNOTREG;
    return HandOver(new FliteModes(library), iid, out);
}

}  // namespace platform::speech

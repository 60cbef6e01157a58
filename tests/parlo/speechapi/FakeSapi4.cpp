/*
 * Mimics the Speech API 4 objects a speaker drives, all sharing one FakeSapi4Log that the test
 * both configures and reads. FakeSapi4 registers two class factories. The enumerator factory
 * yields FakeModes, which both lists and finds modes, and its Select makes a FakeCentral. The
 * audio-file factory yields FakeAudioFile. FakeCentral hands out FakeAttributes, and on TextData
 * it reports the end of audio to the registered sink in the way log.audioEnd chooses. Each step
 * routed through Record is logged by name and fails when it matches log.failAt, so a test can stop
 * the path at any such step.
 */
#include "tests/parlo/speechapi/FakeSapi4.h"

#include <algorithm>
#include <cstring>

#include "platform/speech/common/WideText.h"
#include "platform/speech/sapi4/MessageQueue.h"

using namespace platform::speech;

namespace parlo::test {

namespace {

using Log = std::shared_ptr<FakeSapi4Log>;

// Logs the call before checking failAt, so a failing step is still the last entry in calls, which
// the tests check with calls.back().
HRESULT Record(const Log& log, const char* call)
{
    log->calls.push_back(call);
    return log->failAt == call ? E_FAIL : S_OK;
}

// Mode ids carry index + 1 in data1 and are otherwise GUID_NULL. Select reverses this with data1 -
// 1, so Mike at index 1 gets data1 2 and maps back to modes.at(1).
GUID ModeId(std::size_t index)
{
    GUID id = GUID_NULL;
    id.data1 = static_cast<std::uint32_t>(index + 1);
    return id;
}

class FakeAudioFile final : public RefCounted<IAudioFile> {
public:
    explicit FakeAudioFile(Log log) : log_(std::move(log)) {}
    HRESULT Set(const WCHAR* file, DWORD) override
    {
        // A null file name is how the audio file is closed. It is logged as Close, not Set, so a
        // test can fail the close on its own.
        if (file == nullptr)
            return Record(log_, "Close");
        log_->filePath = ToUtf8(file);
        return Record(log_, "Set");
    }
    HRESULT Get(WCHAR*, DWORD) override { return E_NOTIMPL; }
    HRESULT Flush() override
    {
        // Flushes are counted apart from calls, so a test can see that the speaker finished the
        // file after the audio ended.
        ++log_->flushes;
        return Record(log_, "Flush");
    }
    HRESULT RealTimeSet(WORD realTime) override
    {
        log_->realTime = realTime;
        // Logged directly rather than through Record, so failAt can never make this step fail.
        log_->calls.push_back("RealTimeSet");
        return S_OK;
    }
    HRESULT RealTimeGet(WORD*) override { return E_NOTIMPL; }

private:
    Log log_;
};

class FakeAttributes final : public RefCounted<ITTSAttributesA> {
public:
    explicit FakeAttributes(Log log) : log_(std::move(log)) {}
    HRESULT PitchGet(WORD* v) override { return Give(v, log_->pitch); }
    HRESULT PitchSet(WORD v) override { return Take(log_->pitch, v, log_->pitchLow, log_->pitchHigh); }
    HRESULT SpeedGet(DWORD* v) override { return Give(v, log_->speed); }
    HRESULT SpeedSet(DWORD v) override { return Take(log_->speed, v, log_->speedLow, log_->speedHigh); }
    HRESULT VolumeGet(DWORD* v) override { return Give(v, log_->volume); }
    HRESULT VolumeSet(DWORD v) override { return Take(log_->volume, v, log_->volumeLow, log_->volumeHigh); }

private:
    template <class T>
    static HRESULT Give(T* out, T value)
    {
        *out = value;
        return S_OK;
    }
    // Like an engine: a value outside its range is held to the nearest end.
    template <class T>
    static HRESULT Take(T& into, T value, T low, T high)
    {
        into = std::clamp(value, low, high);
        return S_OK;
    }
    Log log_;
};

class FakeCentral final : public RefCounted<ITTSCentralA> {
public:
    explicit FakeCentral(Log log) : log_(std::move(log)) {}
    HRESULT QueryInterface(const IID& iid, void** out) override
    {
        // Each query for the attributes interface makes a fresh FakeAttributes over the same log,
        // so values set through one are read back through any other. With hasAttributes false it
        // reports no interface and leaves out null.
        if (iid == IID_ITTSAttributesA) {
            log_->calls.push_back("QueryAttributes");
            *out = nullptr;
            if (!log_->hasAttributes)
                return E_NOINTERFACE;
            *out = static_cast<ITTSAttributesA*>(new FakeAttributes(log_));
            return S_OK;
        }
        return RefCounted::QueryInterface(iid, out);
    }
    HRESULT Register(void* sink, GUID iid, DWORD* key) override
    {
        // The sink is kept only when registered under the notify-sink IID, and it is stored
        // without AddRef. The key written back is fixed.
        sink_ = iid == IID_ITTSNotifySinkA ? static_cast<ITTSNotifySinkA*>(sink) : nullptr;
        if (key != nullptr)
            *key = 9;
        return Record(log_, "Register");
    }
    HRESULT UnRegister(DWORD) override { return S_OK; }
    HRESULT TextData(VOICECHARSET, DWORD flags, SDATA data, void*, GUID) override
    {
        // The text is copied into the log up to its first terminator, while textBytes keeps the
        // size the caller gave, so a test can see whether the terminator was counted.
        log_->text = static_cast<const char*>(data.pData);
        log_->textBytes = data.dwSize;
        log_->textFlags = flags;
        if (FAILED(Record(log_, "TextData")))
            return E_FAIL;
        // Copied into a local so the posted tasks capture the pointer by value rather than this.
        ITTSNotifySinkA* sink = sink_;
        switch (log_->audioEnd) {
        // Posts a quit message first, then falls through to queue AudioStart and AudioStop behind
        // it, so the speaker's wait meets the quit before the end of audio.
        case AudioEnd::PostedWithQuit:
            PostQuitMessage(0);
            [[fallthrough]];
        case AudioEnd::Posted:
            PostTask(CurrentThreadQueue(), [sink] { sink->AudioStart(0); });
            PostTask(CurrentThreadQueue(), [sink] { sink->AudioStop(0); });
            break;
        // Here AudioStop reaches the sink before TextData returns, so the end is already known
        // when the speaker starts waiting.
        case AudioEnd::DuringTextData:
            sink->AudioStart(0);
            sink->AudioStop(0);
            break;
        case AudioEnd::Never:
            break;
        }
        return S_OK;
    }

private:
    Log log_;
    ITTSNotifySinkA* sink_ = nullptr;
};

// One object serves both the find and the enum interfaces, so Next, Reset and Find all read the
// same log.
class FakeModes final : public RefCounted<ITTSFindA, ITTSEnumA> {
public:
    explicit FakeModes(Log log) : log_(std::move(log)) {}
    HRESULT Next(ULONG, TTSMODEINFOA* record, ULONG*) override
    {
        // After Reset, Next offers shorterAfterReset fewer modes, never fewer than zero. With
        // three modes and shorterAfterReset 1, the second pass stops after two.
        const std::size_t available =
            log_->modes.size() - (reset_ ? std::min(log_->shorterAfterReset, log_->modes.size()) : 0);
        if (next_ >= available)
            return S_FALSE;
        std::memset(record, 0, sizeof *record);
        std::strcpy(record->szModeName, log_->modes[next_].c_str());
        record->gModeID = ModeId(next_++);
        return S_OK;
    }
    HRESULT Skip(ULONG) override { return E_NOTIMPL; }
    HRESULT Reset() override
    {
        next_ = 0;
        reset_ = true;
        log_->calls.push_back("Reset");
        return S_OK;
    }
    HRESULT Find(const TTSMODEINFOA* wanted, const TTSMODERANKA*, TTSMODEINFOA* found) override
    {
        log_->searchedName = wanted->szModeName;
        if (FAILED(Record(log_, "Find")) || log_->modes.empty())
            return E_FAIL;
        // Keeps the last mode whose name matches. With no match, index stays 0, so an unknown name
        // such as Nobody selects Mary.
        std::size_t index = 0;
        for (std::size_t i = 0; i < log_->modes.size(); ++i)
            if (log_->modes[i] == log_->searchedName)
                index = i;
        std::memset(found, 0, sizeof *found);
        std::strcpy(found->szModeName, log_->modes[index].c_str());
        found->gModeID = ModeId(index);
        return S_OK;
    }
    HRESULT Select(GUID mode, ITTSCentralA** central, IUnknown* audio) override
    {
        *central = nullptr;
        // A null audio object fails Select after the call is logged.
        if (FAILED(Record(log_, "Select")) || audio == nullptr)
            return E_FAIL;
        // at() throws if the id does not map back into modes.
        log_->selectedMode = log_->modes.at(mode.data1 - 1);
        *central = new FakeCentral(log_);
        return S_OK;
    }

private:
    Log log_;
    std::size_t next_ = 0;
    bool reset_ = false;
};

}  // namespace

// log_ is declared before both registrations, so it is built first and each factory lambda
// captures a live shared pointer. A creation that failAt fails reports the class as not
// registered.
FakeSapi4::FakeSapi4()
    : log_(std::make_shared<FakeSapi4Log>()), enumerator_(CLSID_TTSEnumerator,
                                                          [log = log_](const IID& iid, void** out) {
                                                              if (FAILED(Record(log, "CreateEnumerator")))
                                                                  return REGDB_E_CLASSNOTREG;
                                                              return HandOver(new FakeModes(log), iid, out);
                                                          }),
      audioFile_(CLSID_AudioDestFile, [log = log_](const IID& iid, void** out) {
          if (FAILED(Record(log, "CreateAudioFile")))
              return REGDB_E_CLASSNOTREG;
          return HandOver(new FakeAudioFile(log), iid, out);
      })
{
}

}  // namespace parlo::test

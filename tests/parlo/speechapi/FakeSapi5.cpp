/*
 * Mimics the Speech API 5 objects a speaker uses, all recording into one shared FakeSapi5Log.
 * FakeSapi5 registers a voice factory and a token-category factory for its own lifetime. The
 * category's EnumTokens builds one token per log voice, optionally one whose description cannot be
 * read, and wraps them in FakeEnumerator. FakeVoice holds the chosen token and output with its own
 * references. Its GetOutputStream hands out FakeOutput, whose GetFormat returns a task-memory
 * format block. Steps routed through Record are logged by name and fail when they match
 * log.failAt.
 */
#include "tests/parlo/speechapi/FakeSapi5.h"

#include "platform/speech/com/TaskMemory.h"
#include "platform/speech/common/WideText.h"
#include "platform/speech/sapi5/SdkFunctions.h"

using namespace platform::speech;

namespace parlo::test {

namespace {

using Log = std::shared_ptr<FakeSapi5Log>;

// Logs first, then fails on a match, so the failing step is still the last call recorded.
HRESULT Record(const Log& log, const char* call)
{
    log->calls.push_back(call);
    return log->failAt == call ? E_FAIL : S_OK;
}

class FakeOutput final : public RefCounted<ISpStreamFormat> {
public:
    explicit FakeOutput(Log log) : log_(std::move(log)) {}
    HRESULT GetFormat(GUID* id, WaveFormat** format) override
    {
        if (FAILED(Record(log_, "GetFormat")))
            return E_FAIL;
        *id = SPDFID_WaveFormatEx;
        *format = static_cast<WaveFormat*>(CoTaskMemAlloc(sizeof(WaveFormat)));
        **format = PcmFormat(22050, 1, 16);
        return S_OK;
    }

private:
    Log log_;
};

class FakeVoice final : public RefCounted<ISpVoice> {
public:
    explicit FakeVoice(Log log) : log_(std::move(log)) {}
    ~FakeVoice() override
    {
        // Drops the references taken in SetVoice and SetOutput.
        SafeRelease(token_);
        SafeRelease(output_);
    }
    HRESULT SetVoice(ISpObjectToken* token) override
    {
        if (FAILED(Record(log_, "SetVoice")))
            return E_FAIL;
        // AddRef comes before releasing the old token, so setting the same token twice never frees
        // it in between.
        token->AddRef();
        SafeRelease(token_);
        token_ = token;
        return S_OK;
    }
    HRESULT GetVoice(ISpObjectToken**) override { return E_NOTIMPL; }
    HRESULT SetRate(long rate) override
    {
        log_->rate = rate;
        return Record(log_, "SetRate");
    }
    HRESULT SetVolume(WORD volume) override
    {
        log_->volume = volume;
        return Record(log_, "SetVolume");
    }
    HRESULT GetOutputStream(ISpStreamFormat** stream) override
    {
        // Any result but S_OK fails the path, a success code included.
        if (FAILED(Record(log_, "GetOutputStream")))
            return S_FALSE;
        *stream = new FakeOutput(log_);
        return S_OK;
    }
    HRESULT SetOutput(IUnknown* output, BOOL allow) override
    {
        // Also fails, after logging, when the caller passes allow as false.
        if (FAILED(Record(log_, "SetOutput")) || !allow)
            return E_FAIL;
        output->AddRef();
        SafeRelease(output_);
        output_ = output;
        return S_OK;
    }
    HRESULT Speak(const WCHAR* text, DWORD flags, ULONG*) override
    {
        // The text is copied into the log as UTF-16, so a test can compare the pitch prefix and
        // the body exactly.
        log_->spoken = text;
        log_->speakFlags = flags;
        return Record(log_, "Speak");
    }

private:
    Log log_;
    ISpObjectToken* token_ = nullptr;
    IUnknown* output_ = nullptr;
};

// A token whose description cannot be read.
class TokenWithoutDescription final : public RefCounted<ISpObjectToken> {
public:
    // Every getter here nulls its out pointer before failing, so the out value is never left
    // unset.
    HRESULT GetStringValue(const WCHAR*, WCHAR** value) override
    {
        *value = nullptr;
        return E_FAIL;
    }
    HRESULT GetAttribute(const WCHAR*, WCHAR** value) override
    {
        *value = nullptr;
        // The attribute lookup fails with SPERR_NOT_FOUND rather than E_FAIL.
        return SPERR_NOT_FOUND;
    }
    HRESULT GetId(WCHAR** id) override
    {
        *id = nullptr;
        return E_FAIL;
    }
};

// Hands out the log's voices; GetCount can be told to say fewer than Next gives.
class FakeEnumerator final : public RefCounted<IEnumSpObjectTokens> {
public:
    FakeEnumerator(Log log, std::vector<ISpObjectToken*> tokens) : log_(std::move(log)), tokens_(std::move(tokens)) {}
    ~FakeEnumerator() override
    {
        // The enumerator owns one reference to each token and releases them here. Next adds a
        // reference for each token it gives out.
        for (auto* t : tokens_)
            t->Release();
    }
    HRESULT Next(ULONG, ISpObjectToken** token, ULONG*) override
    {
        if (next_ >= tokens_.size())
            return S_FALSE;
        *token = tokens_[next_++];
        (*token)->AddRef();
        return S_OK;
    }
    HRESULT Skip(ULONG) override { return E_NOTIMPL; }
    HRESULT Reset() override
    {
        next_ = 0;
        return S_OK;
    }
    HRESULT GetCount(ULONG* count) override
    {
        *count = static_cast<ULONG>(tokens_.size()) - static_cast<ULONG>(log_->extraTokens);
        return S_OK;
    }

private:
    Log log_;
    std::vector<ISpObjectToken*> tokens_;
    std::size_t next_ = 0;
};

class FakeCategory final : public RefCounted<ISpObjectTokenCategory> {
public:
    explicit FakeCategory(Log log) : log_(std::move(log)) {}
    HRESULT SetId(const WCHAR* id, BOOL) override
    {
        // Only the voices category id is accepted; any other id is reported as not found.
        return std::u16string(id) == SPCAT_VOICES ? S_OK : SPERR_NOT_FOUND;
    }
    HRESULT EnumTokens(const WCHAR*, const WCHAR* optional, IEnumSpObjectTokens** out) override
    {
        // A null optional-attributes string is recorded as empty, and it is recorded before failAt
        // can stop the call.
        log_->optionalAttributes = optional != nullptr ? optional : u"";
        if (FAILED(Record(log_, "EnumTokens")))
            return E_FAIL;
        std::vector<ISpObjectToken*> tokens;
        for (std::size_t i = 0; i < log_->voices.size(); ++i) {
            // descriptionFails may be shorter than voices; voices past its end get a normal token.
            const bool fails = i < log_->descriptionFails.size() && log_->descriptionFails[i];
            tokens.push_back(fails ? static_cast<ISpObjectToken*>(new TokenWithoutDescription)
                                   : CreateObjectToken(log_->voices[i]));
        }
        *out = new FakeEnumerator(log_, std::move(tokens));
        return S_OK;
    }

private:
    Log log_;
};

TokenData Voice(const char* name)
{
    // A voice's id and Name attribute are its name. Its description is the name followed by the
    // word voice, which is what GetVoices returns, for example Anna voice.
    TokenData t;
    t.id = ToWide(name);
    t.description = ToWide(std::string(name) + " voice");
    t.attributes = {{u"Name", ToWide(name)}};
    return t;
}

}  // namespace

// The category factory does not go through Record, so failAt cannot stop token-category creation.
// The three default voices are set in the body, after both registrations.
FakeSapi5::FakeSapi5()
    : log_(std::make_shared<FakeSapi5Log>()), voice_(CLSID_SpVoice,
                                                     [log = log_](const IID& iid, void** out) {
                                                         if (FAILED(Record(log, "CreateVoice")))
                                                             return REGDB_E_CLASSNOTREG;
                                                         return HandOver(new FakeVoice(log), iid, out);
                                                     }),
      category_(CLSID_SpObjectTokenCategory,
                [log = log_](const IID& iid, void** out) { return HandOver(new FakeCategory(log), iid, out); })
{
    log_->voices = {Voice("Anna"), Voice("Bert"), Voice("Carl")};
}

}  // namespace parlo::test

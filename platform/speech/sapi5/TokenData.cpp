/*
 * Builds token objects in memory. Once its id is set, a TokenCategory calls its source for that id
 * on each EnumTokens, ranks the data with RankTokens, and wraps each entry in an ObjectToken. It
 * then hands them all to a TokenEnumerator, which holds the tokens and walks them with a cursor.
 * Each string a token returns is a fresh task-memory copy for the caller to free.
 */
#include "platform/speech/sapi5/TokenData.h"

#include "platform/speech/common/WideText.h"
#include "platform/speech/sapi5/TokenRanking.h"

namespace platform::speech {

namespace {

class ObjectToken final : public RefCounted<ISpObjectToken> {
public:
    explicit ObjectToken(TokenData data) : data_(std::move(data)) {}

    HRESULT GetStringValue(const WCHAR* valueName, WCHAR** value) override
    {
        if (value == nullptr)
            return E_POINTER;
        *value = nullptr;
        // A null or empty name asks for the default value, which is the description.
        if (valueName == nullptr || *valueName == 0)
            return Copy(data_.description, value);
        // Names are matched ignoring case, and the first match wins.
        for (const auto& [name, text] : data_.values)
            if (EqualsIgnoringCase(name, valueName))
                return Copy(text, value);
        return SPERR_NOT_FOUND;
    }

    HRESULT GetAttribute(const WCHAR* attributeName, WCHAR** value) override
    {
        // Unlike GetStringValue, a null attribute name is refused rather than read as the default.
        if (value == nullptr || attributeName == nullptr)
            return E_POINTER;
        *value = nullptr;
        for (const auto& [name, text] : data_.attributes)
            if (EqualsIgnoringCase(name, attributeName))
                return Copy(text, value);
        return SPERR_NOT_FOUND;
    }

    HRESULT GetId(WCHAR** id) override
    {
        if (id == nullptr)
            return E_POINTER;
        return Copy(data_.id, id);
    }

private:
    static HRESULT Copy(const std::u16string& text, WCHAR** out)
    {
        *out = TaskMemCopy(text);
        // A copy that TaskMemCopy could not make is reported as out of memory.
        return *out == nullptr ? E_OUTOFMEMORY : S_OK;
    }

    TokenData data_;
};

class TokenEnumerator final : public RefCounted<IEnumSpObjectTokens> {
public:
    explicit TokenEnumerator(std::vector<ISpObjectToken*> tokens) : tokens_(std::move(tokens)) {}
    // The enumerator owns the pointers it was built with and releases each one here, without
    // having added references of its own.
    ~TokenEnumerator() override
    {
        for (auto* t : tokens_)
            t->Release();
    }

    HRESULT Next(ULONG wanted, ISpObjectToken** tokens, ULONG* fetched) override
    {
        // One token may be fetched without a count; fetching more needs fetched to report how many
        // came.
        if (tokens == nullptr || (wanted > 1 && fetched == nullptr))
            return E_POINTER;
        ULONG given = 0;
        while (given < wanted && next_ < tokens_.size()) {
            tokens[given] = tokens_[next_++];
            // Each token handed out carries its own reference, which the caller releases.
            tokens[given]->AddRef();
            ++given;
        }
        if (fetched != nullptr)
            *fetched = given;
        // Fewer tokens than wanted gives S_FALSE: with 3 tokens and the cursor at 2, Next(2) hands
        // out one.
        return given == wanted ? S_OK : S_FALSE;
    }

    HRESULT Skip(ULONG count) override
    {
        const std::size_t left = tokens_.size() - next_;
        // Skipping stops at the end: with 2 tokens left, Skip(5) moves 2 and returns S_FALSE.
        next_ += std::min<std::size_t>(count, left);
        return count <= left ? S_OK : S_FALSE;
    }

    HRESULT Reset() override
    {
        next_ = 0;
        return S_OK;
    }

    HRESULT GetCount(ULONG* count) override
    {
        if (count == nullptr)
            return E_POINTER;
        *count = static_cast<ULONG>(tokens_.size());
        return S_OK;
    }

private:
    std::vector<ISpObjectToken*> tokens_;
    std::size_t next_ = 0;
};

class TokenCategory final : public RefCounted<ISpObjectTokenCategory> {
public:
    using Source = std::function<std::vector<TokenData>(const std::u16string&)>;
    explicit TokenCategory(Source source) : source_(std::move(source)) {}

    HRESULT SetId(const WCHAR* categoryId, BOOL) override
    {
        if (categoryId == nullptr)
            return E_POINTER;
        // An empty id leaves the category unset, so SetId may still be called afterwards.
        if (!id_.empty())
            return SPERR_UNINITIALIZED;  // the id is set once
        id_ = categoryId;
        return S_OK;
    }

    HRESULT EnumTokens(const WCHAR* required, const WCHAR* optional, IEnumSpObjectTokens** out) override
    {
        if (out == nullptr)
            return E_POINTER;
        *out = nullptr;
        if (id_.empty())
            return SPERR_UNINITIALIZED;
        // The source is asked anew on each call, so each enumeration reflects its current output.
        // Null attribute strings count as empty.
        auto ranked = RankTokens(source_(id_), required ? required : u"", optional ? optional : u"");
        std::vector<ISpObjectToken*> tokens;
        // The new tokens are stored without further references, so the enumerator's destructor is
        // what releases them.
        for (auto& data : ranked)
            tokens.push_back(CreateObjectToken(std::move(data)));
        *out = CreateTokenEnumerator(std::move(tokens));
        return S_OK;
    }

private:
    Source source_;
    std::u16string id_;
};

}  // namespace

ISpObjectToken* CreateObjectToken(TokenData data)
{
    return new ObjectToken(std::move(data));
}

IEnumSpObjectTokens* CreateTokenEnumerator(std::vector<ISpObjectToken*> tokens)
{
    return new TokenEnumerator(std::move(tokens));
}

ISpObjectTokenCategory* CreateTokenCategory(std::function<std::vector<TokenData>(const std::u16string&)> source)
{
    return new TokenCategory(std::move(source));
}

}  // namespace platform::speech

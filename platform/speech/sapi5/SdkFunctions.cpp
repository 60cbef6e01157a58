/*
 * Implements the free helpers of Speech API 5 on top of its interfaces. Token search creates a
 * token category object, sets its id and enumerates it, and the best token is the first one of
 * that enumeration. The interface language is read from the locale environment, and descriptions
 * are looked up by a hexadecimal language id. SPBindToFile checks its mode and wave format before
 * creating a wave file stream.
 */
#include "platform/speech/sapi5/SdkFunctions.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/speech/com/ClassRegistry.h"
#include "platform/speech/com/TaskMemory.h"
#include "platform/speech/common/WideText.h"
#include "platform/speech/sapi5/WaveFileStream.h"

namespace platform::speech {

namespace {

HRESULT OpenCategory(const WCHAR* categoryId, ISpObjectTokenCategory** category)
{
    HRESULT hr = CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL, IID_ISpObjectTokenCategory,
                                  reinterpret_cast<void**>(category));
    if (FAILED(hr))
        return hr;
    hr = (*category)->SetId(categoryId, 0);
    // A category whose id cannot be set is released and *category reset, so the caller never holds
    // a category without an id.
    if (FAILED(hr))
        SafeRelease(*category);
    return hr;
}

struct LanguageId {
    const char* code;
    LANGID primary;
};

// Primary language ids of the languages a locale setting may name.
constexpr LanguageId kLanguages[] = {
    {"ar", 0x01}, {"bg", 0x02}, {"ca", 0x03}, {"zh", 0x04}, {"cs", 0x05}, {"da", 0x06}, {"de", 0x07},
    {"el", 0x08}, {"en", 0x09}, {"es", 0x0a}, {"fi", 0x0b}, {"fr", 0x0c}, {"he", 0x0d}, {"hu", 0x0e},
    {"is", 0x0f}, {"it", 0x10}, {"ja", 0x11}, {"ko", 0x12}, {"nl", 0x13}, {"no", 0x14}, {"nb", 0x14},
    {"pl", 0x15}, {"pt", 0x16}, {"ro", 0x18}, {"ru", 0x19}, {"hr", 0x1a}, {"sk", 0x1b}, {"sv", 0x1d},
    {"tr", 0x1f}, {"uk", 0x22}, {"sl", 0x24}, {"et", 0x25}, {"lv", 0x26}, {"lt", 0x27}, {"vi", 0x2a},
};

constexpr LANGID kUsEnglish = 0x0409;

}  // namespace

HRESULT SpEnumTokens(const WCHAR* categoryId, const WCHAR* required, const WCHAR* optional,
                     IEnumSpObjectTokens** tokens)
{
    if (tokens == nullptr)
        return E_POINTER;
    *tokens = nullptr;
    ISpObjectTokenCategory* category = nullptr;
    HRESULT hr = OpenCategory(categoryId, &category);
    if (FAILED(hr))
        return hr;
    hr = category->EnumTokens(required, optional, tokens);
    // Only the category is released here; the enumerator goes back to the caller with its own
    // reference.
    category->Release();
    return hr;
}

HRESULT SpFindBestToken(const WCHAR* categoryId, const WCHAR* required, const WCHAR* optional, ISpObjectToken** token)
{
    if (token == nullptr)
        return E_POINTER;
    *token = nullptr;
    std::u16string ranking = optional != nullptr ? optional : u"";
    if (!ranking.empty())
        ranking += u";";
    // VendorPreferred ranks after any optional attributes the caller gave: "Gender=Female" becomes
    // "Gender=Female;VendorPreferred".
    ranking += u"VendorPreferred";

    IEnumSpObjectTokens* tokens = nullptr;
    HRESULT hr = SpEnumTokens(categoryId, required, ranking.c_str(), &tokens);
    if (FAILED(hr))
        return hr;
    // A null fetched pointer is allowed for a single token. S_FALSE (no token left) and any
    // failure are both reported as SPERR_NOT_FOUND, with *token null.
    hr = tokens->Next(1, token, nullptr);
    tokens->Release();
    if (hr != S_OK) {
        *token = nullptr;
        return SPERR_NOT_FOUND;
    }
    return S_OK;
}

LANGID SpGetUserDefaultUILanguage()
{
    // Checked in this order; a variable that is missing or empty is passed over.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == 0)
            continue;
        for (const auto& language : kLanguages) {
            const std::size_t n = std::strlen(language.code);
            // The code must be followed by the end, "_" or ".". LANG=de_DE.UTF-8 matches "de" and
            // gives 0x0407, while "C" matches nothing and so gives US English.
            if (std::strncmp(value, language.code, n) == 0 && (value[n] == 0 || value[n] == '_' || value[n] == '.'))
                return static_cast<LANGID>(0x0400 | language.primary);  // the language's primary sub-language
        }
        break;  // the first setting that is present decides
    }
    return kUsEnglish;
}

HRESULT SpGetDescription(ISpObjectToken* token, WCHAR** description, LANGID language)
{
    if (token == nullptr || description == nullptr)
        return E_POINTER;
    *description = nullptr;
    char name[8];
    // The value name is the language id in lower-case hexadecimal with no leading zeros: 0x0409 is
    // "409".
    std::snprintf(name, sizeof name, "%x", static_cast<unsigned>(language));
    const std::u16string valueName = ToWide(name);
    HRESULT hr = token->GetStringValue(valueName.c_str(), description);
    // Only an absent value falls back to the default description; any other failure is returned as
    // it is.
    if (hr == SPERR_NOT_FOUND)
        hr = token->GetStringValue(nullptr, description);
    return hr;
}

HRESULT SPBindToFile(const WCHAR* fileName, SPFILEMODE mode, ISpStream** stream, const GUID* formatId,
                     const WaveFormat* waveFormat, std::uint64_t)
{
    if (stream == nullptr || fileName == nullptr)
        return E_POINTER;
    *stream = nullptr;
    // Only creation of a wave file is offered: that is all a voice writes to.
    if (mode != SPFM_CREATE_ALWAYS && mode != SPFM_CREATE)
        return E_NOTIMPL;
    // The format must be given and must be a WaveFormatEx.
    if (formatId == nullptr || waveFormat == nullptr || !(*formatId == SPDFID_WaveFormatEx))
        return E_INVALIDARG;
    // Only PCM with at least one channel and a nonzero sample size is accepted.
    if (waveFormat->formatTag != WAVE_FORMAT_PCM || waveFormat->channels == 0 || waveFormat->bitsPerSample == 0)
        return SPERR_UNSUPPORTED_FORMAT;
    const std::string path = ToUtf8(fileName);
    if (path.empty())
        return E_INVALIDARG;
    // SPFM_CREATE refuses any file it can open for reading, while SPFM_CREATE_ALWAYS leaves an
    // existing file to CreateWaveFileStream. The event interest argument is not used.
    if (mode == SPFM_CREATE) {
        if (std::FILE* existing = std::fopen(path.c_str(), "rb")) {
            std::fclose(existing);
            return E_ACCESSDENIED;
        }
    }
    *stream = CreateWaveFileStream(path, *waveFormat);
    // A stream that cannot be created reports E_ACCESSDENIED, with *stream null.
    return *stream == nullptr ? E_ACCESSDENIED : S_OK;
}

}  // namespace platform::speech

// The Speech API 5 interfaces and constants that callers of this layer use.
#pragma once
#include <cstdint>

#include "platform/speech/com/ClassIds.h"
#include "platform/speech/com/CodePage.h"
#include "platform/speech/com/Unknown.h"
#include "platform/speech/common/WaveFormat.h"

namespace platform::speech {

using LANGID = std::uint16_t;

// Speak flags.
inline constexpr DWORD SPF_DEFAULT = 0;
inline constexpr DWORD SPF_ASYNC = 1;
inline constexpr DWORD SPF_PURGEBEFORESPEAK = 2;
inline constexpr DWORD SPF_IS_FILENAME = 4;
inline constexpr DWORD SPF_IS_XML = 8;
inline constexpr DWORD SPF_IS_NOT_XML = 16;

enum SPFILEMODE { SPFM_OPEN_READONLY = 0, SPFM_OPEN_READWRITE = 1, SPFM_CREATE = 2, SPFM_CREATE_ALWAYS = 3 };

inline constexpr std::uint64_t SPFEI_ALL_EVENTS = 0xEFFFFFFFFFFFFFFFull;

inline constexpr HRESULT SPERR_NOT_FOUND = MakeFailure(0x8004503Au);
inline constexpr HRESULT SPERR_UNSUPPORTED_FORMAT = MakeFailure(0x80045001u);
inline constexpr HRESULT SPERR_UNINITIALIZED = MakeFailure(0x80045040u);

// The voice token category.
inline constexpr const WCHAR* SPCAT_VOICES = u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices";

class ISpObjectToken : public IUnknown {
public:
    // Reads a string value of the token: a null or empty name is its default value
    // (the default description); *value is task memory. SPERR_NOT_FOUND when absent.
    virtual HRESULT GetStringValue(const WCHAR* valueName, WCHAR** value) = 0;
    // Reads one of the token's attributes (Name, Vendor, Language, Gender, ...).
    virtual HRESULT GetAttribute(const WCHAR* attributeName, WCHAR** value) = 0;
    virtual HRESULT GetId(WCHAR** id) = 0;
};

class IEnumSpObjectTokens : public IUnknown {
public:
    virtual HRESULT Next(ULONG wanted, ISpObjectToken** tokens, ULONG* fetched) = 0;
    virtual HRESULT Skip(ULONG count) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT GetCount(ULONG* count) = 0;
};

class ISpObjectTokenCategory : public IUnknown {
public:
    virtual HRESULT SetId(const WCHAR* categoryId, BOOL createIfMissing) = 0;
    // Tokens that bear every required attribute, best match of the optional ones first.
    virtual HRESULT EnumTokens(const WCHAR* required, const WCHAR* optional, IEnumSpObjectTokens** tokens) = 0;
};

class ISpStreamFormat : public IUnknown {
public:
    // *waveFormat is task memory that the caller frees.
    virtual HRESULT GetFormat(GUID* formatId, WaveFormat** waveFormat) = 0;
};

class ISpStream : public ISpStreamFormat {
public:
    virtual HRESULT Write(const void* data, ULONG bytes, ULONG* written) = 0;
    virtual HRESULT Close() = 0;
};

class ISpVoice : public IUnknown {
public:
    virtual HRESULT SetVoice(ISpObjectToken* token) = 0;
    virtual HRESULT GetVoice(ISpObjectToken** token) = 0;
    virtual HRESULT SetRate(long rate) = 0;      // -10 .. 10
    virtual HRESULT SetVolume(WORD volume) = 0;  // 0 .. 100
    virtual HRESULT GetOutputStream(ISpStreamFormat** stream) = 0;
    virtual HRESULT SetOutput(IUnknown* output, BOOL allowFormatChanges) = 0;
    virtual HRESULT Speak(const WCHAR* text, DWORD flags, ULONG* streamNumber) = 0;
};

// The identifiers these interfaces are asked for by.
template <>
struct InterfaceId<ISpObjectToken> {
    static constexpr const IID& value = IID_ISpObjectToken;
};
template <>
struct InterfaceId<IEnumSpObjectTokens> {
    static constexpr const IID& value = IID_IEnumSpObjectTokens;
};
template <>
struct InterfaceId<ISpObjectTokenCategory> {
    static constexpr const IID& value = IID_ISpObjectTokenCategory;
};
template <>
struct InterfaceId<ISpStreamFormat> {
    static constexpr const IID& value = IID_ISpStreamFormat;
};
template <>
struct InterfaceId<ISpStream> {
    static constexpr const IID& value = IID_ISpStream;
    using Base = ISpStreamFormat;
};
template <>
struct InterfaceId<ISpVoice> {
    static constexpr const IID& value = IID_ISpVoice;
};

}  // namespace platform::speech

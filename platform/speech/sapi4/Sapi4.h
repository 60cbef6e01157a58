// The Speech API 4 interfaces, records and constants that callers of this layer use
// (the ANSI forms).
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/speech/com/ClassIds.h"
#include "platform/speech/com/CodePage.h"
#include "platform/speech/com/Unknown.h"

namespace platform::speech {

using QWORD = std::uint64_t;
using LANGID4 = std::uint16_t;

inline constexpr std::size_t TTSI_NAMELEN = 262;

struct LANGUAGEA {
    LANGID4 languageId;
    char szDialect[TTSI_NAMELEN];
};

// Description of one text-to-speech mode.
struct TTSMODEINFOA {
    GUID gEngineID;
    char szMfgName[TTSI_NAMELEN];
    char szProductName[TTSI_NAMELEN];
    GUID gModeID;
    char szModeName[TTSI_NAMELEN];
    LANGUAGEA language;
    char szSpeaker[TTSI_NAMELEN];
    char szStyle[TTSI_NAMELEN];
    WORD wGender;
    WORD wAge;
    DWORD dwFeatures;
    DWORD dwInterfaces;
    DWORD dwEngineFeatures;
};

struct TTSMODERANKA;  // ranking of the search fields; this layer's finder takes none

inline constexpr WORD GENDER_NEUTRAL = 0;
inline constexpr WORD GENDER_FEMALE = 1;
inline constexpr WORD GENDER_MALE = 2;

enum VOICECHARSET { CHARSET_TEXT = 0, CHARSET_IPAPHONETIC = 1, CHARSET_ENGINEPHONETIC = 2 };
inline constexpr DWORD TTSDATAFLAG_TAGGED = 1;

struct SDATA {
    void* pData;
    DWORD dwSize;
};

inline constexpr HRESULT TTSERR_INVALIDCHAR = MakeFailure(0x80040204u);
inline constexpr HRESULT TTSERR_NOTENGINE = MakeFailure(0x80040206u);
inline constexpr HRESULT TTSERR_WAVEFORMATNOTSUPPORTED = MakeFailure(0x80040201u);

// The mouth shape of a Visual notification; this layer sends none.
struct TTSMOUTH;

class ITTSNotifySinkA {
public:
    virtual HRESULT QueryInterface(const IID& iid, void** out) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
    virtual HRESULT AttribChanged(DWORD attribute) = 0;
    virtual HRESULT AudioStart(QWORD timeStamp) = 0;
    virtual HRESULT AudioStop(QWORD timeStamp) = 0;
    virtual HRESULT Visual(QWORD timeStamp, char ipaPhoneme, char enginePhoneme, DWORD hints, TTSMOUTH* mouth) = 0;

protected:
    ~ITTSNotifySinkA() = default;
};

class ITTSEnumA : public IUnknown {
public:
    // S_OK while records are given, S_FALSE at the end.
    virtual HRESULT Next(ULONG wanted, TTSMODEINFOA* records, ULONG* fetched) = 0;
    virtual HRESULT Skip(ULONG count) = 0;
    virtual HRESULT Reset() = 0;
};

class ITTSCentralA;

class ITTSFindA : public IUnknown {
public:
    virtual HRESULT Find(const TTSMODEINFOA* wanted, const TTSMODERANKA* ranking, TTSMODEINFOA* found) = 0;
    virtual HRESULT Select(GUID modeId, ITTSCentralA** central, IUnknown* audio) = 0;
};

class ITTSCentralA : public IUnknown {
public:
    // The engine calls the sink's AudioStart and AudioStop through the registering
    // thread's message queue (see message_queue.h).
    virtual HRESULT Register(void* notifyInterface, GUID notifyIid, DWORD* key) = 0;
    virtual HRESULT UnRegister(DWORD key) = 0;
    virtual HRESULT TextData(VOICECHARSET charset, DWORD flags, SDATA text, void* bufferNotify,
                             GUID bufferNotifyIid) = 0;
};

class ITTSAttributesA : public IUnknown {
public:
    virtual HRESULT PitchGet(WORD* pitch) = 0;
    virtual HRESULT PitchSet(WORD pitch) = 0;
    virtual HRESULT SpeedGet(DWORD* speed) = 0;
    virtual HRESULT SpeedSet(DWORD speed) = 0;
    virtual HRESULT VolumeGet(DWORD* volume) = 0;
    virtual HRESULT VolumeSet(DWORD volume) = 0;
};

class IAudioFile : public IUnknown {
public:
    virtual HRESULT Set(const WCHAR* fileName, DWORD type) = 0;
    virtual HRESULT Get(WCHAR* fileName, DWORD size) = 0;
    virtual HRESULT Flush() = 0;
    virtual HRESULT RealTimeSet(WORD realTime) = 0;
    virtual HRESULT RealTimeGet(WORD* realTime) = 0;
};

// How an engine hands its audio to an audio destination of this layer.
class IAudioSampleSink : public IUnknown {
public:
    virtual HRESULT SetSampleFormat(DWORD samplesPerSec) = 0;  // mono, 16 bits
    virtual HRESULT WriteSamples(const std::int16_t* samples, ULONG count) = 0;
};

// The identifiers these interfaces are asked for by.
template <>
struct InterfaceId<ITTSEnumA> {
    static constexpr const IID& value = IID_ITTSEnumA;
};
template <>
struct InterfaceId<ITTSFindA> {
    static constexpr const IID& value = IID_ITTSFindA;
};
template <>
struct InterfaceId<ITTSCentralA> {
    static constexpr const IID& value = IID_ITTSCentralA;
};
template <>
struct InterfaceId<ITTSAttributesA> {
    static constexpr const IID& value = IID_ITTSAttributesA;
};
template <>
struct InterfaceId<IAudioFile> {
    static constexpr const IID& value = IID_IAudioFile;
};
template <>
struct InterfaceId<IAudioSampleSink> {
    static constexpr const IID& value = IID_IAudioSampleSink;
};

}  // namespace platform::speech

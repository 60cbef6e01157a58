// Class and interface identifiers of the speech layer (values of our own).
#pragma once
#include "platform/speech/com/Guid.h"
#include "platform/speech/com/Unknown.h"

namespace platform::speech {

// These class identifiers are matched by value against the registrations in CoCreateInstance.
// RegisterInstalledEngines maps these four to the espeak voice, its category, the Flite mode
// enumerator and the audio file destination.
extern const GUID CLSID_SpVoice;
extern const GUID CLSID_SpObjectTokenCategory;
extern const GUID CLSID_TTSEnumerator;
extern const GUID CLSID_AudioDestFile;
// Interface identifiers: a factory receives the asked one and answers through *out.
extern const GUID IID_ISpVoice;
extern const GUID IID_ISpStreamFormat;
extern const GUID IID_ISpStream;
extern const GUID IID_ISpObjectToken;
extern const GUID IID_IEnumSpObjectTokens;
extern const GUID IID_ISpObjectTokenCategory;
extern const GUID SPDFID_WaveFormatEx;
extern const GUID IID_ITTSFindA;
extern const GUID IID_ITTSEnumA;
extern const GUID IID_ITTSCentralA;
extern const GUID IID_ITTSAttributesA;
extern const GUID IID_IAudioFile;
extern const GUID IID_ITTSNotifySinkA;
extern const GUID IID_ITTSBufNotifySink;
extern const GUID IID_IAudioSampleSink;

}  // namespace platform::speech

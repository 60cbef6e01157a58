// The engines this layer carries, registered before the first object is created.
#include "platform/speech/com/ClassIds.h"
#include "platform/speech/com/ClassRegistry.h"
#include "platform/speech/sapi4/AudioDestFile.h"
#include "platform/speech/sapi4/FliteEngine.h"
#include "platform/speech/sapi5/EspeakVoice.h"

namespace platform::speech {

void RegisterInstalledEngines()
{
    RegisterClassFactory(CLSID_SpVoice, &CreateEspeakVoice);
    RegisterClassFactory(CLSID_SpObjectTokenCategory, &CreateEspeakVoiceCategory);
    RegisterClassFactory(CLSID_TTSEnumerator, &CreateFliteModeEnumerator);
    RegisterClassFactory(CLSID_AudioDestFile, &CreateAudioDestFile);
}

}  // namespace platform::speech

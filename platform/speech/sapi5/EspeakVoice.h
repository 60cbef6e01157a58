// The voice object and the voice token category over espeak-ng. Both report the
// class as not registered when espeak-ng is hidden from the layer or missing.
#pragma once
#include "platform/speech/sapi5/Sapi5.h"

namespace platform::speech {

// The format every espeak-ng voice renders in.
WaveFormat EspeakOutputFormat();

HRESULT CreateEspeakVoice(const IID& iid, void** out);
HRESULT CreateEspeakVoiceCategory(const IID& iid, void** out);

// Maps a voice rate of -10 .. 10 (each step a factor of the tenth root of 3) to words per minute.
int EspeakWordsPerMinute(int rate);

}  // namespace platform::speech

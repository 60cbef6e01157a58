#pragma once
// Everything one translation works on, passed through every step of it: the
// reader's window, the word being read and where the phonemes go. Nothing is
// kept between translations, so any number of them may run at once.
#include "Parlo/translator/TextReader.h"
#include "Parlo/translator/WordBuffer.h"

namespace parlo {

// Receives one phoneme code (zero-terminated, valid only during the call)
// and the number of its sample, once per code in speaking order.
using PhonemeCallback = void (*)(void* context, const char* code, int sample);

struct Translation {
    Translation(PhonemeCallback callback, void* context) : callback(callback), context(context) {}
    void Play(const char* code, int sample) const
    {
        if (callback)
            callback(context, code, sample);
    }

    PhonemeCallback callback;
    void* context;
    TextReader reader;
    WordBuffer word;
};

}  // namespace parlo

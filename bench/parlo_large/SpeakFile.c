/* Speaks a text file into a wave file through one export of libParlo.so,
 * loaded with dlopen as its users load it; the exit status is the export's
 * result (0 when it gave 1). Run under /usr/bin/time for peak memory.
 *   parlo_speak_file LIBRARY EXPORT TEXT-FILE WAVE-FILE [VOICE]
 * EXPORT: SAPI4_SpeakToWave, SAPI5_SpeakToWave, SpeakToWaveSomehow or SAPII_SpeakToWave. */
#include "Parlo/include/parlo.h"

#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static char* ReadAll(const char* path)
{
    FILE* in = fopen(path, "rb");
    if (!in)
        return NULL;
    fseek(in, 0, SEEK_END);
    const long size = ftell(in);
    fseek(in, 0, SEEK_SET);
    char* text = malloc((size_t)size + 1);
    if (text && fread(text, 1, (size_t)size, in) != (size_t)size) {
        free(text);
        text = NULL;
    }
    if (text)
        text[size] = 0;
    fclose(in);
    return text;
}

int main(int argc, char** argv)
{
    if (argc < 5) {
        fprintf(stderr, "usage: %s LIBRARY EXPORT TEXT-FILE WAVE-FILE [VOICE]\n", argv[0]);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    char* text = ReadAll(argv[3]);
    if (!library || !text) {
        fprintf(stderr, "cannot load %s or read %s\n", argv[1], argv[3]);
        return 2;
    }
    const char* voice = argc > 5 ? argv[5] : "";
    int spoken = 0;
    if (strcmp(argv[2], "SAPII_SpeakToWave") == 0) {
        __typeof__(SAPII_SpeakToWave)* speak = (__typeof__(SAPII_SpeakToWave)*)dlsym(library, argv[2]);
        spoken = speak && speak(argv[4], text);
    } else {
        __typeof__(SpeakToWaveSomehow)* speak = (__typeof__(SpeakToWaveSomehow)*)dlsym(library, argv[2]);
        spoken = speak && speak(argv[4], text, voice, 50, 100, 50);
    }
    free(text);
    return spoken ? 0 : 1;
}

/* An outside program using libParlo.so the way a user of the library would:
 * load it at run time, look the export up by name and speak into a file.
 *   parlo_dlopen_client LIBRARY SCRATCH-FOLDER */
#include "parlo.h"

#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int failures = 0;

/* Reports a failed condition and counts it instead of stopping, so every later check still runs
   and the exit status comes from the count. */
static void Check(int condition, const char* what)
{
    if (!condition) {
        fprintf(stderr, "FAILED: %s\n", what);
        ++failures;
    }
}

static unsigned long Read32(const unsigned char* at)
{
    /* Reads a little-endian 32-bit value. The last byte is widened to unsigned long before the
       24-bit shift, because shifting it as an int could overflow a signed int for bytes of 0x80
       and above. */
    return at[0] | at[1] << 8 | at[2] << 16 | (unsigned long)at[3] << 24;
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s LIBRARY SCRATCH-FOLDER\n", argv[0]);
        return 2;
    }
    /* RTLD_NOW resolves every symbol at load time, so a missing dependency fails here. RTLD_LOCAL
       keeps the library's symbols out of the global scope, so lookups go only through this handle. */
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        fprintf(stderr, "dlopen: %s\n", dlerror());
        return 1;
    }

    /* Typed by the header's declaration, without linking against the library. */
    __typeof__(SAPII_SpeakToWave)* speak = (__typeof__(SAPII_SpeakToWave)*)dlsym(library, "SAPII_SpeakToWave");
    Check(speak != NULL, "SAPII_SpeakToWave is exported");
    /* Internals stay hidden. */
    Check(dlsym(library, "_ZN5parlo16SynthSpeakToWaveEPKcS1_") == NULL, "the engine is not exported");
    Check(dlsym(library, "_ZN5parlo13WaveResourcesE") == NULL, "the sample table is not exported");
    /* Without the speak export nothing further can run, so the remaining checks are skipped. */
    if (!speak)
        return 1;

    char path[4096];
    snprintf(path, sizeof path, "%s/dlopen-client.wav", argv[2]);
    Check(speak(path, "Hello, world. It costs $2.50 on the 3rd of May.") == 1, "speaking succeeds");

    FILE* file = fopen(path, "rb");
    Check(file != NULL, "the wave file exists");
    if (file) {
        /* The buffer is static, so its 4 MiB are not on the stack. */
        static unsigned char bytes[1 << 22];
        size_t size = fread(bytes, 1, sizeof bytes, file);
        fclose(file);
        Check(size > 44 + 22050, "the file holds more than half a second of sound");
        Check(memcmp(bytes, "RIFF", 4) == 0 && memcmp(bytes + 8, "WAVEfmt ", 8) == 0, "RIFF WAVE header");
        /* The offsets follow the 44-byte canonical header: 4 holds the RIFF size, 24 the sample
           rate and 40 the data size. A 100044-byte file must state 100036 at offset 4 and 100000
           at offset 40. */
        Check(Read32(bytes + 4) == size - 8, "RIFF size is the file size less 8");
        Check(Read32(bytes + 40) == size - 44, "data size is the file size less the header");
        Check(Read32(bytes + 24) == 22050, "22050 samples per second");
    }
    remove(path);

    Check(speak(argv[2], "a folder is refused") == 0, "a folder is refused");

    /* The speech-API exports: each speaks through some engine and the lists are filled. */
    typedef __typeof__(SpeakToWaveSomehow) SpeakExport;
    const char* speakNames[] = {"SpeakToWaveSomehow", "SAPI5_SpeakToWave", "SAPI4_SpeakToWave"};
    for (int i = 0; i < 3; ++i) {
        SpeakExport* export = (SpeakExport*)dlsym(library, speakNames[i]);
        Check(export != NULL, speakNames[i]);
        if (!export)
            continue;
        snprintf(path, sizeof path, "%s/dlopen-client-%d.wav", argv[2], i);
        /* Each export writes to its own numbered file, with an empty voice and 50 for each of the
           three numbers. */
        Check(export(path, "Hello from the outside.", "", 50, 50, 50) == 1, speakNames[i]);
        FILE* spoken = fopen(path, "rb");
        unsigned char header[44];
        Check(spoken && fread(header, 1, 44, spoken) == 44 && memcmp(header, "RIFF", 4) == 0 && Read32(header + 40) > 0,
              "a speech-API export wrote a wave file with sound");
        if (spoken)
            fclose(spoken);
        remove(path);
    }
    typedef __typeof__(SAPI5_GetVoices) ListExport;
    const char* listNames[] = {"SAPI5_GetVoices", "SAPI4_GetVoices"};
    for (int i = 0; i < 2; ++i) {
        ListExport* export = (ListExport*)dlsym(library, listNames[i]);
        Check(export != NULL, listNames[i]);
        char** names = NULL;
        int count = 0;
        /* The && chain stops at the first false operand, so a missing export is never called and
           names[0] is read only once count is known to be positive. */
        Check(export && export(&names, &count) == 1 && count > 0 && names[0] && names[0][0], listNames[i]);
    }

    dlclose(library);
    if (failures == 0)
        printf("libParlo.so served the outside program\n");
    return failures == 0 ? 0 : 1;
}

/* A program outside the tree, built against an installed Parlo: it links the
 * library, speaks with the built-in engine and checks the wave file's header,
 * then speaks through the Speech API 4 path (flite, in the engine host beside
 * the library) into OUTPUT.wav.sapi4.wav and prints that file's sample rate.
 *   parlo_consumer OUTPUT.wav */
#include <parlo.h>

#include <stdio.h>
#include <string.h>

static int IsWave(const char* path, unsigned* sampleRate)
{
    FILE* file = fopen(path, "rb");
    unsigned char header[44];
    size_t got = file ? fread(header, 1, sizeof header, file) : 0;
    if (file)
        fclose(file);
    if (got != sizeof header || memcmp(header, "RIFF", 4) != 0 || memcmp(header + 8, "WAVEfmt ", 8) != 0)
        return 0;
    *sampleRate = header[24] | header[25] << 8 | header[26] << 16 | (unsigned)header[27] << 24;
    return 1;
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s OUTPUT.wav\n", argv[0]);
        return 2;
    }
    if (SAPII_SpeakToWave(argv[1], "Hello from an installed Parlo.") != 1) {
        fprintf(stderr, "SAPII_SpeakToWave failed\n");
        return 1;
    }
    unsigned rate = 0;
    if (!IsWave(argv[1], &rate)) {
        fprintf(stderr, "%s is not a RIFF wave file\n", argv[1]);
        return 1;
    }
    char sapi4[4096];
    snprintf(sapi4, sizeof sapi4, "%s.sapi4.wav", argv[1]);
    if (SAPI4_SpeakToWave(sapi4, "Hello from an installed Parlo.", "slt", 50, 50, 50) != 1 || !IsWave(sapi4, &rate)) {
        fprintf(stderr, "SAPI4_SpeakToWave wrote no wave file\n");
        return 1;
    }
    printf("parlo_consumer: Speech API 4 sample rate %u\n", rate);
    printf("parlo_consumer: wrote %s\n", argv[1]);
    return 0;
}

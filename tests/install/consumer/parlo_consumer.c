/* A program outside the tree, built against an installed Parlo: it links the
 * library, speaks with the built-in engine and checks the wave file's header.
 *   parlo_consumer OUTPUT.wav */
#include <parlo.h>

#include <stdio.h>
#include <string.h>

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
    FILE* file = fopen(argv[1], "rb");
    unsigned char header[44];
    size_t got = file ? fread(header, 1, sizeof header, file) : 0;
    if (file)
        fclose(file);
    if (got != sizeof header || memcmp(header, "RIFF", 4) != 0 || memcmp(header + 8, "WAVEfmt ", 8) != 0) {
        fprintf(stderr, "%s is not a RIFF wave file\n", argv[1]);
        return 1;
    }
    printf("parlo_consumer: wrote %s\n", argv[1]);
    return 0;
}

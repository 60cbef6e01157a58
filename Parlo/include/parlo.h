/* Parlo: renders English text into RIFF wave files.
 * Every function returns 1 for success and 0 for failure. Calls must not
 * overlap: the library keeps its engine state in process-wide variables. */
#ifndef PARLO_H
#define PARLO_H

#ifdef __cplusplus
extern "C" {
#endif

#if defined(PARLO_BUILDING_LIBRARY)
#define PARLO_API __attribute__((visibility("default")))
#else
#define PARLO_API
#endif

/* Speaks text with the built-in engine (recorded phoneme samples) into a new
 * wave file at wavPath: PCM, one channel, 22050 Hz, 16 bits. */
PARLO_API int SAPII_SpeakToWave(const char* wavPath, const char* text);

#ifdef __cplusplus
}
#endif

#endif /* PARLO_H */

/* Parlo: renders English text into RIFF wave files.
 * Every function returns 1 for success and 0 for failure. Every function may
 * be called from any thread at any time; calls that need the same speech
 * engine take turns inside the library. */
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

/* The exports in the order of the library's export table (ordinals 1 to 6).
 * rate, volume and pitch are percentages, 50 the middle, passed on unclamped.
 * The speak-to-wave functions try Speech API 5, then Speech API 4, then the
 * built-in engine (SAPI4_SpeakToWave starts with Speech API 4, SAPI5_SpeakToWave
 * tries Speech API 5 once before the chain) and give 1 when one of them wrote
 * the file. The list functions store a new array of *count new names in *list,
 * all the caller's; they give 0 and leave *list alone when the API is missing. */
PARLO_API int SAPI4_GetVoices(char*** list, int* count);
PARLO_API int SAPI4_SpeakToWave(const char* wavPath, const char* text, const char* voice, double rate, double volume,
                                double pitch);
PARLO_API int SAPI5_GetVoices(char*** list, int* count);
PARLO_API int SAPI5_SpeakToWave(const char* wavPath, const char* text, const char* voice, double rate, double volume,
                                double pitch);

/* Speaks text with the built-in engine (recorded phoneme samples) into a new
 * wave file at wavPath: PCM, one channel, 22050 Hz, 16 bits. */
PARLO_API int SAPII_SpeakToWave(const char* wavPath, const char* text);

/* Speaks text with the first engine that works (see above). */
PARLO_API int SpeakToWaveSomehow(const char* wavPath, const char* text, const char* voice, double rate, double volume,
                                 double pitch);

#ifdef __cplusplus
}
#endif

#endif /* PARLO_H */

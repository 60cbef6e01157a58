// The requests the engine host serves, shared by its callers (EspeakLibrary,
// FliteLibrary) and the host program. A request begins with the engine's name
// and the operation's; the fields that follow are the operation's.
#pragma once

namespace platform::speech::request {

inline constexpr const char* kEspeak = "espeak";
inline constexpr const char* kFlite = "flite";

// espeak: answers the sample rate and the voices (name, identifier, language, gender).
// flite: answers the installed voices (name, female).
inline constexpr const char* kDescribe = "describe";
// flite, with a voice name: answers its sample rate and mean pitch.
inline constexpr const char* kVoice = "voice";
// espeak: voice, words per minute, volume, pitch, text.
// flite: voice, duration stretch, pitch in Hz, gain, text.
// Answers audio frames as the engine makes them.
inline constexpr const char* kSpeak = "speak";

}  // namespace platform::speech::request

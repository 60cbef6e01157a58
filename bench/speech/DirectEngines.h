// The engines without our layer: their programs, and their libraries called the
// plain way (loaded with dlopen, as the layer does, so the comparison is fair).
#pragma once
#include <string>
#include <vector>

namespace platform::speech::bench {

// Runs a program with its arguments (no shell) and waits; true when it exited with 0.
bool RunProgram(const std::vector<std::string>& arguments);

// Synthesises with the library and writes a RIFF file; false when it is not there.
bool EspeakLibraryToFile(const std::string& path, const std::string& text);
bool FliteLibraryToFile(const std::string& path, const std::string& text, const std::string& voice);

// Seconds of audio in a 16-bit mono RIFF file; 0 when it cannot be read.
double AudioSeconds(const std::string& path);

}  // namespace platform::speech::bench

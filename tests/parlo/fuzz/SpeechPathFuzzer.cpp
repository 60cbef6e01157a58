// libFuzzer target for one speech path (PARLO_FUZZ_EXPORT: SAPI5_SpeakToWave or
// SAPI4_SpeakToWave): any byte string is a text the export speaks into a wave
// file through the real engines. Whatever an engine does with the text (crash,
// abort, overrun, hang), the caller must live and the chain must end in a whole
// wave file: the built-in engine always writes one to a writable path.
#include "Parlo/include/parlo.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

const std::string& WavePath()
{
    static const std::string path = "/tmp/parlo-fuzz-" + std::to_string(getpid()) + ".wav";
    return path;
}

bool IsWave(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    char header[12] = {};
    in.read(header, sizeof header);
    return in && std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(header + 8, "WAVE", 4) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A heap copy with its zero right after the input, so a read past the end is caught.
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (PARLO_FUZZ_EXPORT(WavePath().c_str(), text.c_str(), "", 50, 50, 50) != 1 || !IsWave(WavePath()))
        std::abort();
    return 0;
}

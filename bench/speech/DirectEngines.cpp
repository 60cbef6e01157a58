/*
 * Produces the comparison audio without the library's layer. RunProgram spawns an engine's
 * command-line program. EspeakLibraryToFile and FliteLibraryToFile call the engines' libraries,
 * and WriteRiff stores the samples as a 16-bit mono PCM file. AudioSeconds reads the length back
 * from such a header. Each library, its function pointers and its voice are resolved once per
 * process in static locals. espeak's samples pass through the shared g_samples vector, which is
 * filled by the Collect callback.
 */
#include "bench/speech/DirectEngines.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <espeak-ng/speak_lib.h>
#include <flite/flite.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <fstream>

extern char** environ;

namespace platform::speech::bench {

namespace {

// Filled by Collect during a synchronous espeak_Synth, and cleared before each synthesis.
std::vector<short> g_samples;

// A null sample pointer carries no audio and is skipped. Returning 0 lets synthesis continue.
int Collect(short* samples, int count, espeak_EVENT*)
{
    if (samples != nullptr)
        g_samples.insert(g_samples.end(), samples, samples + count);
    return 0;
}

void Put32(std::ofstream& out, unsigned v)
{
    out.write(reinterpret_cast<const char*>(&v), 4);
}
void Put16(std::ofstream& out, unsigned short v)
{
    out.write(reinterpret_cast<const char*>(&v), 2);
}

bool WriteRiff(const std::string& path, const short* samples, std::size_t count, unsigned rate)
{
    std::ofstream out(path, std::ios::binary);
    // Two bytes per 16-bit sample. The RIFF size below is the 36 header bytes after the size
    // field, plus the data.
    const unsigned data = static_cast<unsigned>(count * 2);
    out.write("RIFF", 4);
    Put32(out, 36 + data);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, rate);
    // Byte rate and block align for one channel of 2-byte samples. For example, 22050 Hz gives
    // 44100 bytes per second.
    Put32(out, rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, data);
    out.write(reinterpret_cast<const char*>(samples), data);
    // False if any write failed.
    return static_cast<bool>(out);
}

}  // namespace

bool RunProgram(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const auto& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    // posix_spawnp needs a null-terminated argv. The pointers stay valid while `arguments` is
    // alive.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output and error go to /dev/null, so the engine's output does not mix with the
    // benchmark report.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    waitpid(child, &status, 0);
    // A non-zero exit, or an end by signal, counts as failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool EspeakLibraryToFile(const std::string& path, const std::string& text)
{
    static auto* lib = dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr)
        return false;
    static auto init = reinterpret_cast<decltype(&espeak_Initialize)>(dlsym(lib, "espeak_Initialize"));
    static auto callback = reinterpret_cast<decltype(&espeak_SetSynthCallback)>(dlsym(lib, "espeak_SetSynthCallback"));
    static auto synth = reinterpret_cast<decltype(&espeak_Synth)>(dlsym(lib, "espeak_Synth"));
    static auto sync = reinterpret_cast<decltype(&espeak_Synchronize)>(dlsym(lib, "espeak_Synchronize"));
    static auto voice = reinterpret_cast<decltype(&espeak_SetVoiceByName)>(dlsym(lib, "espeak_SetVoiceByName"));
    // Initialization and the callback are set up only on the first call. espeak_Initialize's
    // result is used as the sample rate of the file.
    static const int rate = [] {
        const int r = init(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        callback(&Collect);
        return r;
    }();
    voice("English (America)");
    g_samples.clear();
    // The length includes the terminating null. In synchronous mode, the samples reach Collect
    // before sync returns.
    synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    sync();
    return WriteRiff(path, g_samples.data(), g_samples.size(), static_cast<unsigned>(rate));
}

bool FliteLibraryToFile(const std::string& path, const std::string& text, const std::string& voiceName)
{
    // RTLD_GLOBAL makes flite's symbols visible to libraries loaded after it, such as the voice
    // library below.
    static auto* lib = dlopen("libflite.so.1", RTLD_NOW | RTLD_GLOBAL);
    if (lib == nullptr)
        return false;
    static auto init = reinterpret_cast<decltype(&flite_init)>(dlsym(lib, "flite_init"));
    static auto toWave = reinterpret_cast<decltype(&flite_text_to_wave)>(dlsym(lib, "flite_text_to_wave"));
    static auto deleteWave = reinterpret_cast<decltype(&delete_wave)>(dlsym(lib, "delete_wave"));
    // The voice is loaded on the first call only, by that call's name. Later calls keep that voice
    // whatever name they pass.
    static cst_voice* voice = [&] {
        init();
        void* v = dlopen(("libflite_cmu_us_" + voiceName + ".so.1").c_str(), RTLD_NOW | RTLD_LOCAL);
        auto reg = reinterpret_cast<cst_voice* (*)(const char*)>(dlsym(v, ("register_cmu_us_" + voiceName).c_str()));
        return reg(nullptr);
    }();
    cst_wave* wave = toWave(text.c_str(), voice);
    if (wave == nullptr)
        return false;
    const bool ok = WriteRiff(path, wave->samples, static_cast<std::size_t>(wave->num_samples),
                              static_cast<unsigned>(wave->sample_rate));
    // The wave is freed only after its samples have been written.
    deleteWave(wave);
    return ok;
}

double AudioSeconds(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    unsigned char header[44];
    if (!in.read(reinterpret_cast<char*>(header), 44))
        return 0;
    // Assembles a little-endian 32-bit field from the header bytes.
    auto u32 = [&](int at) {
        return static_cast<unsigned>(header[at] | header[at + 1] << 8 | header[at + 2] << 16 | header[at + 3] << 24);
    };
    const unsigned rate = u32(24), data = u32(40);
    // 16-bit mono is assumed: data bytes / 2 / rate. For example, 441 000 bytes at 22050 Hz gives
    // 10 s. A zero rate gives 0.
    return rate == 0 ? 0 : data / 2.0 / rate;
}

}  // namespace platform::speech::bench

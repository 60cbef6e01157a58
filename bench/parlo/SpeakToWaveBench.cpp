// The built-in engine speaking a long English text into a wave file.
// Reports seconds of audio per CPU second ("audio_s_per_cpu_s").
//   PARLO_BENCH_TEXT   the text file (default: the GPL, first 16 KiB)
//   PARLO_BENCH_OUTPUT the wave file to write (default: in TMPDIR)
#include "Parlo/synth/SynthSpeakToWave.h"
#include "Parlo/wave/WaveWriter.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>

namespace parlo::bench {

namespace {

// Longer texts are cut to 16 KiB, so runs with different text files speak at most the same amount.
constexpr std::size_t TextBytes = 16 * 1024;

std::string Setting(const char* name, const std::string& fallback)
{
    const char* value = std::getenv(name);
    // An unset or empty variable both give the fallback.
    return value && *value ? value : fallback;
}

std::string LoadText()
{
    // If the file is missing, the text is empty and the benchmark reports an error instead of
    // running.
    std::ifstream in(Setting("PARLO_BENCH_TEXT", "/usr/share/common-licenses/GPL-3"), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.size() > TextBytes)
        text.resize(TextBytes);
    return text;
}

void SpeakLongText(benchmark::State& state)
{
    const std::string text = LoadText();
    const std::string output = Setting("PARLO_BENCH_OUTPUT", Setting("TMPDIR", "/tmp") + "/parlo-bench.wav");
    if (text.empty()) {
        state.SkipWithError("no text to speak");
        return;
    }
    double audioSeconds = 0;
    std::size_t fileBytes = 0;
    for (auto _ : state) {
        // Every iteration writes the same file again.
        if (!parlo::SynthSpeakToWave(output.c_str(), text.c_str())) {
            state.SkipWithError("the wave file could not be written");
            return;
        }
        struct stat info;
        ::stat(output.c_str(), &info);
        fileBytes = static_cast<std::size_t>(info.st_size);
        // The bytes after the header, divided by 44100, give this iteration's seconds. For
        // example, a header plus 441 000 bytes adds 10 s.
        audioSeconds += (fileBytes - parlo::WaveHeaderSize) / 44100.0;
    }
    // Uses the last file's size for every iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(fileBytes * state.iterations()));
    // The rate divides the seconds summed over all iterations by the measured time.
    state.counters["audio_s_per_cpu_s"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate);
    // Average seconds of audio per iteration.
    state.counters["audio_s"] = audioSeconds / static_cast<double>(state.iterations());
    state.counters["wave_bytes"] = static_cast<double>(fileBytes);
    state.counters["text_bytes"] = static_cast<double>(text.size());
}

BENCHMARK(SpeakLongText)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace parlo::bench

BENCHMARK_MAIN();

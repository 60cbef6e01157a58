// Seconds of work per second of audio ("cpu_per_audio_s", lower is better) for each
// speech-API path of the library and for the same engine without it; and the
// time per call for a ten-word text and for 64 KiB ("PerCall", argument 0 and 1),
// where the path's engine runs in an engine host of its own for each call and
// the direct engine is the library already loaded in this process (flite's
// program reading a file for 64 KiB, which speaks it utterance by utterance as
// the path does, where its library would take the text as one utterance).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Parlo/include/parlo.h"
#include "bench/speech/DirectEngines.h"

namespace platform::speech::bench {

namespace {

const std::string kText =
    "The library renders English text into wave files. This paragraph is long enough that the time to start "
    "an engine does not hide the time to speak: it runs for about ten seconds of audio, with numbers like "
    "forty two and a half, and ordinary words in ordinary sentences, spoken at the engine's normal rate.";

const std::string kTenWords = "The quick brown fox jumps over the lazy dog today.";

// Appends whole copies of kText, each followed by a newline, while the total stays within 65 536
// bytes. The result is never longer than 64 KiB.
std::string SixtyFourKiB()
{
    std::string text;
    while (text.size() + kText.size() + 1 <= 64 * 1024)
        text += kText + "\n";
    return text;
}

const std::string& PerCallText(benchmark::State& state)
{
    // Built once, on first use, and shared by every per-call benchmark.
    static const std::string large = SixtyFourKiB();
    // Argument 0 picks the ten-word text; any other argument picks the 64 KiB text.
    return state.range(0) == 0 ? kTenWords : large;
}

std::string OutputPath(const char* name)
{
    // The process id keeps concurrent runs apart. The name is appended directly, for example
    // speech_bench_1234sapi5.wav.
    return (std::filesystem::temp_directory_path() / (std::string("speech_bench_") + std::to_string(getpid()) + name))
        .string();
}

template <class Speak>
void Measure(benchmark::State& state, const char* name, Speak speak)
{
    const std::string path = OutputPath(name);
    double audio = 0;
    // Each iteration overwrites the same file. The first failure marks the benchmark as errored
    // and stops the loop.
    for (auto _ : state) {
        if (!speak(path)) {
            state.SkipWithError("the engine did not write the file");
            break;
        }
        // Only the last iteration's length is kept. The same text gives the same length each time.
        audio = platform::speech::bench::AudioSeconds(path);
    }
    state.counters["audio_s"] = audio;
    // elapsed time / (audio seconds of every iteration)
    state.counters["cpu_per_audio_s"] =
        benchmark::Counter(audio, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // The output file is removed once the benchmark ends, even after a failure.
    std::filesystem::remove(path);
}

void Sapi5Path(benchmark::State& state)
{
    Measure(state, "sapi5.wav", [](const std::string& path) {
        // The speech API returns 1 on success; any other value counts as failure.
        return SAPI5_SpeakToWave(path.c_str(), kText.c_str(), "English (America)", 50, 100, 50) == 1;
    });
}

void EspeakLibrary(benchmark::State& state)
{
    Measure(state, "espeak_lib.wav",
            [](const std::string& path) { return platform::speech::bench::EspeakLibraryToFile(path, kText); });
}

void EspeakProgram(benchmark::State& state)
{
    Measure(state, "espeak_cli.wav", [](const std::string& path) {
        // The program writes the wave itself with -w. Only its exit status is checked before the
        // length is read.
        return platform::speech::bench::RunProgram({"espeak-ng", "-v", "en-us", "-w", path, kText});
    });
}

void Sapi4Path(benchmark::State& state)
{
    Measure(state, "sapi4.wav", [](const std::string& path) {
        return SAPI4_SpeakToWave(path.c_str(), kText.c_str(), "slt", 50, 100, 50) == 1;
    });
}

void FliteLibrary(benchmark::State& state)
{
    Measure(state, "flite_lib.wav",
            [](const std::string& path) { return platform::speech::bench::FliteLibraryToFile(path, kText, "slt"); });
}

void FliteProgram(benchmark::State& state)
{
    Measure(state, "flite_cli.wav", [](const std::string& path) {
        // flite takes the text on its command line with -t and writes the wave with -o.
        return platform::speech::bench::RunProgram({"flite", "-voice", "slt", "-t", kText, "-o", path});
    });
}

void PerCallSapi5Path(benchmark::State& state)
{
    const std::string& text = PerCallText(state);
    Measure(state, "call_sapi5.wav", [&](const std::string& path) {
        return SAPI5_SpeakToWave(path.c_str(), text.c_str(), "English (America)", 50, 100, 50) == 1;
    });
}

void PerCallEspeakLibrary(benchmark::State& state)
{
    const std::string& text = PerCallText(state);
    Measure(state, "call_espeak_lib.wav",
            [&](const std::string& path) { return platform::speech::bench::EspeakLibraryToFile(path, text); });
}

void PerCallSapi4Path(benchmark::State& state)
{
    const std::string& text = PerCallText(state);
    Measure(state, "call_sapi4.wav", [&](const std::string& path) {
        return SAPI4_SpeakToWave(path.c_str(), text.c_str(), "slt", 50, 100, 50) == 1;
    });
}

void PerCallFlite(benchmark::State& state)
{
    const std::string& text = PerCallText(state);
    // The ten-word text goes to flite's library, already loaded in this process. The 64 KiB text
    // goes to flite's program instead.
    if (state.range(0) == 0) {
        Measure(state, "call_flite_lib.wav", [&](const std::string& path) {
            return platform::speech::bench::FliteLibraryToFile(path, text, "slt");
        });
        return;
    }
    const std::string textFile = OutputPath("call_text.txt");
    // Written once before the loop, so writing the text file is not timed.
    std::ofstream(textFile) << text;
    Measure(state, "call_flite_cli.wav", [&](const std::string& path) {
        return platform::speech::bench::RunProgram({"flite", "-voice", "slt", "-f", textFile, "-o", path});
    });
    std::filesystem::remove(textFile);
}

// Real time decides the iteration count and the reported time. Work done in child processes does
// not appear in this process's CPU time.
BENCHMARK(PerCallSapi5Path)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PerCallEspeakLibrary)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PerCallSapi4Path)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PerCallFlite)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
// The 64 KiB runs use a fixed two or one iteration instead of the library's automatic count.
BENCHMARK(PerCallSapi5Path)->Arg(1)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PerCallEspeakLibrary)->Arg(1)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PerCallSapi4Path)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PerCallFlite)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Whole-text comparisons: each library path next to the same engine's library and program.
BENCHMARK(Sapi5Path)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EspeakLibrary)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EspeakProgram)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Sapi4Path)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FliteLibrary)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FliteProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

}  // namespace platform::speech::bench

BENCHMARK_MAIN();

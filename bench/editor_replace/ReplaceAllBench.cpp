// Replace All through the editor view (the dialog's Replace All) of 100 000
// matches in 10 MB, plain and with a regular expression with a tagged
// group, against sed doing the same replacement on the same bytes.
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/editor_support/EditorBenchHost.h"
#include "Editor/views/EditorView.h"

namespace editor::bench {

namespace {

// 10 MB, which is 100 000 lines of 100 bytes. It is the capacity reserved for the script text.
constexpr std::size_t kSize = 10u * 1000 * 1000;
// Setting BENCH_MATCHES changes how many lines, and so how many matches, are built. If the value
// is not a number, atoi gives 0 and the script is empty.
const int kMatches = std::getenv("BENCH_MATCHES") ? std::atoi(std::getenv("BENCH_MATCHES")) : 100000;

EditorBenchHost g_host;
std::string g_source;
std::string g_bytes;

// 100 000 lines of 100 bytes, one "speed" in each.
std::string ScriptBytes()
{
    std::string line = "\tMove(name, frame * 16); float speed = 2.5f; // walker step";
    // Pads the line with spaces to 99 bytes, so with the newline each line is exactly 100 bytes;
    // 100 000 lines make 10 000 000 bytes.
    line.resize(99, ' ');
    line += '\n';
    std::string bytes;
    bytes.reserve(kSize);
    for (int i = 0; i < kMatches; ++i)
        bytes += line;
    return bytes;
}

void ReplaceAll(benchmark::State& state, const char* find, const char* replace, bool regex)
{
    CEditorView* view = g_host.NewScriptView();
    CScintillaCtrl& ctrl = view->GetCtrl();
    for (auto _ : state) {
        // The text is restored before each run because the previous run replaced every match. With
        // timing paused, loading it and emptying the undo history are not counted.
        state.PauseTiming();
        ctrl.Call(SCI_SETTEXT, 0, reinterpret_cast<sptr_t>(g_bytes.c_str()));
        ctrl.Call(SCI_EMPTYUNDOBUFFER);
        state.ResumeTiming();
        // Only this call is timed. The last flag selects the regular expression.
        view->HandleReplaceAll(find, replace, TRUE, FALSE, regex ? TRUE : FALSE);
    }
    state.counters["matches"] = kMatches;
    g_host.CloseAllDiscarding();
}

void BM_ReplaceAllPlain(benchmark::State& state)
{
    ReplaceAll(state, "speed", "velocity", false);
}

void BM_ReplaceAllRegex(benchmark::State& state)
{
    ReplaceAll(state, "\\(sp[a-z]+\\)", "\\1_x", true);
}

void Sed(benchmark::State& state, const std::string& expression)
{
    // Runs through the shell on each iteration, so shell and sed start-up are counted. The output
    // overwrites sed.cpp in the host's folder.
    const std::string command = "sed -e '" + expression + "' '" + g_source + "' > '" + g_host.Folder() + "/sed.cpp'";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("sed failed");
    }
}

void BM_SedPlain(benchmark::State& state)
{
    Sed(state, "s/speed/velocity/g");
}

void BM_SedRegex(benchmark::State& state)
{
    Sed(state, "s/\\(sp[a-z]*\\)/\\1_x/g");
}

BENCHMARK(BM_ReplaceAllPlain)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReplaceAllRegex)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SedPlain)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SedRegex)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int Main(int argc, char** argv)
{
    return RunHostedBenchmarks(g_host, argc, argv, [] {
        // Must run after the host has started, because the file goes into the host's folder, which
        // exists only from then on.
        g_bytes = ScriptBytes();
        g_source = g_host.WriteFile("big.cpp", g_bytes);
    });
}

}  // namespace editor::bench

int main(int argc, char** argv)
{
    return editor::bench::Main(argc, argv);
}

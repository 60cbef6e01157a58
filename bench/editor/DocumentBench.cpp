// Open + full colouring of a 50 MB C++ file through the editor's document
// and view, against the component's own limit (one SCI_SETTEXT of the same
// bytes, and SCI_SETTEXT with the same full colouring); saving it through
// the document against cp of the same file, and against cp with the copy
// synced to the disk, as a save is.
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/editor_support/EditorBenchHost.h"
#include "platform/framework/docview/DocTemplate.h"
#include "Editor/documents/EditorDoc.h"
#include "Editor/views/EditorView.h"

namespace editor::bench {

namespace {

constexpr std::size_t kSize = 50u * 1024 * 1024;

EditorBenchHost g_host;
std::string g_source;
std::string g_bytes;

std::string ScriptBytes()
{
    const std::string unit = "// Animation step\n"
                             "void Step(int frame, float speed)\n"
                             "{\n"
                             "\tstring name = \"walker\";\n"
                             "\tif (frame > 10 && speed < 2.5f) { Move(name, frame * 0x10); }\n"
                             "}\n";
    std::string bytes;
    bytes.reserve(kSize + unit.size());
    while (bytes.size() < kSize)
        bytes += unit;
    bytes.resize(kSize);
    return bytes;
}

void BM_OpenAndColour(benchmark::State& state)
{
    for (auto _ : state) {
        CDocument* document = g_host.Template()->OpenDocumentFile(g_source.c_str());
        auto* view = static_cast<CEditorDoc*>(document)->FindEditorView();
        view->GetCtrl().Call(SCI_COLOURISE, 0, -1);
        state.PauseTiming();
        g_host.CloseAllDiscarding();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}

// The component alone: a view set up the same way, its text set at once.
void SetTextInto(benchmark::State& state, bool colour)
{
    CScintillaCtrl& ctrl = g_host.NewScriptView()->GetCtrl();
    for (auto _ : state) {
        ctrl.Call(SCI_SETTEXT, 0, reinterpret_cast<sptr_t>(g_bytes.c_str()));
        if (colour)
            ctrl.Call(SCI_COLOURISE, 0, -1);
        state.PauseTiming();
        ctrl.Call(SCI_CLEARALL);
        ctrl.Call(SCI_EMPTYUNDOBUFFER);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
    g_host.CloseAllDiscarding();
}

void BM_SetText(benchmark::State& state)
{
    SetTextInto(state, false);
}

void BM_SetTextAndColour(benchmark::State& state)
{
    SetTextInto(state, true);
}

void BM_Save(benchmark::State& state)
{
    CDocument* document = g_host.Template()->OpenDocumentFile(g_source.c_str());
    const std::string target = g_host.Folder() + "/saved.cpp";
    for (auto _ : state) {
        if (!document->OnSaveDocument(target.c_str()))
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
    g_host.CloseAllDiscarding();
}

void BM_Cp(benchmark::State& state)
{
    const std::string command = "cp '" + g_source + "' '" + g_host.Folder() + "/copied.cpp'";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("cp failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}

// Saving puts the file on the disk before it replaces the old one: the
// yardstick of such a save is a copy that does too.
void BM_CpAndSync(benchmark::State& state)
{
    const std::string copy = g_host.Folder() + "/synced.cpp";
    const std::string command = "cp '" + g_source + "' '" + copy + "' && sync '" + copy + "'";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("cp or sync failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}

BENCHMARK(BM_OpenAndColour)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SetText)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SetTextAndColour)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Cp)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CpAndSync)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int Main(int argc, char** argv)
{
    return RunHostedBenchmarks(g_host, argc, argv, [] {
        g_bytes = ScriptBytes();
        g_source = g_host.WriteFile("big.cpp", g_bytes);
    });
}

}  // namespace editor::bench

int main(int argc, char** argv)
{
    return editor::bench::Main(argc, argv);
}

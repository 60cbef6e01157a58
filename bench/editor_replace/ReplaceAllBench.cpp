// Replace All through the editor view (the dialog's Replace All) of 100 000
// matches in 10 MB, plain and with a regular expression with a tagged
// group, against sed doing the same replacement on the same bytes.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/wx.h>
#include <wx/aui/tabmdi.h>
#include <wx/docview.h>
#include <wx/init.h>

#include "docview/DocTemplate.h"
#include "documents/ChildFrame.h"
#include "documents/EditorDoc.h"
#include "scintilla/ScintillaWindowClass.h"
#include "views/EditorView.h"

namespace {

constexpr std::size_t kSize = 10u * 1000 * 1000;
constexpr int kMatches = 100000;

std::string g_folder;
std::string g_source;
std::string g_bytes;
CMultiDocTemplate* g_template = nullptr;

// 100 000 lines of 100 bytes, one "speed" in each.
std::string ScriptBytes()
{
    std::string line = "\tMove(name, frame * 16); float speed = 2.5f; // walker step";
    line.resize(99, ' ');
    line += '\n';
    std::string bytes;
    bytes.reserve(kSize);
    for (int i = 0; i < kMatches; ++i)
        bytes += line;
    return bytes;
}

void Pump()
{
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
    wxTheApp->ProcessIdle();
}

void ReplaceAll(benchmark::State& state, const char* find, const char* replace, bool regex)
{
    CDocument* document = g_template->OpenDocumentFile(nullptr);
    CEditorView* view = static_cast<CEditorView*>(static_cast<CEditorDoc*>(document)->FindEditorView());
    CScintillaCtrl& ctrl = view->GetCtrl();
    for (auto _ : state) {
        state.PauseTiming();
        ctrl.Call(SCI_SETTEXT, 0, reinterpret_cast<sptr_t>(g_bytes.c_str()));
        ctrl.Call(SCI_EMPTYUNDOBUFFER);
        state.ResumeTiming();
        view->HandleReplaceAll(find, replace, TRUE, FALSE, regex ? TRUE : FALSE);
    }
    state.counters["matches"] = kMatches;
    wxDocManager::GetDocumentManager()->CloseDocuments(true);
    Pump();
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
    const std::string command = "sed -e '" + expression + "' '" + g_source + "' > '" + g_folder + "/sed.cpp'";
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

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const bool staticApp = wxApp::GetInstance() != nullptr;
    if (!staticApp)
        wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
        return 1;
    RegisterScintillaWindowClass();

    char folder[] = "/tmp/editor-replace-bench-XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    g_folder = folder;
    g_source = g_folder + "/big.cpp";
    g_bytes = ScriptBytes();
    std::ofstream(g_source, std::ios::binary).write(g_bytes.data(), static_cast<std::streamsize>(g_bytes.size()));

    auto* manager = new wxDocManager;
    auto* frame = new wxDocParentFrameAny<wxAuiMDIParentFrame>(manager, nullptr, wxID_ANY, "Benchmark",
                                                               wxDefaultPosition, wxSize(800, 600));
    wxTheApp->SetTopWindow(frame);
    CDocTemplate::SetMDIParent(frame);
    frame->Show();
    g_template = new CMultiDocTemplate(128, RUNTIME_CLASS(CEditorDoc), RUNTIME_CLASS(CChildFrame),
                                       RUNTIME_CLASS(CEditorView));
    Pump();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    frame->Close(true);
    Pump();
    CDocTemplate::SetMDIParent(nullptr);
    delete manager;
    std::remove(g_source.c_str());
    std::remove((g_folder + "/sed.cpp").c_str());
    std::remove(g_folder.c_str());
    if (staticApp)
        wxApp::SetInstance(nullptr);
    wxEntryCleanup();
    return 0;
}

// Open + full colouring of a 50 MB C++ file through the editor's document
// and view, against the component's own limit (one SCI_SETTEXT of the same
// bytes, and SCI_SETTEXT with the same full colouring); saving it through
// the document against cp of the same file.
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

constexpr std::size_t kSize = 50u * 1024 * 1024;

std::string g_folder;
std::string g_source;
std::string g_bytes;
CMultiDocTemplate* g_template = nullptr;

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

void Pump()
{
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
    wxTheApp->ProcessIdle();
}

void CloseAll()
{
    wxDocManager::GetDocumentManager()->CloseDocuments(true);
    Pump();
}

void BM_OpenAndColour(benchmark::State& state)
{
    for (auto _ : state) {
        CDocument* document = g_template->OpenDocumentFile(g_source.c_str());
        auto* view = static_cast<CEditorDoc*>(document)->FindEditorView();
        view->GetCtrl().Call(SCI_COLOURISE, 0, -1);
        state.PauseTiming();
        CloseAll();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}

// The component alone: a view set up the same way, its text set at once.
void SetTextInto(benchmark::State& state, bool colour)
{
    CDocument* document = g_template->OpenDocumentFile(nullptr);
    CScintillaCtrl& ctrl = static_cast<CEditorDoc*>(document)->FindEditorView()->GetCtrl();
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
    CloseAll();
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
    CDocument* document = g_template->OpenDocumentFile(g_source.c_str());
    const std::string target = g_folder + "/saved.cpp";
    for (auto _ : state) {
        if (!document->OnSaveDocument(target.c_str()))
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
    CloseAll();
}

void BM_Cp(benchmark::State& state)
{
    const std::string command = "cp '" + g_source + "' '" + g_folder + "/copied.cpp'";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("cp failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}

BENCHMARK(BM_OpenAndColour)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SetText)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SetTextAndColour)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Cp)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const bool staticApp = wxApp::GetInstance() != nullptr;
    if (!staticApp)
        wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
        return 1;
    RegisterScintillaWindowClass();

    char folder[] = "/tmp/editor-bench-XXXXXX";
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
    std::remove((g_folder + "/saved.cpp").c_str());
    std::remove((g_folder + "/copied.cpp").c_str());
    std::remove(g_folder.c_str());
    if (staticApp)
        wxApp::SetInstance(nullptr);
    wxEntryCleanup();
    return 0;
}

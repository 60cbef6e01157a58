/*
 * Runs editor documents inside a real toolkit session for benchmarks. RunHostedBenchmarks first
 * lets the benchmark library take its flags, then calls Start. Start sets up an application
 * object, the toolkit, the editing window class, a scratch folder, a document manager, a shown MDI
 * parent frame and the script template. It then runs `prepare` and the benchmarks, and finally
 * calls Stop. Stop undoes these steps in reverse order. PumpEvents follows each step that queues
 * window work, so windows are fully made or destroyed before the next step.
 */
#include "bench/editor_support/EditorBenchHost.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>
#include <wx/wx.h>
#include <wx/aui/tabmdi.h>
#include <wx/docview.h>
#include <wx/init.h>

#include "platform/framework/docview/DocTemplate.h"
#include "Editor/documents/ChildFrame.h"
#include "Editor/documents/EditorDoc.h"
#include "Editor/scintilla/ScintillaWindowClass.h"
#include "Editor/views/EditorView.h"

namespace editor::bench {

void PumpEvents()
{
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
    wxTheApp->ProcessIdle();
}

bool EditorBenchHost::Start(int& argc, char** argv)
{
    // The host owns the application object only when the program has not installed one. Stop
    // relies on this flag to decide who deletes it.
    m_ownsApp = wxApp::GetInstance() == nullptr;
    if (m_ownsApp)
        wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
        return false;
    editor::scintilla::RegisterScintillaWindowClass();

    // mkdtemp rewrites the XXXXXX in place, so the template must be a writable array, not a string
    // literal.
    char folder[] = "/tmp/editor-bench-XXXXXX";
    if (!mkdtemp(folder))
        return false;
    m_folder = folder;

    m_manager = new wxDocManager;
    auto* frame = new wxDocParentFrameAny<wxAuiMDIParentFrame>(m_manager, nullptr, wxID_ANY, "Benchmark",
                                                               wxDefaultPosition, wxSize(800, 600));
    m_frame = frame;
    wxTheApp->SetTopWindow(frame);
    // Child frames that the template opens are parented to this frame. Stop clears this link
    // before the manager is deleted.
    CDocTemplate::SetMDIParent(frame);
    frame->Show();
    m_template =
        new CMultiDocTemplate(128, RUNTIME_CLASS(CEditorDoc), RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CEditorView));
    PumpEvents();
    return true;
}

void EditorBenchHost::Stop()
{
    // Documents are discarded first, so closing the frame asks no save question.
    CloseAllDiscarding();
    if (m_frame)
        m_frame->Close(true);
    // Lets the frame's deferred destruction run before the manager it refers to is deleted.
    PumpEvents();
    CDocTemplate::SetMDIParent(nullptr);
    delete m_manager;
    m_manager = nullptr;
    // The folder is empty when Start failed before mkdtemp, so there is nothing to remove.
    if (!m_folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    // wx deletes the application object in its clean-up: a plain one made
    // here is its to delete, the program's global one is detached first.
    if (!m_ownsApp)
        wxApp::SetInstance(nullptr);
    wxEntryCleanup();
}

std::string EditorBenchHost::WriteFile(const std::string& name, const std::string& bytes)
{
    const std::string path = m_folder + "/" + name;
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

CEditorView* EditorBenchHost::NewScriptView()
{
    CDocument* document = m_template->OpenDocumentFile(nullptr);
    // The cast holds because the template was made with CEditorDoc as its document class.
    return static_cast<CEditorView*>(static_cast<CEditorDoc*>(document)->FindEditorView());
}

void EditorBenchHost::CloseAllDiscarding()
{
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    if (!manager)
        return;
    // Clearing the modified flag, together with the forced CloseDocuments, lets every document
    // close without asking.
    for (wxDocument* document : manager->GetDocumentsVector())
        document->Modify(false);
    manager->CloseDocuments(true);
    PumpEvents();
}

int RunHostedBenchmarks(EditorBenchHost& host, int argc, char** argv, const std::function<void()>& prepare)
{
    // Runs before Start, so the benchmark flags are removed from argc and argv before the toolkit
    // sees them.
    benchmark::Initialize(&argc, argv);
    if (!host.Start(argc, argv))
        return 1;
    prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    host.Stop();
    return 0;
}

}  // namespace editor::bench

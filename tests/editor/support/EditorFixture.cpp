/*
 * Gives each test a shown parent frame with a doc manager and an editor document template, a
 * scratch folder under /tmp, and a message-box handler that records each box and returns
 * m_boxAnswer; TearDown undoes these in reverse order. Each step that opens, creates or closes
 * windows is followed by Pump, so queued events and deferred deletions have run before the test
 * checks anything. A document's view, control and frame are reached from the document with checked
 * casts.
 */
#include "tests/editor/support/EditorFixture.h"

#include "tests/editor/support/EventPump.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <wx/wx.h>
#include <wx/aui/tabmdi.h>
#include <wx/docview.h>

#include "platform/framework/docview/DocTemplate.h"
#include "Editor/documents/ChildFrame.h"
#include "Editor/documents/EditorDoc.h"
#include "Editor/views/EditorView.h"

namespace editor::test {

namespace {

using ParentFrame = wxDocParentFrameAny<wxAuiMDIParentFrame>;

}  // namespace

void EditorFixture::SetUp()
{
    // The handler that was set before is kept and put back in TearDown, so boxes raised after this
    // test are not recorded here.
    m_previousHandler =
        platform::core::SetMessageBoxHandler([this](const std::string& text, const std::string&, UINT type) {
            m_boxes.push_back({text, type});
            return m_boxAnswer;
        });
    // mkdtemp replaces the six X characters in place, so the buffer must be writable; a failed
    // creation ends SetUp through the fatal assertion.
    char folder[] = "/tmp/editor-test-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    m_folder = folder;

    m_manager = new wxDocManager;
    auto* frame = new ParentFrame(m_manager, nullptr, wxID_ANY, "Editor tests", wxPoint(0, 0), wxSize(900, 700));
    m_frame = frame;
    wxTheApp->SetTopWindow(m_frame);
    CDocTemplate::SetMDIParent(m_frame);
    m_frame->Show();
    m_template =
        new CMultiDocTemplate(128, RUNTIME_CLASS(CEditorDoc), RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CEditorView));
    Pump();
}

void EditorFixture::TearDown()
{
    CloseAll();
    if (m_frame) {
        // Passing true forces the close so no handler can veto it; the pump then runs the deferred
        // destruction.
        m_frame->Close(true);
        Pump();
    }
    CDocTemplate::SetMDIParent(nullptr);
    wxTheApp->SetTopWindow(nullptr);
    delete m_manager;  // deletes the template
    m_manager = nullptr;
    Pump();
    platform::core::SetMessageBoxHandler(std::move(m_previousHandler));
    std::error_code ignored;
    // Owner permissions are given back first, so a test that made the folder read-only does not
    // stop remove_all; errors are ignored, so clean-up never fails the test.
    std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(m_folder, ignored);
}

void EditorFixture::CloseAll()
{
    if (m_manager)
        m_manager->CloseDocuments(true);
    Pump();
}

CEditorDoc* EditorFixture::Open(const std::string& path)
{
    CDocument* document = m_template->OpenDocumentFile(path.c_str());
    Pump();
    return dynamic_cast<CEditorDoc*>(document);
}

CEditorDoc* EditorFixture::NewDocument()
{
    CDocument* document = m_template->OpenDocumentFile(nullptr);
    Pump();
    return dynamic_cast<CEditorDoc*>(document);
}

CEditorView* EditorFixture::ViewOf(CEditorDoc* document)
{
    return document ? dynamic_cast<CEditorView*>(document->FindEditorView()) : nullptr;
}

CScintillaCtrl& EditorFixture::CtrlOf(CEditorDoc* document)
{
    return ViewOf(document)->GetCtrl();
}

CChildFrame* EditorFixture::FrameOf(CEditorDoc* document)
{
    CEditorView* view = ViewOf(document);
    return view ? dynamic_cast<CChildFrame*>(view->GetParentFrame()) : nullptr;
}

std::size_t EditorFixture::DocumentCount() const
{
    return m_manager->GetDocumentsVector().size();
}

void EditorFixture::Pump()
{
    PumpEvents(3);
}

bool EditorFixture::IsEnabled(CChildFrame* frame, int id)
{
    wxUpdateUIEvent event(id);
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
    // A handler that does not set the enabled state leaves the command enabled, so an id with no
    // update handler reads as enabled.
    return event.GetSetEnabled() ? event.GetEnabled() : true;
}

bool EditorFixture::IsChecked(CChildFrame* frame, int id)
{
    wxUpdateUIEvent event(id);
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
    // Unlike the enabled state, a check state that no handler set reads as unchecked.
    return event.GetSetChecked() && event.GetChecked();
}

bool EditorFixture::Command(CChildFrame* frame, int id)
{
    return frame->SendCommand(id) != FALSE;
}

std::string EditorFixture::PathFor(const std::string& name) const
{
    return m_folder + "/" + name;
}

std::set<std::string> EditorFixture::FolderEntries(const std::string& folder)
{
    std::set<std::string> names;
    std::error_code ignored;
    // The error_code overload makes a missing or unreadable folder give an empty set instead of
    // throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        names.insert(entry.path().filename().string());
    return names;
}

std::string EditorFixture::WriteFile(const std::string& name, const std::string& bytes) const
{
    const std::string path = PathFor(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string EditorFixture::ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string EditorFixture::FixturePath(const std::string& name)
{
    // The fixtures sit in the source tree beside the tests.
    return (std::filesystem::path(QUILLABY_SOURCE_DIR) / "tests" / "fixtures" / "scripts" / name).string();
}

}  // namespace editor::test

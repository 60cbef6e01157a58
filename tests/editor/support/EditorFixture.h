// A main frame with a doc manager and the script template, into which tests
// open documents as child frames; a scratch folder for files; message boxes
// recorded instead of shown.
#pragma once

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/wx.h>
#include <wx/aui/tabmdi.h>
#include <wx/docview.h>

#include "platform/framework/core/MessageBox.h"

class CMultiDocTemplate;
class CEditorDoc;
class CEditorView;
class CChildFrame;
class CScintillaCtrl;

namespace editor::test {

class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens a file into a new child frame; null when the open failed.
    CEditorDoc* Open(const std::string& path);
    CEditorDoc* NewDocument();
    static CEditorView* ViewOf(CEditorDoc* document);
    static CScintillaCtrl& CtrlOf(CEditorDoc* document);
    static CChildFrame* FrameOf(CEditorDoc* document);
    std::size_t DocumentCount() const;
    void CloseAll();

    // Dispatches pending events and deferred deletions.
    static void Pump();
    // Asks the update handlers reached from the frame whether id is enabled.
    static bool IsEnabled(CChildFrame* frame, int id);
    static bool IsChecked(CChildFrame* frame, int id);
    // Sends command id to the frame as a menu or key would.
    static bool Command(CChildFrame* frame, int id);

    // Files in a folder of this test.
    std::string PathFor(const std::string& name) const;
    std::string WriteFile(const std::string& name, const std::string& bytes) const;
    static std::string ReadFile(const std::string& path);
    // The names in a folder, without "." and "..".
    static std::set<std::string> FolderEntries(const std::string& folder);
    // The script fixtures of the tests.
    static std::string FixturePath(const std::string& name);

    struct ShownBox {
        std::string text;
        unsigned type;
    };
    std::vector<ShownBox> m_boxes;
    int m_boxAnswer = IDNO;

    wxDocManager* m_manager = nullptr;
    wxAuiMDIParentFrame* m_frame = nullptr;
    CMultiDocTemplate* m_template = nullptr;
    std::string m_folder;

private:
    platform::core::MessageBoxHandler m_previousHandler;
};

}  // namespace editor::test

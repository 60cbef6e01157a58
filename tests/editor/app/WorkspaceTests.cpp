// The workspace of the main frame as the user leaves it: saved when the
// frame really closes, the auto-hidden output pane and the window's place
// restored at the next start, the program icon on the window.
#include "tests/editor/app/StartedEditor.h"
#include "tests/editor/support/ChildRun.h"

#include <cstdio>

#include <wx/display.h>
#include <wx/stc/stc.h>

#include "Editor/resources/resource.h"
#include "tests/editor/support/ChildRun.h"
#include "platform/shell/FileTypeRegistration.h"

namespace editor::test {

namespace {

using Workspace = StartedEditor;

// Types into the active script, so that closing it asks to save.
void TypeIntoActiveScript(CMainFrame* frame, const std::string& text)
{
    ASSERT_NE(frame->GetActiveChild(), nullptr);
    wxStyledTextCtrl* control = StartedEditor::ActiveScript();
    ASSERT_NE(control, nullptr);
    control->AddText(wxString::FromUTF8(text));
}

TEST_F(Workspace, IsSavedWhenTheFrameClosesAfterACancelledExit)
{
    ASSERT_TRUE(Start());
    TypeIntoActiveScript(Frame(), "int x;\n");
    std::vector<int> answers = {IDCANCEL, IDNO};
    platform::core::MessageBoxHandler previous =
        platform::core::SetMessageBoxHandler([&](const std::string& text, const std::string&, UINT) {
            m_boxes.push_back(text);
            int answer = answers.empty() ? IDNO : answers.front();
            if (!answers.empty())
                answers.erase(answers.begin());
            return answer;
        });

    Frame()->SendCommand(ID_APP_EXIT);  // Exit, Cancel at the save question
    Pump();
    ASSERT_NE(Frame(), nullptr);
    EXPECT_TRUE(Frame()->IsShown());
    EXPECT_EQ(StoredValue("Workspace/MainFrame", "StatusBar"), "<missing>");

    Frame()->SendCommand(ID_VIEW_STATUS_BAR);  // the status bar hidden
    Pump();
    ASSERT_FALSE(Frame()->GetStatusBar().IsShown());
    Frame()->SendCommand(ID_APP_EXIT);  // Exit, No
    Pump();
    platform::core::SetMessageBoxHandler(previous);
    theApp.m_pMainWnd = nullptr;

    EXPECT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(StoredValue("Workspace/MainFrame", "StatusBar"), "0");
    EXPECT_NE(StoredValue("Workspace/MainFrame", "Placement"), "<missing>");
}

TEST_F(Workspace, AnAutoHiddenOutputPaneComesBackAutoHiddenWithItsEdgeTab)
{
    ASSERT_TRUE(Start());
    COutputWnd& pane = Frame()->GetOutputPane();
    pane.SetAutoHideMode(true);
    Pump();
    ASSERT_FALSE(pane.IsPaneVisible());
    CloseMainWindow();

    ASSERT_TRUE(Start());
    COutputWnd& again = Frame()->GetOutputPane();
    EXPECT_TRUE(again.IsAutoHideMode());
    EXPECT_FALSE(again.IsPaneVisible());
    // The edge tab shows, and brings the pane back.
    wxAuiPaneInfo& tab = Frame()->GetDockingManager().GetPane(wxString::Format("pane%u_autohide", ID_VIEW_OUTPUTWND));
    ASSERT_TRUE(tab.IsOk());
    EXPECT_TRUE(tab.IsShown());
    EXPECT_TRUE(tab.window->IsShownOnScreen());
    again.SetAutoHideMode(false);
    Pump();
    EXPECT_TRUE(again.IsPaneVisible());
    CloseMainWindow();

    // Shown when it was closed: shown at the next start, without a tab.
    ASSERT_TRUE(Start());
    EXPECT_FALSE(Frame()->GetOutputPane().IsAutoHideMode());
    EXPECT_TRUE(Frame()->GetOutputPane().IsPaneVisible());
}

TEST_F(Workspace, AStoredPlacementIsBroughtOntoTheWorkAreaOfADisplay)
{
    const wxRect area = wxDisplay(0u).GetClientArea();
    struct Case {
        std::string placement;
        bool usedAtAll;  // false: the default place stays
    };
    const Case cases[] = {
        {"0 0 30000 20000 0", true}, {"-9000 -7000 800 600 0", true}, {"40000 100 700 500 0", true},
        {"50 60 700 500 0", true},   {"10 10 20 20 0", false},        {"10 10 -800 -600 0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placement);
        WriteSettings("[Workspace]\n[Workspace/MainFrame]\nPlacement=" + c.placement + "\n");
        ASSERT_TRUE(Start());
        Pump();
        const wxRect rect = Frame()->GetRect();
        EXPECT_TRUE(area.Contains(rect)) << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
        EXPECT_GE(rect.width, 200);
        EXPECT_GE(rect.height, 150);
        if (c.usedAtAll && c.placement == "50 60 700 500 0") {
            EXPECT_EQ(rect, wxRect(50, 60, 700, 500));
        }
        if (!c.usedAtAll) {
            EXPECT_EQ(rect.GetSize(), wxSize(1100, 760));
        }
        Frame()->Close(true);
        Pump();
        theApp.m_pMainWnd = nullptr;
        // The next case starts from its own settings.
        std::remove(SettingsPath().c_str());
    }
}

// The ribbon and the documents area are on the screen with a size.
void ExpectRibbonAndDocumentsShown(CMainFrame* frame)
{
    ASSERT_NE(frame, nullptr);
    wxWindow* documents = frame->GetDocumentTabs();
    wxWindow* ribbon = frame->GetRibbonBar();
    ASSERT_NE(documents, nullptr);
    ASSERT_NE(ribbon, nullptr);
    EXPECT_TRUE(documents->IsShownOnScreen());
    EXPECT_GT(documents->GetSize().y, 100);
    EXPECT_TRUE(ribbon->IsShownOnScreen());
    EXPECT_GT(ribbon->GetSize().y, 20);
    EXPECT_TRUE(frame->ShowsRibbonAndDocuments());
}

TEST_F(Workspace, ADamagedDockingLayoutGivesTheDefaultOneAndIsNotWrittenBack)
{
    // A layout of this program's own panes with the documents area hidden.
    ASSERT_TRUE(Start());
    wxAuiManager& docking = Frame()->GetDockingManager();
    const wxString good = docking.SavePerspective();
    docking.GetPane("documents").Hide();
    const std::string documentsHidden = docking.SavePerspective().utf8_string();
    docking.GetPane("documents").Show();
    docking.GetPane("ribbon").Hide();
    const std::string ribbonHidden = docking.SavePerspective().utf8_string();
    docking.GetPane("ribbon").Show();
    docking.Update();
    CloseMainWindow();
    std::remove(SettingsPath().c_str());

    const std::string damaged[] = {
        "layout2|name=xx;state=zz|",
        documentsHidden,
        ribbonHidden,
        "not a layout",
        good.utf8_string() + "name=pane4711;state=0;dir=2;layer=1;row=0;pos=0;prop=100000|",
    };
    for (const std::string& layout : damaged) {
        SCOPED_TRACE(layout);
        WriteSettings("[Workspace/MainFrame]\nDocking=" + layout + "\n");
        ASSERT_TRUE(Start());
        Settle(100);
        ExpectRibbonAndDocumentsShown(Frame());
        CloseMainWindow();
        // What is stored now gives the whole window again.
        const std::string stored = StoredValue("Workspace/MainFrame", "Docking");
        EXPECT_NE(stored, layout);
        ASSERT_TRUE(Start());
        Settle(100);
        ExpectRibbonAndDocumentsShown(Frame());
        CloseMainWindow();
        std::remove(SettingsPath().c_str());
    }
}

TEST_F(Workspace, AFrameWithoutItsDocumentsAreaKeepsTheStoredLayout)
{
    WriteSettings("[Workspace/MainFrame]\nDocking=stored before\n");
    ASSERT_TRUE(Start());
    Frame()->GetDockingManager().GetPane("documents").Hide();
    Frame()->GetDockingManager().Update();
    CloseMainWindow();
    EXPECT_EQ(StoredValue("Workspace/MainFrame", "Docking"), "stored before");
    // The rest of the workspace is stored as ever.
    EXPECT_NE(StoredValue("Workspace/MainFrame", "Placement"), "<missing>");
}

TEST_F(Workspace, TheWindowAndTheDesktopEntryShowTheProgramIcon)
{
    ASSERT_TRUE(Start());
    Settle(200);
    const wxIconBundle icons = Frame()->GetIcons();
    ASSERT_FALSE(icons.IsEmpty());
    EXPECT_TRUE(icons.GetIcon(wxSize(48, 48), wxIconBundle::FALLBACK_NONE).IsOk());

    // The desktop has it as the window's _NET_WM_ICON (48 by 48 among the sizes).
    const std::string title = Frame()->GetTitle().utf8_string();
    const std::string id = CommandOutput("xdotool search --name '^" + title + "$' 2>/dev/null | head -n 1");
    ASSERT_FALSE(id.empty()) << title;
    const std::string property = CommandOutput("xprop -id " + id.substr(0, id.find('\n')) + " _NET_WM_ICON");
    EXPECT_NE(property.find("_NET_WM_ICON(CARDINAL) = "), std::string::npos) << property.substr(0, 200);
    EXPECT_NE(property.find("Icon (48 x 48):"), std::string::npos);

    // The desktop entry names the same picture as a file.
    const std::string entry = ReadFile(m_folder + "/data/applications/quillaby-cpp-document.desktop");
    const std::string iconPath = m_folder + "/data/icons/hicolor/48x48/apps/quillaby-editor.png";
    EXPECT_NE(entry.find("\nIcon=" + iconPath + "\n"), std::string::npos) << entry;
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(wxString::FromUTF8(iconPath), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(picture.GetSize(), wxSize(48, 48));
}

}  // namespace

}  // namespace editor::test

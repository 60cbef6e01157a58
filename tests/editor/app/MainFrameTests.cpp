// The main frame's own parts: the status pane, the output pane and status
// bar toggles, the keys of accelerator table 128, Help and About, and the
// windows dialog.
#include <algorithm>

#include <wx/dcscreen.h>
#include <wx/listbox.h>
#include <wx/settings.h>
#include <wx/uiaction.h>

#include "tests/editor/app/StartedEditor.h"
#include "platform/framework/frame/AutoColourTabArt.h"
#include "platform/framework/looks/VisualManager.h"
#include "platform/framework/ribbon/RibbonCheckBox.h"
#include "Editor/resources/resource.h"
#include "platform/framework/windows/WindowsManagerDialog.h"

namespace editor::test {

using MainFrame = StartedEditor;

TEST_F(MainFrame, StatusBarHasOnePaneReadingReadyWideEnoughFor67Ws)
{
    // Each case starts the editor afresh; the status bar must hold exactly one element, and it
    // must be the frame's own status pane.
    ASSERT_TRUE(Start());
    CMFCRibbonStatusBar& bar = Frame()->GetStatusBar();
    ASSERT_EQ(bar.GetCount(), 1);
    CMFCRibbonStatusBarPane* pane = bar.GetElement(0);
    ASSERT_EQ(pane, Frame()->GetStatusPane());
    EXPECT_EQ(pane->GetID(), static_cast<unsigned>(ID_STATUSBAR_PANE1));
    EXPECT_EQ(pane->GetText(), "Ready");
    EXPECT_TRUE(pane->IsStatic());
    EXPECT_EQ(bar.GetLabel(0), "Pane 1");
    EXPECT_EQ(bar.GetStatusText(0), "Ready");

    // The pane is measured against 67 'w' letters drawn in the bar's own font: the field must fit
    // them but stay within 40 pixels more, so padding cannot make it much wider.
    wxScreenDC dc;
    dc.SetFont(bar.GetFont());
    int letters = dc.GetTextExtent(wxString('w', 67)).x;
    wxRect field;
    ASSERT_TRUE(bar.GetFieldRect(0, field));
    EXPECT_GE(field.width, letters);
    EXPECT_LT(field.width, letters + 40);
}

TEST_F(MainFrame, ViewCheckBoxesShowAndHideTheirPanes)
{
    ASSERT_TRUE(Start());
    // Looking the output pane up by its command id must give the frame's own pane, so the toggle
    // below acts on the pane that is checked.
    CDockablePane* output = Frame()->FindPane(ID_VIEW_OUTPUTWND);
    ASSERT_EQ(output, &Frame()->GetOutputPane());
    EXPECT_EQ(output->GetCaption(), "Output");
    EXPECT_EQ(output->GetPaneStyle(), static_cast<unsigned>(AFX_DEFAULT_DOCKING_PANE_STYLE));
    EXPECT_EQ(output->GetEnabledAlignment(), static_cast<unsigned>(CBRS_ALIGN_ANY));
    // This 100 by 100 minimum is the size the pane shrinks to when the main window gets small.
    EXPECT_EQ(output->GetMinSize(), wxSize(100, 100));
    EXPECT_EQ(Frame()->GetDockingManager().GetPane(output).dock_direction, wxAUI_DOCK_BOTTOM);

    struct Toggle {
        unsigned command;
        std::function<bool()> visible;
    };
    const Toggle toggles[] = {
        {ID_VIEW_OUTPUTWND, [&] { return output->IsPaneVisible(); }},
        {ID_VIEW_STATUS_BAR, [] { return Frame()->GetStatusBar().IsShown(); }},
    };
    CMFCRibbonBar& ribbon = Frame()->GetRibbon();
    for (const auto& toggle : toggles) {
        SCOPED_TRACE(toggle.command);
        auto* box = dynamic_cast<CRibbonCheckBox*>(ribbon.GetElementWindow(toggle.command));
        ASSERT_NE(box, nullptr);
        // The pane and the bar start shown, so each click flips the state: hidden, shown, hidden,
        // shown. Going through two rounds checks that a pane can be hidden again after being shown
        // back.
        for (bool expected : {false, true, false, true}) {
            // A click on the check box, as the user makes it.
            box->SetValue(!box->GetValue());
            wxCommandEvent click(wxEVT_CHECKBOX, box->GetId());
            click.SetEventObject(box);
            click.SetInt(box->GetValue());
            box->ProcessWindowEvent(click);
            Pump();
            EXPECT_EQ(toggle.visible(), expected);
            // The frame's command state must agree with what is visible. UpdateCommandStates then
            // copies that state back into the box, which must keep the value the click gave it.
            EXPECT_EQ(Frame()->QueryCommandState(toggle.command).checked, expected);
            ribbon.UpdateCommandStates();
            EXPECT_EQ(box->GetValue(), expected);
        }
    }
}

TEST_F(MainFrame, HelpAndAboutOpenTheProductPagesWithTheDesktop)
{
    // WebHost is the base that both page addresses below are built on.
    WriteSettings("[Settings]\nWebHost=http://help.example.invalid/quillaby\n");
    ASSERT_TRUE(Start());
    Frame()->SendCommand(ID_ONLINE_HELP);
    Frame()->SendCommand(ID_APP_ABOUT);
    // The opener runs detached, so the two requests may be recorded in either order.
    std::vector<std::string> opened = OpenedTargets(2);
    // After sorting, the About address comes first, since "help/about" sorts before "help/help".
    std::sort(opened.begin(), opened.end());
    EXPECT_EQ(opened, (std::vector<std::string>{"http://help.example.invalid/quillaby/index.php?art=help/about&ver=1.5",
                                                "http://help.example.invalid/quillaby/index.php?art=help/help"}));
}

TEST_F(MainFrame, WindowsDialogListsTheDocumentWindowsAndClosesThem)
{
    ASSERT_TRUE(Start());
    // Start opens one new script; this second one gives the dialog two windows to list.
    theApp.OnFileNew();
    Pump();
    ASSERT_EQ(Frame()->GetChildFrames().size(), 2u);
    std::vector<std::string> listed;
    // The first function opens the modal dialog; the second looks for it among the top-level
    // windows. Once found, it reads the list, closes the first window and ends the dialog.
    WhileModal([] { Frame()->SendCommand(ID_WINDOW_MANAGER); },
               [&] {
                   for (wxWindow* window : wxTopLevelWindows)
                       if (auto* dialog = dynamic_cast<CMFCWindowsManagerDialog*>(window)) {
                           for (unsigned i = 0; i < dialog->GetList()->GetCount(); ++i)
                               listed.push_back(dialog->GetList()->GetString(i).utf8_string());
                           dialog->SelectWindows({0});
                           dialog->CloseSelected();
                           dialog->EndModal(wxID_CANCEL);
                           return true;
                       }
                   return false;
               });
    Pump();
    EXPECT_EQ(listed.size(), 2u);
    // Only the selected window closed, so one of the two child frames is left.
    EXPECT_EQ(Frame()->GetChildFrames().size(), 1u);
}

TEST_F(MainFrame, DocumentTabsTakeAutomaticColoursAndTheLooksBorderSize)
{
    ASSERT_TRUE(Start());
    theApp.OnFileNew();
    Pump();
    wxAuiNotebook* tabs = Frame()->GetDocumentTabs();
    ASSERT_EQ(tabs->GetPageCount(), 2u);
    auto* art = dynamic_cast<CAutoColourTabArt*>(tabs->GetArtProvider());
    ASSERT_NE(art, nullptr);
    // The two tabs must have different colours, and asking twice for the same page must give the
    // same colour.
    EXPECT_NE(art->ColourOf(tabs->GetPage(0)), art->ColourOf(tabs->GetPage(1)));
    EXPECT_EQ(art->ColourOf(tabs->GetPage(0)), art->ColourOf(tabs->GetPage(0)));
    EXPECT_EQ(tabs->GetAuiManager().GetArtProvider()->GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE),
              CMFCVisualManager::GetInstance()->GetPalette().borderSize);

    // Each tab shows its colour on the screen: the tabs' row holds both.
    Settle(200);
    wxClientDC screen(tabs);
    const wxSize size = tabs->GetClientSize();
    // Only the top 30 pixels are copied, the row where the tabs are drawn.
    wxBitmap picture(size.x, 30);
    {
        wxMemoryDC memory(picture);
        memory.Blit(0, 0, size.x, 30, &screen, 0, 0);
    }
    const wxImage image = picture.ConvertToImage();
    // A pixel counts as the colour when each of its channels is within 24 of the wanted one. For
    // example, 200,100,50 matches a wanted 210,90,60.
    auto shows = [&](const wxColour& wanted) {
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (std::abs(image.GetRed(x, y) - wanted.Red()) < 24 &&
                    std::abs(image.GetGreen(x, y) - wanted.Green()) < 24 &&
                    std::abs(image.GetBlue(x, y) - wanted.Blue()) < 24)
                    return true;
        return false;
    };
    for (size_t i = 0; i < tabs->GetPageCount(); ++i)
        EXPECT_TRUE(shows(art->ColourOf(tabs->GetPage(i)))) << i;
}

}  // namespace editor::test

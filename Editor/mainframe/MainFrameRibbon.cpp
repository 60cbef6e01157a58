// The content of the ribbon: application button and menu, the category
// "&Home" with its panels, the tab-row elements and the quick access commands.
#include "mainframe/MainFrame.h"

#include "app/Resources.h"
#include "resources/resource.h"

namespace {

using namespace EditorCommandIds;

std::string Text(unsigned id)
{
    return resources::LoadString(id);  // a missing string gives an empty label
}

}  // namespace

void CMainFrame::BuildRibbon()
{
    // 1. The application button.
    m_applicationButton.SetImage(IDB_MAIN);
    m_applicationButton.SetText("\nf");
    m_applicationButton.SetToolTipText(Text(IDS_RIBBON_FILE));
    m_ribbonBar.SetApplicationButton(&m_applicationButton, wxSize(45, 45));

    // 2. The application menu.
    CMFCRibbonMainPanel* mainPanel =
        m_ribbonBar.AddMainCategory(Text(IDS_RIBBON_FILE), IDB_SMALL_FILE, IDB_LARGE_FILE);
    mainPanel->Add(new CMFCRibbonButton(FileNew, Text(IDS_RIBBON_NEW), 0, 0));
    mainPanel->Add(new CMFCRibbonButton(FileOpen, Text(IDS_RIBBON_OPEN), 1, 1));
    mainPanel->Add(new CMFCRibbonButton(FileSave, Text(IDS_RIBBON_SAVE), 2, 2));
    mainPanel->Add(new CMFCRibbonButton(FileSaveAs, Text(IDS_RIBBON_SAVEAS), 3, 3));

    auto* print = new CMFCRibbonButton(FilePrint, Text(IDS_RIBBON_PRINT), 6, 6);
    print->SetKeys("p", "w");
    print->AddSubItem(new CMFCRibbonLabel(Text(IDS_RIBBON_PRINT_LABEL)));
    print->AddSubItem(new CMFCRibbonButton(FilePrintDirect, Text(IDS_RIBBON_PRINT_QUICK), 7, 7, true));
    print->AddSubItem(new CMFCRibbonButton(FilePrintPreview, Text(IDS_RIBBON_PRINT_PREVIEW), 8, 8, true));
    print->AddSubItem(new CMFCRibbonButton(FilePrintSetup, Text(IDS_RIBBON_PRINT_SETUP), 11, 11, true));
    mainPanel->Add(print);
    mainPanel->Add(new CMFCRibbonSeparator(true));
    mainPanel->Add(new CMFCRibbonButton(FileClose, Text(IDS_RIBBON_CLOSE), 9, 9));

    // 3. Recent documents, and Exit at the bottom.
    mainPanel->AddRecentFilesList(Text(IDS_RIBBON_RECENT_DOCS), 300);
    mainPanel->AddToBottom(new CMFCRibbonMainPanelButton(AppExit, Text(IDS_RIBBON_EXIT), 15));

    // 4. The category "&Home".
    CMFCRibbonCategory* home = m_ribbonBar.AddCategory(Text(IDS_RIBBON_HOME), IDB_SMALL_HOME, IDB_LARGE_HOME);

    // 5. Its panels.
    CMFCRibbonPanel* edit = home->AddPanel(Text(IDS_RIBBON_CLIPBOARD), m_panelImages.GetImage(27));
    edit->Add(new CMFCRibbonButton(EditPaste, Text(IDS_RIBBON_PASTE), 0, 0));
    edit->Add(new CMFCRibbonButton(EditCut, Text(IDS_RIBBON_CUT), 1));
    edit->Add(new CMFCRibbonButton(EditCopy, Text(IDS_RIBBON_COPY), 2));

    CMFCRibbonPanel* search = home->AddPanel(Text(IDS_RIBBON_SEARCH), m_panelImages.GetImage(27));
    search->Add(new CMFCRibbonButton(EditFind, Text(IDS_FIND), 4));
    search->Add(new CMFCRibbonButton(EditReplace, Text(IDS_REPLACE), 5));

    CMFCRibbonPanel* view = home->AddPanel(Text(IDS_RIBBON_VIEW), m_panelImages.GetImage(7));
    view->Add(new CMFCRibbonCheckBox(ViewStatusBar, Text(IDS_RIBBON_STATUSBAR)));
    m_outputCheckBox = new CMFCRibbonCheckBox(ID_VIEW_OUTPUTWND, Text(IDS_RIBBON_OUTPUTWINDOW));
    view->Add(m_outputCheckBox);

    CMFCRibbonPanel* window = home->AddPanel(Text(IDS_RIBBON_WINDOW), m_panelImages.GetImage(7));
    auto* windows = new CMFCRibbonButton(ID_WINDOW_MANAGER, Text(IDS_RIBBON_WINDOWS), -1, 1);
    windows->SetMenu(IDR_WINDOWS_MENU, true);
    window->Add(windows);

    CMFCRibbonPanel* zrv = home->AddPanel(Text(IDS_RIBBON_ZRV), m_panelImagesExtra.GetImage(7));
    zrv->Add(new CMFCRibbonButton(ID_COMPILE, Text(IDS_COMPILE), 0, 2));
    zrv->Add(new CMFCRibbonButton(AppAbout, Text(IDS_RIBBON_ABOUT), 12));
    zrv->Add(new CMFCRibbonButton(ID_ONLINE_HELP, Text(IDS_RIBBON_HELP), 13));

    // 6. The Style button in the tab row.
    auto* style = new CMFCRibbonButton(static_cast<unsigned>(-1), Text(IDS_RIBBON_STYLE), -1, -1);
    style->SetMenu(IDR_THEME_MENU, false, true);
    style->SetToolTipText(Text(IDS_RIBBON_STYLE_TIP));
    style->SetDescription(Text(IDS_RIBBON_STYLE_DESC));
    m_ribbonBar.AddToTabs(style);

    // 7. Quick access commands.
    m_ribbonBar.SetQuickAccessCommands({FileNew, FileOpen, FileSave, FilePrintDirect});

    // 8. The About button of the tab row: no label, keytip "a", an empty picture.
    auto* about = new CMFCRibbonButton(AppAbout, "\na", -1, -1);
    about->SetPicture(m_panelImages.GetImage(0));
    m_ribbonBar.AddToTabs(about);
}

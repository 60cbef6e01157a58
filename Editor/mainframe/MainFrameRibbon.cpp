// The content of the ribbon: application button and menu, the category
// "&Home" with its panels, the tab-row elements and the quick access commands.
#include "Editor/mainframe/MainFrame.h"

#include "platform/framework/app/Resources.h"
#include "Editor/resources/resource.h"

namespace {

std::string Text(unsigned id)
{
    return platform::app::LoadString(id);  // a missing string gives an empty label
}

}  // namespace

// Called from OnCreate after the ribbon bar exists; besides filling it, it stores the output check
// box that GetOutputCheckBox hands out.
void CMainFrame::BuildRibbon()
{
    // The application button.
    m_applicationButton.SetImage(IDB_MAIN);
    // Nothing before the line break and "f" after it: no label and keytip "f", the same form as
    // the About button at the end.
    m_applicationButton.SetText("\nf");
    m_applicationButton.SetToolTipText(Text(IDS_RIBBON_FILE));
    m_ribbonBar.SetApplicationButton(&m_applicationButton, wxSize(45, 45));

    // The application menu.
    CMFCRibbonMainPanel* mainPanel = m_ribbonBar.AddMainCategory(Text(IDS_RIBBON_FILE), IDB_SMALL_FILE, IDB_LARGE_FILE);
    // The two numbers are the small and large picture indices in the strips ImageStrip builds for
    // IDB_SMALL_FILE and IDB_LARGE_FILE, where slots 0 to 3 hold the new, open, save and save-as
    // pictures.
    mainPanel->Add(new CMFCRibbonButton(ID_FILE_NEW, Text(IDS_RIBBON_NEW), 0, 0));
    mainPanel->Add(new CMFCRibbonButton(ID_FILE_OPEN, Text(IDS_RIBBON_OPEN), 1, 1));
    mainPanel->Add(new CMFCRibbonButton(ID_FILE_SAVE, Text(IDS_RIBBON_SAVE), 2, 2));
    mainPanel->Add(new CMFCRibbonButton(ID_FILE_SAVE_AS, Text(IDS_RIBBON_SAVEAS), 3, 3));

    auto* print = new CMFCRibbonButton(ID_FILE_PRINT, Text(IDS_RIBBON_PRINT), 6, 6);
    print->SetKeys("p", "w");
    print->AddSubItem(new CMFCRibbonLabel(Text(IDS_RIBBON_PRINT_LABEL)));
    // Quick print, preview and setup take strip slots 7, 8 and 11: the printer with a tick, a page
    // with a magnifier and the printer with a gear.
    print->AddSubItem(new CMFCRibbonButton(ID_FILE_PRINT_DIRECT, Text(IDS_RIBBON_PRINT_QUICK), 7, 7, true));
    print->AddSubItem(new CMFCRibbonButton(ID_FILE_PRINT_PREVIEW, Text(IDS_RIBBON_PRINT_PREVIEW), 8, 8, true));
    print->AddSubItem(new CMFCRibbonButton(ID_FILE_PRINT_SETUP, Text(IDS_RIBBON_PRINT_SETUP), 11, 11, true));
    mainPanel->Add(print);
    mainPanel->Add(new CMFCRibbonSeparator(true));
    mainPanel->Add(new CMFCRibbonButton(ID_FILE_CLOSE, Text(IDS_RIBBON_CLOSE), 9, 9));

    // Recent documents, and Exit at the bottom.
    mainPanel->AddRecentFilesList(Text(IDS_RIBBON_RECENT_DOCS), 300);
    // Index 15 is filled only in the 16-slot small file strip; the large one has 14 slots.
    mainPanel->AddToBottom(new CMFCRibbonMainPanelButton(ID_APP_EXIT, Text(IDS_RIBBON_EXIT), 15));

    // The category "&Home".
    CMFCRibbonCategory* home = m_ribbonBar.AddCategory(Text(IDS_RIBBON_HOME), IDB_SMALL_HOME, IDB_LARGE_HOME);

    // Its panels.
    CMFCRibbonPanel* edit = home->AddPanel(Text(IDS_RIBBON_CLIPBOARD), m_panelImages.GetImage(27));
    // Buttons in this category take indices from the Home strips: paste 0, cut 1, copy 2, find 4,
    // replace 5, about 12 and help 13 in the small strip, while large slot 0 is the paste picture
    // with a sheet.
    edit->Add(new CMFCRibbonButton(ID_EDIT_PASTE, Text(IDS_RIBBON_PASTE), 0, 0));
    edit->Add(new CMFCRibbonButton(ID_EDIT_CUT, Text(IDS_RIBBON_CUT), 1));
    edit->Add(new CMFCRibbonButton(ID_EDIT_COPY, Text(IDS_RIBBON_COPY), 2));

    CMFCRibbonPanel* search = home->AddPanel(Text(IDS_RIBBON_SEARCH), m_panelImages.GetImage(27));
    search->Add(new CMFCRibbonButton(ID_EDIT_FIND, Text(IDS_FIND), 4));
    search->Add(new CMFCRibbonButton(ID_EDIT_REPLACE, Text(IDS_REPLACE), 5));

    CMFCRibbonPanel* view = home->AddPanel(Text(IDS_RIBBON_VIEW), m_panelImages.GetImage(7));
    view->Add(new CMFCRibbonCheckBox(ID_VIEW_STATUS_BAR, Text(IDS_RIBBON_STATUSBAR)));
    // The check box shares ID_VIEW_OUTPUTWND with the output pane, whose show toggle and check
    // come from DockPane's binding for that id.
    m_outputCheckBox = new CMFCRibbonCheckBox(ID_VIEW_OUTPUTWND, Text(IDS_RIBBON_OUTPUTWINDOW));
    view->Add(m_outputCheckBox);

    CMFCRibbonPanel* window = home->AddPanel(Text(IDS_RIBBON_WINDOW), m_panelImages.GetImage(7));
    // Large slot 1 of the Home strip is the picture of four arranged windows.
    auto* windows = new CMFCRibbonButton(ID_WINDOW_MANAGER, Text(IDS_RIBBON_WINDOWS), -1, 1);
    windows->SetMenu(IDR_WINDOWS_MENU, true);
    window->Add(windows);

    CMFCRibbonPanel* zrv = home->AddPanel(Text(IDS_RIBBON_ZRV), m_panelImagesExtra.GetImage(7));
    // Large slot 2 of the Home strip is the monitor with a landscape.
    zrv->Add(new CMFCRibbonButton(ID_COMPILE, Text(IDS_COMPILE), 0, 2));
    zrv->Add(new CMFCRibbonButton(ID_APP_ABOUT, Text(IDS_RIBBON_ABOUT), 12));
    zrv->Add(new CMFCRibbonButton(ID_ONLINE_HELP, Text(IDS_RIBBON_HELP), 13));

    // The Style button in the tab row.
    auto* style = new CMFCRibbonButton(static_cast<unsigned>(-1), Text(IDS_RIBBON_STYLE), -1, -1);
    style->SetMenu(IDR_THEME_MENU, false, true);
    style->SetToolTipText(Text(IDS_RIBBON_STYLE_TIP));
    style->SetDescription(Text(IDS_RIBBON_STYLE_DESC));
    m_ribbonBar.AddToTabs(style);

    // Quick access commands.
    m_ribbonBar.SetQuickAccessCommands({ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_PRINT_DIRECT});

    // The About button of the tab row: no label, keytip "a", an empty picture.
    auto* about = new CMFCRibbonButton(ID_APP_ABOUT, "\na", -1, -1);
    about->SetPicture(m_panelImages.GetImage(0));
    m_ribbonBar.AddToTabs(about);
}

// The print commands as the frame receives them: Print and Quick Print
// report a missing print service instead of waiting on it; Print Preview
// opens a non-modal preview that the frame's commands drive.
#include <cstdlib>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/generic/prntdlgg.h>
#include <wx/image.h>
#include <wx/prntbase.h>
#include <wx/textctrl.h>

#include "tests/editor/print/PreviewInput.h"
#include "tests/editor/print/PrintFixture.h"
#include "tests/editor/support/ScreenshotFolder.h"
#include "platform/framework/app/WinAppEx.h"
#include "platform/framework/core/CommandIds.h"
#include "Editor/documents/ChildFrame.h"
#include "Editor/documents/EditorDoc.h"
#include "platform/framework/print/PrintPreview.h"
#include "platform/framework/print/PrintService.h"
#include "Editor/views/EditorView.h"

namespace editor::test {

namespace {

// Papers in a picture of the preview, counted by their shadows: runs of at
// least three columns that are dark through the middle of the picture, as
// the shadow on a paper's right is and text never is.
int DarkColumnRuns(const wxImage& image)
{
    const int top = image.GetHeight() / 2 - 60;
    const int bottom = image.GetHeight() / 2 + 60;
    int runs = 0;
    int width = 0;
    for (int x = 0; x <= image.GetWidth(); ++x) {
        int dark = 0;
        for (int y = top; x < image.GetWidth() && y < bottom; ++y)
            dark += image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 150 ? 1 : 0;
        if (dark >= (bottom - top) * 95 / 100) {
            ++width;
            continue;
        }
        // A shadow is a few pixels wide; a paper's border line is one.
        runs += width >= 3 ? 1 : 0;
        width = 0;
    }
    return runs;
}

class PrintCommandsTest : public PrintFixture {
protected:
    int BoxesSaying(const std::string& text) const
    {
        int count = 0;
        for (const ShownBox& box : m_boxes)
            count += box.text == text ? 1 : 0;
        return count;
    }
};

// Names a print service that does not run, for as long as it lives.
class NoPrintService {
public:
    explicit NoPrintService(const std::string& folder)
    {
        if (const char* server = std::getenv("CUPS_SERVER"))
            m_previous = server;
        setenv("CUPS_SERVER", (folder + "/no-scheduler.sock").c_str(), 1);
    }
    ~NoPrintService()
    {
        if (m_previous.empty())
            unsetenv("CUPS_SERVER");
        else
            setenv("CUPS_SERVER", m_previous.c_str(), 1);
    }

private:
    std::string m_previous;
};

TEST_F(PrintCommandsTest, PrintAndQuickPrintReportAMissingPrintService)
{
    NoPrintService none(m_folder);
    ASSERT_FALSE(platform::print::PrintServiceAvailable());
    CEditorDoc* document = Script("int a;\n");
    CChildFrame* frame = FrameOf(document);
    for (int command : {ID_FILE_PRINT_DIRECT, ID_FILE_PRINT}) {
        SCOPED_TRACE(command);
        m_boxes.clear();
        EXPECT_TRUE(Command(frame, command));
        Pump();
        EXPECT_EQ(BoxesSaying(platform::print::NoPrintServiceMessage()), 1);
    }
}

TEST_F(PrintCommandsTest, PreviewIsShownNonModallyAndTheFrameCommandsDriveIt)
{
    CEditorDoc* document = Script(Lines(80));
    CChildFrame* frame = FrameOf(document);
    EXPECT_FALSE(IsChecked(frame, ID_FILE_PRINT_PREVIEW));
    EXPECT_TRUE(Command(frame, ID_FILE_PRINT_PREVIEW));
    Pump();
    wxPreviewFrame* preview = platform::print::PrintPreviewOf(frame);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(frame->IsPrintPreview());
    EXPECT_TRUE(IsChecked(frame, ID_FILE_PRINT_PREVIEW));
    EXPECT_TRUE(m_frame->IsEnabled()) << "the main frame stays usable";

    // What the user sees.
    preview->SetSize(700, 900);
    preview->Raise();
    for (int i = 0; i < 5; ++i) {
        Pump();
        wxMilliSleep(50);
    }
    const wxSize size = preview->GetClientSize();
    wxBitmap shot(size.x, size.y, 24);
    {
        wxClientDC screen(preview);
        wxMemoryDC memory(shot);
        memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    }
    shot.SaveFile(ScreenshotFolder() + "/print-preview.png", wxBITMAP_TYPE_PNG);

    {
        // Print while previewing goes through the preview's own Print.
        NoPrintService none(m_folder);
        m_boxes.clear();
        EXPECT_TRUE(Command(frame, ID_FILE_PRINT));
        Pump();
        EXPECT_EQ(BoxesSaying(platform::print::NoPrintServiceMessage()), 1);
        EXPECT_NE(platform::print::PrintPreviewOf(frame), nullptr);
    }

    // Print Preview again closes the preview.
    EXPECT_TRUE(Command(frame, ID_FILE_PRINT_PREVIEW));
    Pump();
    EXPECT_EQ(platform::print::PrintPreviewOf(frame), nullptr);
    EXPECT_FALSE(frame->IsPrintPreview());
    EXPECT_FALSE(IsChecked(frame, ID_FILE_PRINT_PREVIEW));
}

TEST_F(PrintCommandsTest, StoredPreviewPagesChooseOneOrTwoPagesSideBySide)
{
    setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
    CWinAppEx* app = AfxGetApp();
    ASSERT_NE(app, nullptr);
    const struct {
        int stored;
        int papers;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {7, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        app->WriteProfileInt("Settings", "PreviewPages", c.stored);
        app->LoadStdProfileSettings(8);
        CEditorDoc* document = Script(Lines(300));
        CChildFrame* frame = FrameOf(document);
        ASSERT_TRUE(Command(frame, ID_FILE_PRINT_PREVIEW));
        wxPreviewFrame* preview = platform::print::PrintPreviewOf(frame);
        ASSERT_NE(preview, nullptr);
        preview->Raise();
        for (int i = 0; i < 8; ++i) {
            Pump();
            wxMilliSleep(40);
        }
        preview->Refresh();
        Pump();
        const wxImage picture = PreviewCanvasPicture(preview);
        ASSERT_TRUE(picture.IsOk());
        if (c.stored == 2) {
            wxBitmap(picture).SaveFile(ScreenshotFolder() + "/print-preview-two-pages.png", wxBITMAP_TYPE_PNG);
        }
        EXPECT_EQ(DarkColumnRuns(picture), c.papers);
        Command(frame, ID_FILE_PRINT_PREVIEW);
        Pump();
        CloseAll();
    }
    app->WriteProfileInt("Settings", "PreviewPages", 0);
    app->LoadStdProfileSettings(8);
}

TEST_F(PrintCommandsTest, ClosingTheScriptClosesItsPreview)
{
    CEditorDoc* document = Script("x\n");
    CChildFrame* frame = FrameOf(document);
    Command(frame, ID_FILE_PRINT_PREVIEW);
    Pump();
    ASSERT_NE(platform::print::PrintPreviewOf(frame), nullptr);
    CloseAll();
    Pump();
    for (wxWindow* window : wxTopLevelWindows)
        EXPECT_TRUE(!dynamic_cast<wxPreviewFrame*>(window) || window->IsBeingDeleted());
}

TEST_F(PrintCommandsTest, PageSetupReadsAndStoresTheMarginsUnlessCancelled)
{
    setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
    CWinAppEx* app = AfxGetApp();
    ASSERT_NE(app, nullptr);
    app->WriteProfileInt("PageSetup", "LeftMargin", 1000);
    app->WriteProfileInt("PageSetup", "TopMargin", 2000);
    CEditorDoc* document = Script("x\n");
    CEditorView* view = ViewOf(document);
    view->m_metricUnits = TRUE;

    // Cancelled: the margins read from the settings stay, nothing is written.
    wxTheApp->CallAfter([] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxGenericPageSetupDialog*>(window))
                dialog->EndModal(wxID_CANCEL);
    });
    Command(FrameOf(document), ID_FILE_PAGE_SETUP);
    EXPECT_EQ(view->m_printMargins, CRect(1000, 2000, 0, 0));
    EXPECT_EQ(app->GetProfileInt("PageSetup", "RightMargin", -1), -1);

    // OK with a new left margin of 25 mm: the others keep their exact values.
    wxTheApp->CallAfter([] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxGenericPageSetupDialog*>(window)) {
                dialog->m_marginLeftText->SetValue("25");
                dialog->TransferDataFromWindow();  // what its OK button does
                dialog->EndModal(wxID_OK);
            }
    });
    Command(FrameOf(document), ID_FILE_PAGE_SETUP);
    EXPECT_EQ(view->m_printMargins, CRect(2500, 2000, 0, 0));
    EXPECT_EQ(app->GetProfileInt("PageSetup", "LeftMargin", -1), 2500);
    EXPECT_EQ(app->GetProfileInt("PageSetup", "TopMargin", -1), 2000);
    EXPECT_EQ(app->GetProfileInt("PageSetup", "BottomMargin", -1), 0);
    unsetenv("XDG_CONFIG_HOME");
}

}  // namespace

}  // namespace editor::test

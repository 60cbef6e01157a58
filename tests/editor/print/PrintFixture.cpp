/*
 * Helpers the print tests share: documents made from given text, the page size the preview
 * reports, "line N" text, and reference pictures of a header or footer band to compare against
 * printed pages. BandReference places its text and rule from twice TextHeight, which measures
 * "Page 1" the way the preview does.
 */
#include "tests/editor/print/PrintFixture.h"

#include <wx/dcmemory.h>

#include "Editor/documents/ChildFrame.h"
#include "Editor/documents/EditorDoc.h"
#include "platform/framework/core/CommandIds.h"
#include "platform/framework/print/PrintPreview.h"
#include "platform/framework/print/ViewPrintout.h"
#include "Editor/scintilla/ScintillaCtrl.h"
#include "Editor/views/EditorView.h"

namespace editor::test {

CEditorDoc* PrintFixture::Script(const std::string& text)
{
    CEditorDoc* document = NewDocument();
    // A null document from NewDocument is returned as it is, without any text.
    if (document) {
        CtrlOf(document).Call(SCI_SETTEXT, 0, reinterpret_cast<sptr_t>(text.c_str()));
        // The caret goes back to the start with nothing selected, so a later print dialog is not
        // offered a selection.
        CtrlOf(document).Call(SCI_SETSEL, 0, 0);
    }
    return document;
}

wxSize PrintFixture::PreviewPageSizeMM(CEditorDoc* document)
{
    EXPECT_TRUE(Command(FrameOf(document), ID_FILE_PRINT_PREVIEW));
    Pump();
    platform::print::ViewPrintPreview* preview = platform::print::PrintPreviewJobOf(FrameOf(document));
    EXPECT_NE(preview, nullptr);
    // With no preview job the size is 0 by 0, and the preview is not closed.
    if (!preview)
        return wxSize(0, 0);
    int width = 0, height = 0;
    preview->GetPrintout()->GetPageSizeMM(&width, &height);
    // The preview is closed and pumped before returning, so the frame has no preview left open.
    platform::print::ClosePrintPreview(FrameOf(document));
    Pump();
    return wxSize(width, height);
}

std::string PrintFixture::Lines(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "line " + std::to_string(i) + "\n";
    return text;
}

int PrintFixture::TextHeight()
{
    // As the preview measures it: at the printer's resolution.
    platform::print::ViewPrintout printout(nullptr, nullptr, "probe");
    // The probe printout has no document or view and is given an A4 page before it is measured.
    printout.SetPageSizeMM(210, 297);
    return printout.PreviewMeasuringContext().GetTextExtent("Page 1").GetHeight();
}

wxImage PrintFixture::BandReference(wxSize page, const std::string& text, bool header)
{
    wxBitmap bitmap(page.x, page.y, 24);
    {
        // The DC lives in its own scope so the bitmap is released from it before it is turned into
        // an image.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(*wxNORMAL_FONT);
        dc.SetPen(*wxBLACK_PEN);
        dc.SetTextForeground(*wxBLACK);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        const int right = page.x - 1, bottom = page.y - 1;
        // The text and rule sit at fixed fractions of the band height h: with a TextHeight of 15,
        // h is 30, so a header's text is at y 10 and its rule at y 25; on a page 100 high (bottom
        // 99) a footer's text is at 79 and its rule at 74.
        const int h = 2 * TextHeight();
        if (header) {
            dc.DrawText(wxString::FromUTF8(text), 0, h / 3);
            dc.DrawLine(0, h - 5, right, h - 5);
        } else {
            dc.DrawText(wxString::FromUTF8(text), 0, bottom - 2 * h / 3);
            dc.DrawLine(0, bottom - h + 5, right, bottom - h + 5);
        }
    }
    return bitmap.ConvertToImage();
}

}  // namespace editor::test

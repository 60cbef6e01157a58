#pragma once

#include <string>

#include "tests/editor/support/EditorFixture.h"
#include "tests/editor/print/PageRendering.h"

namespace editor::test {

class PrintFixture : public EditorFixture {
protected:
    // A new document with the text, nothing selected.
    CEditorDoc* Script(const std::string& text);
    // "line 1\n" ... "line n\n".
    static std::string Lines(int count);
    // Height of the page font's text: the header and footer bands are twice it.
    static int TextHeight();
    // A white page with text and rule drawn as a page header or footer draws them.
    static wxImage BandReference(wxSize page, const std::string& text, bool header);
    // The page size in millimetres the document's print preview lays out,
    // read from a preview opened and closed again; (0, 0) when none opens.
    wxSize PreviewPageSizeMM(CEditorDoc* document);
};

}  // namespace editor::test

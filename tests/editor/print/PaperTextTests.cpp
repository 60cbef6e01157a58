// Whatever bytes a script holds, the paper shows every line of it, page by
// page as the preview does: the component draws some characters (control
// characters, bytes that are no UTF-8) through clips of its own.
#include <string>
#include <vector>

#include "Editor/documents/EditorDoc.h"
#include "Editor/scintilla/ScintillaCtrl.h"
#include "Editor/views/EditorView.h"
#include "tests/editor/print/PrintServiceFixture.h"

namespace editor::test {

namespace {

class PaperTextTest : public PrintServiceFixture {
protected:
    // A document holding exactly these bytes, NULs included.
    CEditorDoc* ScriptBytes(const std::string& bytes)
    {
        CEditorDoc* document = NewDocument();
        if (document) {
            CtrlOf(document).Call(SCI_CLEARALL, 0, 0);
            CtrlOf(document).Call(SCI_ADDTEXT, bytes.size(), reinterpret_cast<sptr_t>(bytes.data()));
            CtrlOf(document).Call(SCI_SETSEL, 0, 0);
        }
        return document;
    }
};

// Lines "line N" of a script, where line `at` holds `odd` in the middle and
// line `endsAt` ends with it.
std::string LinesWith(int count, const std::string& odd, int at, int endsAt)
{
    std::string text;
    for (int i = 1; i <= count; ++i) {
        text += "line " + std::to_string(i);
        if (i == at)
            text += " x" + odd + "y";
        if (i == endsAt)
            text += odd;
        text += "\n";
    }
    return text;
}

// Every byte but the line ends, one to a line, between two letters.
std::string EveryByte()
{
    std::string text;
    int line = 0;
    for (int byte = 0; byte <= 0xFF; ++byte) {
        if (byte == '\n' || byte == '\r')
            continue;
        text += "line " + std::to_string(++line) + " x" + std::string(1, static_cast<char>(byte)) + "y\n";
    }
    return text;
}

std::string ControlCharacters()
{
    std::string characters;
    for (int byte = 0; byte < 0x20; ++byte)
        if (byte != '\n' && byte != '\r')
            characters += static_cast<char>(byte);
    return characters + "\x7f";
}

// The line numbers' column of the preview at 100 %, left of every line's text.
constexpr int kNumberColumn = 45;

struct OddBytes {
    const char* name;
    std::string text;
    int lines;
};

TEST_F(PaperTextTest, EveryLineReachesThePaperAsInThePreviewWhateverItsBytes)
{
    const std::vector<OddBytes> cases = {
        {"every byte 0x00-0xFF", EveryByte(), 254},
        {"0xE9 ending line 10", LinesWith(130, "\xe9", 0, 10), 130},
        {"\\x01 in line 10", LinesWith(130, "\x01", 10, 0), 130},
        {"form feed ending line 10", LinesWith(130, "\f", 0, 10), 130},
        {"all control characters in line 10", LinesWith(130, ControlCharacters(), 10, 0), 130},
        {"a lone UTF-8 lead byte and a stray continuation byte", LinesWith(130, "\xc3 \x80", 5, 70), 130},
    };
    for (const OddBytes& script : cases) {
        SCOPED_TRACE(script.name);
        CEditorDoc* document = ScriptBytes(script.text);
        ASSERT_NE(document, nullptr);
        const std::vector<wxImage> preview = PreviewPages(ViewOf(document));
        const std::string file = QuickPrint(document);
        ASSERT_FALSE(file.empty());
        // Every line stands where the preview has it: the line numbers'
        // column (the boxes of control characters may touch the next line).
        ExpectPreviewsPages(file, preview, kNumberColumn);

        // Each line's number and text, once, in order, page after page (and
        // the empty line after the last line end).
        PrintedPdf pdf(file);
        std::vector<std::string> printed, all;
        for (int page = 1; page <= pdf.PageCount(); ++page)
            for (const auto& [number, text] : ReadPage(pdf, page).numberedLines)
                printed.push_back(std::to_string(number) + " " + text.substr(0, text.find(' ', 5)));
        for (int line = 1; line <= script.lines; ++line)
            all.push_back(std::to_string(line) + " line " + std::to_string(line));
        all.push_back(std::to_string(script.lines + 1) + " ");
        EXPECT_EQ(printed, all);
        CloseAll();
    }
}

}  // namespace

}  // namespace editor::test

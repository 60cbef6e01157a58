#pragma once
// Printing through a real print service: the test run's own CUPS scheduler
// with a PDF printer (scripts/print-service). What was printed is read back
// from the PDF: the text of each page, where its words stand and where its
// ink lies.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <wx/image.h>
#include <wx/timer.h>

#include "tests/editor/print/PrintFixture.h"
#include "tests/editor/print/PrintedPdf.h"

class CEditorView;

namespace editor::test {

constexpr int kA4WidthHundredthsMm = 21000;
constexpr int kA4HeightHundredthsMm = 29700;

// One printed page as text: the header, the lines of the script with their
// numbers, the footer.
struct PrintedPage {
    std::string header;
    std::string footer;
    std::vector<std::pair<int, std::string>> numberedLines;  // number in the margin, text
    std::vector<std::string> otherLines;
};

PrintedPage ReadPage(const PrintedPdf& pdf, int page);

// Confirms the toolkit's print dialog (GTK's own window, out of wx's reach)
// once it has chosen the default printer, as a user pressing Print would,
// after changing the dialog's settings named in `changes` ("print-pages",
// "page-ranges", ...) as a user would; or presses `response` instead of
// Print. The GTK functions are looked up in the running program, which has
// GTK loaded already.
class PrintDialogConfirmer {
public:
    static constexpr int kResponsePrint = -5;
    static constexpr int kResponsePreview = -10;
    explicit PrintDialogConfirmer(std::map<std::string, std::string> changes = {}, int response = kResponsePrint);
    bool Usable() const;
    bool Confirmed() const { return m_confirmed; }
    // What the dialog showed before the changes: its "print-pages" setting
    // and whether it offered a selection.
    std::string PrintPagesShown() const { return m_printPagesShown; }
    bool SelectionOffered() const { return m_selectionOffered; }
    // Also turns the paper to landscape, in the dialog's Page Setup tab.
    void TurnToLandscape() { m_landscape = true; }

private:
    struct List {
        void* data;
        List* next;
        List* previous;
    };
    using ListToplevels = List* (*)();
    using TypeName = const char* (*)(void*);
    using SelectedPrinter = void* (*)(void*);
    using Response = void (*)(void*, int);
    using FreeList = void (*)(List*);
    using IsDefault = int (*)(void*);
    using GetSettings = void* (*)(void*);
    using SetSettings = void (*)(void*, void*);
    using SettingsSet = void (*)(void*, const char*, const char*);
    using SettingsGet = const char* (*)(void*, const char*);

    void ConfirmWhenReady();
    void ChangeSettings(void* dialog);

    std::map<std::string, std::string> m_changes;
    int m_responseWanted;
    GetSettings m_getSettings;
    SetSettings m_setSettings;
    SettingsSet m_settingsSet;
    SettingsGet m_settingsGet;
    IsDefault m_hasSelection;
    IsDefault m_supportsSelection;
    IsDefault m_unref;
    bool m_landscape = false;
    std::string m_printPagesShown;
    bool m_selectionOffered = false;

    ListToplevels m_toplevels;
    TypeName m_typeName;
    SelectedPrinter m_selectedPrinter;
    Response m_response;
    FreeList m_freeList;
    IsDefault m_isDefault;
    IsDefault m_hasDetails;
    wxTimer m_timer;
    bool m_confirmed = false;
};

// Turns the page set-up of a GTK dialog to landscape, through the dialog's
// getter and setter of its page set-up.
void TurnPageSetup(void* dialog, const char* getter, const char* setter);

class PrintServiceFixture : public PrintFixture {
protected:
    void SetUp() override;

    // Runs one of the service's commands (lpadmin, cupsreject, ...) on the
    // test run's scheduler; its exit status.
    static int Service(const std::string& command);
    // scripts/print-service of the source tree.
    static std::string PrintServiceScript();

    // Quick Print of the document; the PDF it gave.
    std::string QuickPrint(CEditorDoc* document);
    // A job of the view without a dialog, from page `from` on.
    std::string PrintFromPage(CEditorView* view, int from);
    // The pages the preview shows for the view.
    static std::vector<wxImage> PreviewPages(CEditorView* view);
    // Where the printable area begins on the sheet, in pixels at `dpi`.
    static wxPoint PrintableOrigin(int dpi);
    // The printed pages look as the preview's: as many, and on each the
    // same bands of ink (header, each line, footer) at the same heights,
    // over the whole width or over the leftmost `columns` pixels.
    static void ExpectPreviewsPages(const std::string& file, const std::vector<wxImage>& preview, int columns = 0);
};

}  // namespace editor::test

/*
 * Helpers for tests that print through the test run's print service and check the result against
 * the preview. ReadPage splits a PDF page's text into header, footer and numbered script lines.
 * PrintDialogConfirmer polls the toplevel GTK windows on a timer. Once the print dialog has its
 * default printer ready, it applies the requested settings and answers the dialog. The fixture's
 * print routes snapshot the PDF folder before each job and wait for the one new file.
 * ExpectPreviewsPages renders each printed page, cuts out the printable area and compares its ink
 * bands with the preview's page.
 */
#include "tests/editor/print/PrintServiceFixture.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>

#include "Editor/documents/EditorDoc.h"
#include "Editor/views/EditorView.h"
#include "platform/framework/core/CommandIds.h"
#include "platform/framework/print/PrintInfo.h"
#include "platform/framework/print/PrintJob.h"
#include "platform/framework/print/PrinterMargins.h"

namespace editor::test {

PrintedPage ReadPage(const PrintedPdf& pdf, int page)
{
    PrintedPage printed;
    std::vector<std::string> lines = pdf.PageLines(page);
    // With fewer than two lines there is no header or footer: both stay empty and every line is
    // classified below.
    if (lines.size() >= 2) {
        printed.header = lines.front();
        printed.footer = lines.back();
        lines = std::vector<std::string>(lines.begin() + 1, lines.end() - 1);
    }
    const std::regex numbered("(\\d+)(?:\\s+(.*))?");
    for (const std::string& line : lines) {
        std::smatch match;
        if (std::regex_match(line, match, numbered))
            printed.numberedLines.emplace_back(std::stoi(match[1]), match[2]);
        else
            printed.otherLines.push_back(line);
    }
    return printed;
}

void TurnPageSetup(void* dialog, const char* getter, const char* setter)
{
    using Get = void* (*)(void*);
    using Set = void (*)(void*, void*);
    using Copy = void* (*)(void*);
    using Orient = void (*)(void*, int);
    using Unref = void (*)(void*);
    auto get = reinterpret_cast<Get>(dlsym(RTLD_DEFAULT, getter));
    auto set = reinterpret_cast<Set>(dlsym(RTLD_DEFAULT, setter));
    auto copy = reinterpret_cast<Copy>(dlsym(RTLD_DEFAULT, "gtk_page_setup_copy"));
    auto orient = reinterpret_cast<Orient>(dlsym(RTLD_DEFAULT, "gtk_page_setup_set_orientation"));
    auto unref = reinterpret_cast<Unref>(dlsym(RTLD_DEFAULT, "g_object_unref"));
    ASSERT_TRUE(get && set && copy && orient && unref);
    // The copy is modified and handed to the dialog, then this function's reference to it is
    // released, so the dialog's own page set-up is never changed in place.
    void* setup = copy(get(dialog));
    orient(setup, 1);  // landscape
    set(dialog, setup);
    unref(setup);
}

PrintDialogConfirmer::PrintDialogConfirmer(std::map<std::string, std::string> changes, int response)
    : m_changes(std::move(changes)), m_responseWanted(response)
{
    m_getSettings = reinterpret_cast<GetSettings>(dlsym(RTLD_DEFAULT, "gtk_print_unix_dialog_get_settings"));
    m_setSettings = reinterpret_cast<SetSettings>(dlsym(RTLD_DEFAULT, "gtk_print_unix_dialog_set_settings"));
    m_settingsSet = reinterpret_cast<SettingsSet>(dlsym(RTLD_DEFAULT, "gtk_print_settings_set"));
    m_settingsGet = reinterpret_cast<SettingsGet>(dlsym(RTLD_DEFAULT, "gtk_print_settings_get"));
    m_hasSelection = reinterpret_cast<IsDefault>(dlsym(RTLD_DEFAULT, "gtk_print_unix_dialog_get_has_selection"));
    m_supportsSelection =
        reinterpret_cast<IsDefault>(dlsym(RTLD_DEFAULT, "gtk_print_unix_dialog_get_support_selection"));
    m_unref = reinterpret_cast<IsDefault>(dlsym(RTLD_DEFAULT, "g_object_unref"));
    m_toplevels = reinterpret_cast<ListToplevels>(dlsym(RTLD_DEFAULT, "gtk_window_list_toplevels"));
    m_typeName = reinterpret_cast<TypeName>(dlsym(RTLD_DEFAULT, "g_type_name_from_instance"));
    m_selectedPrinter =
        reinterpret_cast<SelectedPrinter>(dlsym(RTLD_DEFAULT, "gtk_print_unix_dialog_get_selected_printer"));
    m_response = reinterpret_cast<Response>(dlsym(RTLD_DEFAULT, "gtk_dialog_response"));
    m_freeList = reinterpret_cast<FreeList>(dlsym(RTLD_DEFAULT, "g_list_free"));
    m_isDefault = reinterpret_cast<IsDefault>(dlsym(RTLD_DEFAULT, "gtk_printer_is_default"));
    m_hasDetails = reinterpret_cast<IsDefault>(dlsym(RTLD_DEFAULT, "gtk_printer_has_details"));
    // The timer only fires while the event loop runs, so a test must pump events after starting
    // the action that opens the dialog.
    m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { ConfirmWhenReady(); });
    // If any symbol is missing the timer never starts, Confirmed() stays false, and tests check
    // Usable() first.
    if (Usable())
        m_timer.Start(50);
}

bool PrintDialogConfirmer::Usable() const
{
    // The symbols that TurnPageSetup looks up are not checked here; it asserts on them itself.
    return m_toplevels && m_typeName && m_selectedPrinter && m_response && m_freeList && m_isDefault && m_hasDetails &&
           m_getSettings && m_setSettings && m_settingsSet && m_settingsGet && m_hasSelection && m_supportsSelection &&
           m_unref;
}

void PrintDialogConfirmer::ChangeSettings(void* dialog)
{
    void* settings = m_getSettings(dialog);
    // Read before any change is applied, so PrintPagesShown() reports what the dialog offered by
    // itself; a null value becomes "".
    const char* pages = m_settingsGet(settings, "print-pages");
    m_printPagesShown = pages ? pages : "";
    m_selectionOffered = m_hasSelection(dialog) && m_supportsSelection(dialog);
    // The settings are written back only when there is something to change.
    if (!m_changes.empty()) {
        for (const auto& [key, value] : m_changes)
            m_settingsSet(settings, key.c_str(), value.c_str());
        m_setSettings(dialog, settings);
    }
    // gtk_print_unix_dialog_get_settings returns a new reference, so it is released here whether
    // or not it was changed.
    m_unref(settings);
    if (m_landscape)
        TurnPageSetup(dialog, "gtk_print_unix_dialog_get_page_setup", "gtk_print_unix_dialog_set_page_setup");
}

void PrintDialogConfirmer::ConfirmWhenReady()
{
    List* windows = m_toplevels();
    for (List* item = windows; item; item = item->next) {
        // Other toplevels, such as wx's own frames, are skipped by their GType name.
        if (std::string(m_typeName(item->data)) != "GtkPrintUnixDialog")
            continue;
        // The scheduler's printers arrive after the dialog's own "Print to File".
        void* printer = m_selectedPrinter(item->data);
        if (printer && m_isDefault(printer) && m_hasDetails(printer)) {
            // The timer is stopped before responding so that a later tick cannot answer the dialog
            // a second time. If no dialog is ready yet, the timer keeps polling.
            m_confirmed = true;
            m_timer.Stop();
            ChangeSettings(item->data);
            m_response(item->data, m_responseWanted);
            break;
        }
    }
    // g_list_free frees only the list cells, not the windows they point to.
    m_freeList(windows);
}

void PrintServiceFixture::SetUp()
{
    PrintFixture::SetUp();
    // PrintedPdfFolder() is empty unless both PRINT_PDF_FOLDER and CUPS_SERVER are set. Every
    // later use of CUPS_SERVER relies on this skip.
    if (PrintedPdfFolder().empty())
        GTEST_SKIP() << "no private print service: scripts/test starts one";
}

int PrintServiceFixture::Service(const std::string& command)
{
    const std::string server = std::getenv("CUPS_SERVER");
    const auto space = command.find(' ');
    // The server option goes right after the command's first word. For example, "lpadmin -x
    // Second" runs as "lpadmin -h 'server' -x Second" with all output discarded. The command must
    // contain a space.
    return std::system(
        (command.substr(0, space) + " -h '" + server + "'" + command.substr(space) + " >/dev/null 2>&1").c_str());
}

std::string PrintServiceFixture::PrintServiceScript()
{
    return (std::filesystem::path(QUILLABY_SOURCE_DIR) / "scripts" / "print-service").string();
}

std::string PrintServiceFixture::QuickPrint(CEditorDoc* document)
{
    // The folder is snapshotted before the job so that WaitForPrintedPdf can tell the new file
    // from earlier ones.
    const auto before = PrintedPdfs();
    EXPECT_TRUE(Command(FrameOf(document), ID_FILE_PRINT_DIRECT));
    Pump();
    return WaitForPrintedPdf(before);
}

std::string PrintServiceFixture::PrintFromPage(CEditorView* view, int from)
{
    const auto before = PrintedPdfs();
    auto info = std::make_unique<CPrintInfo>();
    info->m_bDirect = TRUE;
    EXPECT_TRUE(view->OnPreparePrinting(info.get()));
    // PD_PAGENUMS makes the dialog data's page range count. kOpenEndedMaxPage as the last page
    // means printing runs from `from` to the document's end.
    info->m_pPD->m_pd.Flags |= PD_PAGENUMS;
    info->m_pPD->m_pd.nFromPage = static_cast<WORD>(from);
    info->m_pPD->m_pd.nToPage = static_cast<WORD>(platform::print::kOpenEndedMaxPage);
    platform::print::SendPrintJob(view, std::move(info));
    Pump();
    return WaitForPrintedPdf(before);
}

std::vector<wxImage> PrintServiceFixture::PreviewPages(CEditorView* view)
{
    return PageRendering(view).RenderFrom(1);
}

wxPoint PrintServiceFixture::PrintableOrigin(int dpi)
{
    const platform::print::PaperMargins margins =
        platform::print::PrinterPaperMargins("", kA4WidthHundredthsMm, kA4HeightHundredthsMm);
    // The margins are in hundredths of a millimetre, 2540 to the inch. For example, a left margin
    // of 635 at 96 dpi gives 24 pixels.
    return wxPoint(margins.left * dpi / 2540, margins.top * dpi / 2540);
}

void PrintServiceFixture::ExpectPreviewsPages(const std::string& file, const std::vector<wxImage>& preview, int columns)
{
    ASSERT_FALSE(file.empty()) << "nothing was printed";
    PrintedPdf pdf(file);
    ASSERT_EQ(pdf.PageCount(), static_cast<int>(preview.size()));
    const int dpi = 96;  // the preview's pixels at 100 %
    const wxPoint origin = PrintableOrigin(dpi);
    for (std::size_t i = 0; i < preview.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        const wxImage sheet = pdf.PagePicture(static_cast<int>(i + 1), dpi);
        ASSERT_TRUE(sheet.IsOk());
        // The preview shows the printable area only, so its page is laid over the sheet from the
        // printable origin. The assertion below keeps GetSubImage inside the sheet.
        const wxRect area(origin, preview[i].GetSize());
        ASSERT_TRUE(wxRect(sheet.GetSize()).Contains(area));
        // A positive `columns` narrows the comparison to the leftmost pixels. With 0 the whole
        // preview width is compared.
        const wxRect compared(0, 0, columns > 0 ? columns : area.width, area.height);
        const wxImage printed = sheet.GetSubImage(area).GetSubImage(compared);
        const wxImage previewed = preview[i].GetSubImage(compared);
        const auto printedRuns = InkRuns(printed, 0, printed.GetHeight());
        const auto previewRuns = InkRuns(previewed, 0, previewed.GetHeight());

        // Both pages must have the same number of ink runs, and each run's values must agree to
        // within 2 pixels.
        ASSERT_EQ(printedRuns.size(), previewRuns.size());
        for (std::size_t r = 0; r < printedRuns.size(); ++r) {
            EXPECT_NEAR(printedRuns[r].first, previewRuns[r].first, 2) << "band " << r;
            EXPECT_NEAR(printedRuns[r].second, previewRuns[r].second, 2) << "band " << r;
        }
    }
}

}  // namespace editor::test

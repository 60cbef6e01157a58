/*
 * Runs GTK's print and page set-up dialogs through function pointers found in the toolkit already
 * loaded, and converts between those dialogs and the program's PrinterChoice and JobChoice.
 * SettingsFor and PageSetupFor build a dialog's starting state from a choice. After a confirmed
 * run, TakePageSetup, TakePages and AddJobOptions read the user's answers back into it. LoadGtk
 * binds everything once; if any function is missing, both dialogs give up at once, the print
 * dialog as Cancel and the set-up dialog as false. On the program's side, paper sizes are held in
 * hundredths of a millimetre.
 */
#include "platform/framework/print/GtkPrintDialogs.h"

#include <cmath>
#include <cstring>
#include <string>

#include <wx/toplevel.h>
#include <wx/window.h>

#include "platform/os/LibrarySymbols.h"

namespace platform::print {

namespace {

// The few GTK functions the dialogs need, found in the running program
// (the toolkit links GTK; its development headers are not needed).
struct Gtk {
    using Object = void*;
    // Each pointer is typed by hand to match the GTK function bound to it; GTK objects pass as
    // void*, so the compiler cannot check that the two agree.
    Object (*printDialogNew)(const char*, Object) = nullptr;
    void (*printDialogSetSettings)(Object, Object) = nullptr;
    Object (*printDialogGetSettings)(Object) = nullptr;
    void (*printDialogSetPageSetup)(Object, Object) = nullptr;
    Object (*printDialogGetPageSetup)(Object) = nullptr;
    Object (*printDialogGetSelectedPrinter)(Object) = nullptr;
    void (*printDialogSetManualCapabilities)(Object, int) = nullptr;
    void (*printDialogSetSupportSelection)(Object, int) = nullptr;
    void (*printDialogSetHasSelection)(Object, int) = nullptr;
    void (*printDialogSetEmbedPageSetup)(Object, int) = nullptr;
    Object (*setupDialogNew)(const char*, Object) = nullptr;
    void (*setupDialogSetPageSetup)(Object, Object) = nullptr;
    Object (*setupDialogGetPageSetup)(Object) = nullptr;
    void (*setupDialogSetPrintSettings)(Object, Object) = nullptr;
    Object (*setupDialogGetPrintSettings)(Object) = nullptr;
    const char* (*printerGetName)(Object) = nullptr;
    int (*dialogRun)(Object) = nullptr;
    void (*widgetDestroy)(Object) = nullptr;
    Object (*settingsNew)() = nullptr;
    void (*settingsSet)(Object, const char*, const char*) = nullptr;
    const char* (*settingsGet)(Object, const char*) = nullptr;
    void (*settingsForeach)(Object, void (*)(const char*, const char*, void*), void*) = nullptr;
    int (*settingsGetPrintPages)(Object) = nullptr;
    void (*settingsSetPrintPages)(Object, int) = nullptr;
    Object (*settingsGetPageRanges)(Object, int*) = nullptr;
    Object (*pageSetupNew)() = nullptr;
    void (*pageSetupSetOrientation)(Object, int) = nullptr;
    int (*pageSetupGetOrientation)(Object) = nullptr;
    void (*pageSetupSetPaperSize)(Object, Object) = nullptr;
    Object (*pageSetupGetPaperSize)(Object) = nullptr;
    Object (*paperSizeNewCustom)(const char*, const char*, double, double, int) = nullptr;
    Object (*paperSizeNewFromIpp)(const char*, double, double) = nullptr;
    double (*paperSizeGetWidth)(Object, int) = nullptr;
    double (*paperSizeGetHeight)(Object, int) = nullptr;
    void (*paperSizeFree)(Object) = nullptr;
    void (*objectUnref)(Object) = nullptr;
    // Used to release the page-range array that GTK allocates for TakePages.
    void (*free)(Object) = nullptr;
};

const Gtk* LoadGtk()
{
    // Bound once and cached even when the result is null, so a toolkit that lacks one of these
    // functions is not searched again.
    static const Gtk* const loaded = []() -> const Gtk* {
        static Gtk g;
        // All or nothing: the chain stops at the first symbol that is not found, and then no table
        // is returned.
        const bool complete =
            os::BindLoadedSymbol("gtk_print_unix_dialog_new", g.printDialogNew) &&
            os::BindLoadedSymbol("gtk_print_unix_dialog_set_settings", g.printDialogSetSettings) &&
            os::BindLoadedSymbol("gtk_print_unix_dialog_get_settings", g.printDialogGetSettings) &&
            os::BindLoadedSymbol("gtk_print_unix_dialog_set_page_setup", g.printDialogSetPageSetup) &&
            os::BindLoadedSymbol("gtk_print_unix_dialog_get_page_setup", g.printDialogGetPageSetup) &&
            os::BindLoadedSymbol("gtk_print_unix_dialog_get_selected_printer", g.printDialogGetSelectedPrinter) &&
            os::BindLoadedSymbol("gtk_print_unix_dialog_set_manual_capabilities", g.printDialogSetManualCapabilities) &&
            os::BindLoadedSymbol("gtk_print_unix_dialog_set_support_selection", g.printDialogSetSupportSelection) &&
            os::BindLoadedSymbol("gtk_print_unix_dialog_set_has_selection", g.printDialogSetHasSelection) &&
            os::BindLoadedSymbol("gtk_print_unix_dialog_set_embed_page_setup", g.printDialogSetEmbedPageSetup) &&
            os::BindLoadedSymbol("gtk_page_setup_unix_dialog_new", g.setupDialogNew) &&
            os::BindLoadedSymbol("gtk_page_setup_unix_dialog_set_page_setup", g.setupDialogSetPageSetup) &&
            os::BindLoadedSymbol("gtk_page_setup_unix_dialog_get_page_setup", g.setupDialogGetPageSetup) &&
            os::BindLoadedSymbol("gtk_page_setup_unix_dialog_set_print_settings", g.setupDialogSetPrintSettings) &&
            os::BindLoadedSymbol("gtk_page_setup_unix_dialog_get_print_settings", g.setupDialogGetPrintSettings) &&
            os::BindLoadedSymbol("gtk_printer_get_name", g.printerGetName) &&
            os::BindLoadedSymbol("gtk_dialog_run", g.dialogRun) &&
            os::BindLoadedSymbol("gtk_widget_destroy", g.widgetDestroy) &&
            os::BindLoadedSymbol("gtk_print_settings_new", g.settingsNew) &&
            os::BindLoadedSymbol("gtk_print_settings_set", g.settingsSet) &&
            os::BindLoadedSymbol("gtk_print_settings_get", g.settingsGet) &&
            os::BindLoadedSymbol("gtk_print_settings_foreach", g.settingsForeach) &&
            os::BindLoadedSymbol("gtk_print_settings_get_print_pages", g.settingsGetPrintPages) &&
            os::BindLoadedSymbol("gtk_print_settings_set_print_pages", g.settingsSetPrintPages) &&
            os::BindLoadedSymbol("gtk_print_settings_get_page_ranges", g.settingsGetPageRanges) &&
            os::BindLoadedSymbol("gtk_page_setup_new", g.pageSetupNew) &&
            os::BindLoadedSymbol("gtk_page_setup_set_orientation", g.pageSetupSetOrientation) &&
            os::BindLoadedSymbol("gtk_page_setup_get_orientation", g.pageSetupGetOrientation) &&
            os::BindLoadedSymbol("gtk_page_setup_set_paper_size", g.pageSetupSetPaperSize) &&
            os::BindLoadedSymbol("gtk_page_setup_get_paper_size", g.pageSetupGetPaperSize) &&
            os::BindLoadedSymbol("gtk_paper_size_new_custom", g.paperSizeNewCustom) &&
            os::BindLoadedSymbol("gtk_paper_size_new_from_ipp", g.paperSizeNewFromIpp) &&
            os::BindLoadedSymbol("gtk_paper_size_get_width", g.paperSizeGetWidth) &&
            os::BindLoadedSymbol("gtk_paper_size_get_height", g.paperSizeGetHeight) &&
            os::BindLoadedSymbol("gtk_paper_size_free", g.paperSizeFree) &&
            os::BindLoadedSymbol("g_object_unref", g.objectUnref) && os::BindLoadedSymbol("g_free", g.free);
        return complete ? &g : nullptr;
    }();
    return loaded;
}

// GTK's values.
constexpr int kUnitMm = 3;
constexpr int kPortrait = 0;
constexpr int kLandscape = 1;
constexpr int kReverseLandscape = 3;
constexpr int kPrintPagesAll = 0;
constexpr int kPrintPagesRanges = 2;
constexpr int kPrintPagesSelection = 3;
constexpr int kResponseOk = -5;
constexpr int kResponseApply = -10;  // the print dialog's Preview
// What the program does with the service's help: page set, copies,
// collation, order, pages per sheet and their layout, and its own preview.
constexpr int kCapabilities = (1 << 0) | (1 << 1) | (1 << 2) | (1 << 3) | (1 << 7) | (1 << 8) | (1 << 9);

// Read over the array that gtk.settingsGetPageRanges returns: two ints per range, both counted
// from 0.
struct PageRange {
    int start;
    int end;
};

// The dialog is made transient for the top-level window; with no parent window the handle is null
// and the dialog has no parent.
void* ParentWindow(wxWindow* parent)
{
    wxWindow* top = parent ? wxGetTopLevelParent(parent) : nullptr;
    return top ? top->GetHandle() : nullptr;
}

// The settings and page set-up the dialogs start from.
void* SettingsFor(const Gtk& gtk, const PrinterChoice& choice)
{
    void* settings = gtk.settingsNew();
    // With no printer named the key is left unset, so the dialog starts from its own choice.
    if (!choice.printer.empty())
        gtk.settingsSet(settings, "printer", choice.printer.c_str());
    return settings;
}

void* PageSetupFor(const Gtk& gtk, const PrinterChoice& choice)
{
    void* setup = gtk.pageSetupNew();
    // An unknown paper leaves GTK's default size in place.
    if (choice.paper.IsKnown()) {
        // Hundredths of a millimetre become millimetres: 21000 x 29700 gives 210 x 297.
        const double width = choice.paper.width / 100.0, height = choice.paper.height / 100.0;
        // A named medium goes through its IPP name with its size in points, so 210 mm * 72 / 25.4
        // gives about 595.3. Without a name, a custom size is made in millimetres.
        void* size = choice.paper.media.empty()
                         ? gtk.paperSizeNewCustom("custom", "Custom", width, height, kUnitMm)
                         : gtk.paperSizeNewFromIpp(choice.paper.media.c_str(), width * 72 / 25.4, height * 72 / 25.4);
        gtk.pageSetupSetPaperSize(setup, size);
        // The page set-up keeps its own copy of the size, so this one is freed straight away.
        gtk.paperSizeFree(size);
    }
    gtk.pageSetupSetOrientation(setup, choice.landscape ? kLandscape : kPortrait);
    return setup;
}

// Paper and orientation of a page set-up: the paper upright.
void TakePageSetup(const Gtk& gtk, void* setup, PrinterChoice& choice)
{
    if (!setup)
        return;
    if (void* size = gtk.pageSetupGetPaperSize(setup)) {
        // The size is read back in millimetres and scaled to hundredths with rounding, so 209.996
        // mm becomes 21000.
        const int width = static_cast<int>(std::lround(gtk.paperSizeGetWidth(size, kUnitMm) * 100));
        const int height = static_cast<int>(std::lround(gtk.paperSizeGetHeight(size, kUnitMm) * 100));
        // Only a real change of size replaces the paper, and then without a media name, because
        // the dialog hands back just a size. An unchanged size keeps the name the program already
        // had.
        if (width > 0 && height > 0 && (width != choice.paper.width || height != choice.paper.height))
            choice.paper = {std::string(), width, height};
    }
    const int orientation = gtk.pageSetupGetOrientation(setup);
    // Both landscape orientations count as landscape; every other orientation counts as portrait.
    choice.landscape = orientation == kLandscape || orientation == kReverseLandscape;
}

// The printer's own options the dialog offers (resolution, colour, ...)
// are kept in the settings under "cups-" and their name.
void AddPrinterOptions(const Gtk& gtk, void* settings, JobOptions& options)
{
    // The callback is a lambda with no captures, so it converts to the plain function pointer GTK
    // calls; the options list reaches it through the data pointer.
    gtk.settingsForeach(
        settings,
        [](const char* key, const char* value, void* data) {
            constexpr char prefix[] = "cups-";
            // A key such as "cups-Resolution" is stored as "Resolution", everything after its
            // five-character prefix. Empty or null values are skipped.
            if (std::strncmp(key, prefix, sizeof prefix - 1) == 0 && value && *value)
                static_cast<JobOptions*>(data)->emplace_back(key + sizeof prefix - 1, value);
        },
        &options);
}

void AddJobOptions(const Gtk& gtk, void* settings, JobOptions& options)
{
    // A missing key reads as an empty string, so an absent setting adds nothing below.
    auto get = [&](const char* key) -> std::string {
        const char* value = gtk.settingsGet(settings, key);
        return value ? value : "";
    };
    // One copy is the default and is not sent: "3" adds copies=3, while "1" or no value adds
    // nothing.
    if (const std::string copies = get("n-copies"); !copies.empty() && copies != "1")
        options.emplace_back("copies", copies);
    // "true" asks for collated copies, any other value present asks for uncollated copies, and a
    // missing key adds neither.
    if (get("collate") == "true")
        options.emplace_back("multiple-document-handling", "separate-documents-collated-copies");
    else if (!get("collate").empty())
        options.emplace_back("multiple-document-handling", "separate-documents-uncollated-copies");
    if (get("reverse") == "true")
        options.emplace_back("outputorder", "reverse");
    // Only even or odd is passed on; "all" or a missing key adds nothing.
    if (const std::string set = get("page-set"); set == "even" || set == "odd")
        options.emplace_back("page-set", set);
    // The layout is sent only together with a page count per sheet other than 1.
    if (const std::string up = get("number-up"); !up.empty() && up != "1") {
        options.emplace_back("number-up", up);
        // The layouts' names are the service's.
        if (const std::string layout = get("number-up-layout"); !layout.empty())
            options.emplace_back("number-up-layout", layout);
    }
    AddPrinterOptions(gtk, settings, options);
}

void TakePages(const Gtk& gtk, void* settings, JobChoice& choice)
{
    // Ranges from an earlier run are cleared first, so only this dialog's answer remains.
    choice.ranges.clear();
    switch (gtk.settingsGetPrintPages(settings)) {
    case kPrintPagesSelection:
        choice.pages = JobChoice::Pages::Selection;
        return;
    case kPrintPagesRanges: {
        int count = 0;
        auto* ranges = static_cast<PageRange*>(gtk.settingsGetPageRanges(settings, &count));
        // For example, start 2 and end 4 give pages 3 to 5, and start 2 with end -1 gives 3 to 0,
        // an open end. Ranges that start below 0 are dropped.
        for (int i = 0; i < count; ++i) {
            // GTK counts from 0; an open end ("3-") comes as -1.
            const int first = ranges[i].start + 1;
            const int last = ranges[i].end < 0 ? 0 : ranges[i].end + 1;
            if (first >= 1)
                choice.ranges.emplace_back(first, last);
        }
        // The array was allocated by GTK and is released with g_free.
        if (ranges)
            gtk.free(ranges);
        choice.pages = JobChoice::Pages::Ranges;
        return;
    }
    default:
        // Any other value prints all pages.
        choice.pages = JobChoice::Pages::All;
        return;
    }
}

}  // namespace

PrintDialogAnswer ShowPrintDialog(wxWindow* parent, bool hasSelection, JobChoice& choice)
{
    // Without GTK's functions no dialog is shown and the answer counts as Cancel.
    const Gtk* gtk = LoadGtk();
    if (!gtk)
        return PrintDialogAnswer::Cancel;
    void* dialog = gtk->printDialogNew("Print", ParentWindow(parent));
    // Marks the features that the program carries out itself, so the dialog offers them while
    // leaving the work to the program's own page loop.
    gtk->printDialogSetManualCapabilities(dialog, kCapabilities);
    gtk->printDialogSetEmbedPageSetup(dialog, 1);
    gtk->printDialogSetSupportSelection(dialog, 1);
    gtk->printDialogSetHasSelection(dialog, hasSelection ? 1 : 0);
    void* settings = SettingsFor(*gtk, choice.printer);
    // The Selection is chosen in advance when there is one; otherwise all pages are.
    gtk->settingsSetPrintPages(settings, hasSelection ? kPrintPagesSelection : kPrintPagesAll);
    gtk->printDialogSetSettings(dialog, settings);
    // Once handed to the dialog, the local references to the settings and the page set-up are
    // released at once.
    gtk->objectUnref(settings);
    void* setup = PageSetupFor(*gtk, choice.printer);
    gtk->printDialogSetPageSetup(dialog, setup);
    gtk->objectUnref(setup);

    const int response = gtk->dialogRun(dialog);
    PrintDialogAnswer answer = PrintDialogAnswer::Cancel;
    // Preview reads the choices back just as Print does; Cancel or closing the dialog leaves
    // choice as it was.
    if (response == kResponseOk || response == kResponseApply) {
        answer = response == kResponseOk ? PrintDialogAnswer::Print : PrintDialogAnswer::Preview;
        if (void* printer = gtk->printDialogGetSelectedPrinter(dialog))
            choice.printer.printer = gtk->printerGetName(printer);
        TakePageSetup(*gtk, gtk->printDialogGetPageSetup(dialog), choice.printer);
        void* chosen = gtk->printDialogGetSettings(dialog);
        TakePages(*gtk, chosen, choice);
        // The options are rebuilt from scratch, so running the dialog again does not add to what
        // the previous run left.
        choice.options.clear();
        AddJobOptions(*gtk, chosen, choice.options);
        // The settings from gtk_print_unix_dialog_get_settings are a new reference, released here
        // once they have been read.
        gtk->objectUnref(chosen);
    }
    // By now everything needed has been copied out of the dialog, so it can go.
    gtk->widgetDestroy(dialog);
    return answer;
}

bool ShowPrintSetupDialog(wxWindow* parent, PrinterChoice& choice)
{
    const Gtk* gtk = LoadGtk();
    if (!gtk)
        return false;
    void* dialog = gtk->setupDialogNew("Print Setup", ParentWindow(parent));
    void* settings = SettingsFor(*gtk, choice);
    gtk->setupDialogSetPrintSettings(dialog, settings);
    gtk->objectUnref(settings);
    void* setup = PageSetupFor(*gtk, choice);
    gtk->setupDialogSetPageSetup(dialog, setup);
    gtk->objectUnref(setup);

    // Only OK confirms; any other response leaves choice unchanged.
    const bool confirmed = gtk->dialogRun(dialog) == kResponseOk;
    if (confirmed) {
        TakePageSetup(*gtk, gtk->setupDialogGetPageSetup(dialog), choice);
        // A null printer setting becomes an empty name, which SettingsFor later treats as no
        // printer chosen.
        if (void* chosen = gtk->setupDialogGetPrintSettings(dialog)) {
            const char* printer = gtk->settingsGet(chosen, "printer");
            choice.printer = printer ? printer : "";  // the dialog's own, not a copy
        }
    }
    gtk->widgetDestroy(dialog);
    return confirmed;
}

}  // namespace platform::print

/*
 * Holds the application's printer settings as one wxPrintData, built on first use from the default
 * destination's facts, and converts between that wxPrintData and a PrinterChoice. Papers cross
 * between the two in three units: the choice in hundredths of a millimetre, the toolkit's paper
 * database in tenths, and its stored paper size in whole millimetres. A paper that is not known
 * becomes A4, and the toolkit's paper number is set only when a database paper lies within 1.5 mm
 * of the size.
 */
#include "platform/framework/print/PrinterSettings.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdint>
#include <cstdlib>

#include <wx/cmndata.h>
#include <wx/paper.h>

namespace platform::print {

namespace {

constexpr Paper kA4{"", 21000, 29700};

// The toolkit's known paper within a millimetre and a half of the size (the
// locale gives whole millimetres), as the toolkit knows papers by number.
const wxPrintPaperType* KnownPaper(const Paper& paper)
{
    constexpr int kSlackTenthsMm = 15;
    for (std::size_t i = 0; i < wxThePrintPaperDatabase->GetCount(); ++i) {
        const wxPrintPaperType* type = wxThePrintPaperDatabase->Item(i);
        // Database sizes are in tenths of a millimetre, so both sides are compared in hundredths:
        // A4 from the locale gives 2100 x 10 = 21000 against 21000, well inside the 150 allowed.
        if (std::abs(type->GetWidth() * 10 - paper.width) <= kSlackTenthsMm * 10 &&
            std::abs(type->GetHeight() * 10 - paper.height) <= kSlackTenthsMm * 10)
            return type;
    }
    return nullptr;
}

wxPrintData DefaultPrinterSettings()
{
    PrinterChoice choice;
    const DestinationFacts facts = AskDestination("");
    // The locale's paper is used only when the service names no paper for the default destination.
    choice.paper = facts.defaultPaper.IsKnown() ? facts.defaultPaper : LocalePaper();
    choice.landscape = facts.landscape;
    wxPrintData settings;
    ApplyChoice(choice, settings);
    return settings;
}

}  // namespace

wxPrintData& AppPrinterSettings()
{
    // Built on the first call, so the print service is asked only then, and only once.
    static wxPrintData settings = DefaultPrinterSettings();
    return settings;
}

void SelectAppPrinter(const wxPrintData& settings)
{
    AppPrinterSettings() = settings;
}

void SelectAppPrinter(const PrinterChoice& choice)
{
    ApplyChoice(choice, AppPrinterSettings());
}

PrinterChoice CurrentPrinter()
{
    return ChoiceOf(AppPrinterSettings());
}

PrinterChoice ChoiceOf(const wxPrintData& settings)
{
    PrinterChoice choice;
    choice.printer = settings.GetPrinterName().utf8_string();
    choice.landscape = settings.GetOrientation() == wxLANDSCAPE;
    // A known paper id wins over the stored size, and a size with a zero side falls back to A4.
    if (const wxPrintPaperType* type = wxThePrintPaperDatabase->FindPaperType(settings.GetPaperId()))
        choice.paper = {"", type->GetWidth() * 10, type->GetHeight() * 10};
    else if (settings.GetPaperSize().x > 0 && settings.GetPaperSize().y > 0)
        choice.paper = {"", settings.GetPaperSize().x * 100, settings.GetPaperSize().y * 100};
    else
        choice.paper = kA4;
    return choice;
}

void ApplyChoice(const PrinterChoice& choice, wxPrintData& settings)
{
    settings.SetPrinterName(wxString::FromUTF8(choice.printer));
    settings.SetOrientation(choice.landscape ? wxLANDSCAPE : wxPORTRAIT);
    const Paper paper = choice.paper.IsKnown() ? choice.paper : kA4;
    const wxPrintPaperType* known = KnownPaper(paper);
    settings.SetPaperId(known ? known->GetId() : wxPAPER_NONE);
    // Stored in whole millimetres, so US Letter's 21590 x 27940 is kept as 215 x 279.
    settings.SetPaperSize(wxSize(paper.width / 100, paper.height / 100));
}

Paper LocalePaper()
{
    // The user's paper as the environment names it, whatever locale the
    // program itself runs in.
    const locale_t locale = ::newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(0));
    if (!locale)
        return kA4;
    // glibc answers these with numbers in millimetres in place of the text.
    const auto width = static_cast<int>(reinterpret_cast<std::intptr_t>(::nl_langinfo_l(_NL_PAPER_WIDTH, locale)));
    const auto height = static_cast<int>(reinterpret_cast<std::intptr_t>(::nl_langinfo_l(_NL_PAPER_HEIGHT, locale)));
    ::freelocale(locale);
    // A side of zero, a negative one or one beyond 10 metres is treated as no answer.
    if (width <= 0 || height <= 0 || width > 10000 || height > 10000)
        return kA4;
    return {"", width * 100, height * 100};
}

}  // namespace platform::print

// The paper jobs and the preview start from: the printer's own default
// paper, as the print service knows it; where no printer is known, the
// locale's paper (LC_PAPER).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Editor/documents/ChildFrame.h"
#include "platform/framework/core/CommandIds.h"
#include "platform/framework/print/PrinterSettings.h"
#include "tests/editor/print/PrintServiceFixture.h"
#include "tests/editor/support/ChildRun.h"

namespace editor::test {

namespace {

using PaperSizeTest = PrintServiceFixture;

TEST_F(PaperSizeTest, ThePrintersOwnDefaultPaperIsUsed)
{
    ASSERT_EQ(Service("lpadmin -p PDF -o PageSize=Letter -o media-default=na_letter_8.5x11in"), 0);
    struct Restore {
        ~Restore() { Service("lpadmin -p PDF -o PageSize=A4 -o media-default=iso_a4_210x297mm"); }
    } restore;
    const std::string script = WriteFile("letter.cpp", Lines(100));
    const auto before = PrintedPdfs();
    const ChildRunResult run =
        RunProgram(ThisProgramFolder() + "Editor", {"-p", script}, {{"XDG_CONFIG_HOME", m_folder + "/config"}});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string file = WaitForPrintedPdf(before);
    ASSERT_FALSE(file.empty());
    // Letter at 72 dots per inch, the footer on it.
    PrintedPdf pdf(file);
    const wxImage sheet = pdf.PagePicture(1, 72);
    EXPECT_EQ(sheet.GetSize(), wxSize(612, 792));
    EXPECT_EQ(ReadPage(pdf, pdf.PageCount()).footer, "Page " + std::to_string(pdf.PageCount()));
    EXPECT_EQ(ReadPage(pdf, 1).footer, "Page 1");
}

// Run in a process of its own, whose print service knows no printer and
// whose locale's paper is Letter.
class LocalePaper : public PrintFixture {
    void TestBody() override
    {
        const platform::print::PrinterChoice printer = platform::print::CurrentPrinter();
        EXPECT_NEAR(printer.paper.width, 21590, 10);
        EXPECT_NEAR(printer.paper.height, 27940, 10);
        CEditorDoc* document = Script(Lines(10));
        EXPECT_EQ(PreviewPageSizeMM(document), wxSize(215, 279));
    }
};

const bool registered = RegisterChildTest<LocalePaper>("PaperRun", "LocalePaper", __FILE__, __LINE__);

TEST_F(PaperSizeTest, WithoutAPrinterTheLocalesPaperIsUsed)
{
    // A locale with Letter paper, made for this test.
    const std::string locales = m_folder + "/locales";
    std::filesystem::create_directories(locales);
    ASSERT_EQ(std::system(("localedef -i en_US -f UTF-8 '" + locales + "/en_US.UTF-8' >/dev/null 2>&1").c_str()), 0);
    const std::string empty = m_folder + "/empty-service";
    ASSERT_EQ(std::system(("'" + PrintServiceScript() + "' start-empty '" + empty + "' >/dev/null").c_str()), 0);
    struct Stop {
        std::string command;
        ~Stop() { (void)std::system(command.c_str()); }
    } stop{"'" + PrintServiceScript() + "' stop '" + empty + "'"};
    const ChildRunResult run = RunTestInChildProcess(
        "PaperRun.LocalePaper",
        {{"LOCPATH", locales}, {"LC_PAPER", "en_US.UTF-8"}, {"CUPS_SERVER", empty + "/cups.sock"}});
    EXPECT_TRUE(run.passed) << run.output;
}

}  // namespace

}  // namespace editor::test

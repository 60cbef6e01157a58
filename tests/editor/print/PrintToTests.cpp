// "-pt FILE PRINTER DRIVER PORT" prints on the printer named, and a job is
// named after the document's title.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Editor/documents/EditorDoc.h"
#include "tests/editor/print/PrintServiceFixture.h"
#include "tests/editor/support/ChildRun.h"

namespace editor::test {

namespace {

using PrintToTest = PrintServiceFixture;

// The jobs the service has had for the default printer, ended or not: a run
// may end before the service has filed what it was given.
int JobsOfTheDefaultPrinter()
{
    const std::string jobs =
        CommandOutput(std::string("lpstat -h '") + std::getenv("CUPS_SERVER") + "' -W all -o PDF 2>/dev/null");
    return static_cast<int>(std::count(jobs.begin(), jobs.end(), '\n'));
}

TEST_F(PrintToTest, PrintToSwitchPrintsOnThePrinterNamedAndJobsAreNamedAfterTheDocument)
{
    // A second printer, filing into a folder of its own (where the
    // service's printers can write).
    const std::string folder = PrintedPdfFolder() + "/second";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    ASSERT_EQ(Service("lpadmin -p Second -E -v quillaby-pdf:" + folder + " -m raw"), 0);
    struct Remove {
        ~Remove() { Service("lpadmin -x Second"); }
    } remove;

    const std::string script = WriteFile("named printer.cpp", Lines(5));
    const auto before = PrintedPdfs();
    const int defaultJobs = JobsOfTheDefaultPrinter();
    const ChildRunResult run = RunProgram(ThisProgramFolder() + "Editor", {"-pt", script, "Second", "driver", "port"},
                                          {{"XDG_CONFIG_HOME", m_folder + "/config"}});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(JobsOfTheDefaultPrinter(), defaultJobs) << "nothing on the default printer";
    EXPECT_EQ(PrintedPdfs(), before);
    // The run ends once the service has ended the job: it is filed.
    std::string filed;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".pdf")
            filed = entry.path().string();
    ASSERT_FALSE(filed.empty());
    EXPECT_EQ(ReadFile(filed.substr(0, filed.size() - 4) + ".title"), "named printer.cpp");

    // Quick Print on the default printer: named after the document too.
    CEditorDoc* document = Open(script);
    ASSERT_NE(document, nullptr);
    const std::string file = QuickPrint(document);
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(ReadFile(file.substr(0, file.size() - 4) + ".title"), "named printer.cpp");
}

}  // namespace

}  // namespace editor::test

// A job that the print service refuses, fails or never gets is reported as
// a failed print ("Failed to print the document."), from the menu commands
// and from the command line, which then ends with a failure status; a job
// the service printed is reported by nobody.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <wx/cmndata.h>

#include "Editor/documents/EditorDoc.h"
#include "platform/framework/core/CommandIds.h"
#include "platform/framework/print/PrinterSettings.h"
#include "tests/editor/print/PrintServiceFixture.h"
#include "tests/editor/support/ChildRun.h"

namespace editor::test {

namespace {

const char kFailed[] = "Failed to print the document.";

// A queue whose printer fails every job (its folder does not exist), and
// which aborts the job on failure instead of stopping.
constexpr char kBrokenQueue[] = "Broken";

class JobEndTest : public PrintServiceFixture {
protected:
    void SetUp() override
    {
        PrintServiceFixture::SetUp();
        if (IsSkipped())
            return;
        m_printer = platform::print::AppPrinterSettings();
    }
    void TearDown() override
    {
        if (!PrintedPdfFolder().empty()) {
            platform::print::SelectAppPrinter(m_printer);
            Service("cupsaccept PDF");
            Service(std::string("lpadmin -x ") + kBrokenQueue);
        }
        PrintServiceFixture::TearDown();
    }

    static void AddBrokenQueue()
    {
        ASSERT_EQ(Service(std::string("lpadmin -p ") + kBrokenQueue +
                          " -E -v quillaby-pdf:/nonexistent -m raw -o printer-error-policy=abort-job"),
                  0);
    }

    // Dispatches events until a message box has been shown (the job's end
    // arrives from the service while the program runs), at most 60 seconds.
    bool WaitForBox()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (m_boxes.empty() && std::chrono::steady_clock::now() < deadline) {
            Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return !m_boxes.empty();
    }

    wxPrintData m_printer;
};

TEST_F(JobEndTest, QuickPrintToAQueueThatRefusesJobsSaysTheDocumentWasNotPrinted)
{
    CEditorDoc* document = Script(Lines(10));
    ASSERT_EQ(Service("cupsreject PDF"), 0);
    const auto before = PrintedPdfs();

    EXPECT_TRUE(Command(FrameOf(document), ID_FILE_PRINT_DIRECT));
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, kFailed);

    EXPECT_EQ(PrintedPdfs(), before);
}

TEST_F(JobEndTest, AJobTheServiceTookAndThenFailedIsReportedWhenItEnds)
{
    AddBrokenQueue();
    platform::print::PrinterChoice broken = platform::print::CurrentPrinter();
    broken.printer = kBrokenQueue;
    platform::print::SelectAppPrinter(broken);
    CEditorDoc* document = Script(Lines(10));
    EXPECT_TRUE(Command(FrameOf(document), ID_FILE_PRINT_DIRECT));
    ASSERT_TRUE(WaitForBox());
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, kFailed);

    // A printed job says nothing.
    m_boxes.clear();
    platform::print::SelectAppPrinter(m_printer);
    ASSERT_FALSE(QuickPrint(document).empty());
    for (int i = 0; i < 10; ++i)
        Pump();
    EXPECT_TRUE(m_boxes.empty()) << m_boxes.front().text;
}

// The program started to print, with the message boxes it shows confirmed
// (as a user would) and counted.
struct PrintRun {
    int exitCode = -1;
    int boxes = 0;
    std::string output;
};

PrintRun RunPrintRequest(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& env)
{
    std::atomic<bool> ended = false;
    std::atomic<int> boxes = 0;
    // The program shows no window of its own but its message box, captioned
    // with its name.
    std::thread confirmer([&] {
        while (!ended) {
            if (std::system("w=$(xdotool search --onlyvisible --name '^Editor$' 2>/dev/null | head -1); "
                            "[ -n \"$w\" ] && xdotool windowfocus --sync \"$w\" key Return") == 0)
                ++boxes;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    const ChildRunResult run = RunProgram(ThisProgramFolder() + "Editor", arguments, env);
    ended = true;
    confirmer.join();
    return {run.exitCode, boxes, run.output};
}

TEST_F(JobEndTest, PrintRequestsOfTheCommandLineThatPrintNothingEndWithAFailure)
{
    const std::string script = WriteFile("request.cpp", Lines(5));
    AddBrokenQueue();
    // A scheduler of its own without any printer.
    const std::string empty = m_folder + "/empty-service";
    const std::string serviceScript = PrintServiceScript();
    ASSERT_EQ(std::system(("'" + serviceScript + "' start-empty '" + empty + "' >/dev/null").c_str()), 0);
    struct Stop {
        std::string command;
        ~Stop() { (void)std::system(command.c_str()); }
    } stop{"'" + serviceScript + "' stop '" + empty + "'"};

    struct Request {
        const char* name;
        std::vector<std::string> arguments;
        std::map<std::string, std::string> environment;
        bool refuse;
    };
    const std::string config = m_folder + "/config";
    const std::vector<Request> requests = {
        {"-p, the queue refuses jobs", {"-p", script}, {{"XDG_CONFIG_HOME", config}}, true},
        {"-p, a service without printers",
         {"-p", script},
         {{"XDG_CONFIG_HOME", config}, {"CUPS_SERVER", empty + "/cups.sock"}},
         false},
        {"-pt, an unknown printer", {"-pt", script, "Nowhere", "driver", "port"}, {{"XDG_CONFIG_HOME", config}}, false},
        {"-pt, a printer that fails the job",
         {"-pt", script, kBrokenQueue, "driver", "port"},
         {{"XDG_CONFIG_HOME", config}},
         false},
    };
    for (const Request& request : requests) {
        SCOPED_TRACE(request.name);
        if (request.refuse) {
            ASSERT_EQ(Service("cupsreject PDF"), 0);
        }
        const auto before = PrintedPdfs();
        const PrintRun run = RunPrintRequest(request.arguments, request.environment);
        Service("cupsaccept PDF");
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_NE(run.exitCode, -1) << "it ended by itself";
        EXPECT_EQ(run.boxes, 1);
        EXPECT_EQ(PrintedPdfs(), before);
    }
}

}  // namespace

}  // namespace editor::test

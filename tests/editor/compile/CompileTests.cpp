// The Compile command along its road: work files, the compiler's one
// argument, the result page, the status text and the desktop's "open".
#include "tests/editor/compile/CompileFixture.h"

#include <regex>

namespace editor::test {

namespace {

const std::string kErrorPage = "Error: Unknown Error";

}  // namespace

using CompileCommand = CompileFixture;

TEST_F(CompileCommand, WithNoDocumentOpenChangesNothing)
{
    ASSERT_TRUE(theApp.GetDocManager()->CloseDocuments(true));
    Pump();
    ASSERT_EQ(ActiveView(), nullptr);
    const std::string pageBefore = ResultPage().GetLocationURL();

    Compile();

    EXPECT_EQ(Status(), "Ready");
    EXPECT_EQ(ResultPage().GetLocationURL(), pageBefore);
    EXPECT_TRUE(WorkFolderNames().empty());
    EXPECT_TRUE(Opened(300).empty());
}

// The script bytes reach N.cpp as they are, up to the first NUL; the compiler
// is started with exactly one argument, the full path of N.cpp (which has
// blanks in it here).
TEST_F(CompileCommand, WritesTheScriptBytesAndPassesItsPathAsOneArgument)
{
    struct Case {
        const char* name;
        std::string text;
        std::string written;
    };
    const Case cases[] = {
        {"plain", "void Main()\r\n{\n\tMove(1, 2);\n}\n", "void Main()\r\n{\n\tMove(1, 2);\n}\n"},
        {"cut at NUL", std::string("before\0after", 12), "before"},
        {"empty", "", ""},
        {"eight-bit bytes", "\xe9t\xe9\xff\x80", "\xe9t\xe9\xff\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetScript(c.text);
        Compile();
        ASSERT_FALSE(BaseName().empty());
        EXPECT_EQ(ReadFile(WorkFile(".cpp")), c.written);
        EXPECT_EQ(ReadFile(WorkFile(".args")), GetProgramFolder() + "Compiler.exe\n" + WorkFile(".cpp") + "\n");
        EXPECT_NE(ResultPage().GetPageText().find("Compiled " + std::to_string(c.written.size()) + " bytes."),
                  std::string::npos);
    }
}

TEST_F(CompileCommand, KeepsOneWorkFileNameForTheRun)
{
    SetScript("first");
    Compile();
    const std::string first = BaseName();
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}")));

    SetScript("second");
    Compile();
    EXPECT_EQ(BaseName(), first);
    EXPECT_EQ(ReadFile(WorkFile(".cpp")), "second");
    EXPECT_EQ(WorkFolderNames(),
              (std::set<std::string>{first + ".cpp", first + ".html", first + ".zrv", first + ".args"}));
}

TEST_F(CompileCommand, CompilerWritingBothShowsThePageThenOpensTheResult)
{
    SetScript("Move(1, 2);");
    Compile();

    EXPECT_EQ(Status(), "Ready");
    EXPECT_EQ(ResultPage().GetReadyState(), READYSTATE_COMPLETE);
    EXPECT_NE(ResultPage().GetPageText().find("Compiled 11 bytes."), std::string::npos);
    EXPECT_EQ(Opened(), std::vector<std::string>{"1\t" + WorkFile(".zrv")});
}

TEST_F(CompileCommand, CompilerWritingNothingShowsTheErrorPageAndOpensNothing)
{
    ::setenv("QUILLABY_COMPILER_MODE", "nothing", 1);
    SetScript("Move(1, 2);");
    Compile();

    EXPECT_EQ(Status(), "Ready");
    EXPECT_EQ(ReadFile(WorkFile(".html")), kErrorPage);
    EXPECT_EQ(ResultPage().GetPageText(), kErrorPage);
    EXPECT_FALSE(Exists(WorkFile(".zrv")));
    EXPECT_TRUE(Opened(300).empty());
}

// A later build whose compiler writes nothing shows and opens what the
// earlier build of the run left: nothing deletes work files.
TEST_F(CompileCommand, LaterSilentCompilerShowsTheEarlierResultsAgain)
{
    SetScript("first");
    Compile();
    ASSERT_EQ(Opened().size(), 1u);

    ::setenv("QUILLABY_COMPILER_MODE", "nothing", 1);
    SetScript("second");
    Compile();

    EXPECT_NE(ResultPage().GetPageText().find("Compiled 5 bytes."), std::string::npos);
    // The second opener runs detached and may write its line late on a busy
    // machine: wait for that line, not for a fixed time.
    std::vector<std::string> opened = Opened();
    for (wxStopWatch watch; opened.size() < 2 && watch.Time() < 10000; opened = Opened())
        wxMilliSleep(20);
    EXPECT_EQ(opened, (std::vector<std::string>{"1\t" + WorkFile(".zrv"), "1\t" + WorkFile(".zrv")}));
}

TEST_F(CompileCommand, CompilesUnsavedEditsAndLeavesTheDocumentModified)
{
    const std::string path = m_folder + "/script.cpp";
    WriteFile(path, "on disk");
    ASSERT_NE(theApp.OpenDocumentFile(path), nullptr);
    Pump();
    SetScript("edited, not saved");
    ASSERT_TRUE(ActiveView()->GetDocument()->IsModified());

    Compile();

    EXPECT_EQ(ReadFile(WorkFile(".cpp")), "edited, not saved");
    EXPECT_TRUE(ActiveView()->GetDocument()->IsModified());
    EXPECT_EQ(ReadFile(path), "on disk");
}

TEST_F(CompileCommand, LoadsThePageIntoAHiddenOutputPaneWithoutShowingIt)
{
    COutputWnd& pane = Frame()->GetOutputPane();
    pane.ShowPane(false, false, false);
    Pump();
    ASSERT_FALSE(pane.IsPaneVisible());

    SetScript("hidden");
    Compile();

    EXPECT_FALSE(pane.IsPaneVisible());
    EXPECT_NE(ResultPage().GetPageText().find("Compiled 6 bytes."), std::string::npos);
}

// The work folder cannot take files (its name is taken by a plain file):
// nothing can be written, the page shown is the browser's own error page,
// and the command still ends at once with "Ready" and opens nothing.
TEST_F(CompileCommand, UnwritableWorkFolderEndsTheCommandWithoutAResult)
{
    ASSERT_EQ(::rmdir(m_workFolder.substr(0, m_workFolder.size() - 1).c_str()), 0);
    WriteFile(m_workFolder.substr(0, m_workFolder.size() - 1), "not a folder");

    SetScript("lost");
    wxStopWatch watch;
    Compile();

    EXPECT_LT(watch.Time(), 10000);
    EXPECT_EQ(Status(), "Ready");
    EXPECT_TRUE(Opened(300).empty());
}

// A compiler that outlives the 10-second wait is left running: the command
// goes on with the error page, the Editor answers again, and the compiler's
// files still arrive later.
TEST_F(CompileCommand, SlowCompilerGetsTenSecondsThenTheErrorPage)
{
    ::setenv("QUILLABY_COMPILER_MODE", "sleep", 1);
    SetScript("slow");
    wxStopWatch watch;
    Compile();
    const long elapsed = watch.Time();

    // It waited the 10 seconds, and not for the compiler (12 seconds): its
    // page is not written yet. The wall clock only bounds the wait from below,
    // since a loaded machine stretches the page loads around it.
    EXPECT_GE(elapsed, 9500);
    EXPECT_EQ(ReadFile(WorkFile(".html")), kErrorPage);
    EXPECT_EQ(Status(), "Ready");
    EXPECT_EQ(ResultPage().GetPageText(), kErrorPage);
    EXPECT_TRUE(Opened(300).empty());

    // Not ended: its page replaces the error page a little later.
    wxStopWatch later;
    while (ReadFile(WorkFile(".html")) == kErrorPage && later.Time() < 5000)
        wxMilliSleep(50);
    EXPECT_NE(ReadFile(WorkFile(".html")), kErrorPage);
}

// A work folder far beyond the 260 characters of the platform the design
// names (TEMP of 230 characters): the work files are made and the page shown.
TEST_F(CompileCommand, LongWorkFolderPathCompiles)
{
    std::string temp = m_folder + "/";
    while (temp.size() < 230)
        temp += std::string(std::min<std::size_t>(60, 230 - temp.size()), 'l') + "/";
    temp.pop_back();
    ASSERT_EQ(temp.size(), 230u);
    for (std::size_t slash = m_folder.size() + 1; slash != std::string::npos; slash = temp.find('/', slash + 1))
        ::mkdir(temp.substr(0, slash).c_str(), 0700);
    ::mkdir(temp.c_str(), 0700);
    ASSERT_TRUE(UseTempFolder(temp));

    SetScript("Move(1, 2);");
    Compile();

    ASSERT_FALSE(BaseName().empty());
    EXPECT_EQ(ReadFile(WorkFile(".cpp")), "Move(1, 2);");
    EXPECT_NE(ResultPage().GetPageText().find("Compiled 11 bytes."), std::string::npos);
    EXPECT_EQ(Opened(), std::vector<std::string>{"1\t" + WorkFile(".zrv")});
}

// A double quote in the work folder's name: the script's path reaches the
// compiler as its one whole argument.
TEST_F(CompileCommand, WorkFolderWithADoubleQuote)
{
    const std::string temp = m_folder + "/a\"b";
    ASSERT_EQ(::mkdir(temp.c_str(), 0700), 0);
    ASSERT_TRUE(UseTempFolder(temp));

    SetScript("Move(1, 2);");
    Compile();

    ASSERT_FALSE(BaseName().empty());
    EXPECT_EQ(ReadFile(WorkFile(".args")), GetProgramFolder() + "Compiler.exe\n" + WorkFile(".cpp") + "\n");
    EXPECT_NE(ResultPage().GetPageText().find("Compiled 11 bytes."), std::string::npos);
}

}  // namespace editor::test

// Compiles in later runs of the program, each a process of its own sharing
// this test's settings and work folder: every run makes its own work-file
// name, and a program folder with blanks in its path still reaches the
// compiler beside the program.
#include "tests/editor/compile/CompileFixture.h"

#include <cstring>
#include <regex>

#include "tests/editor/support/ChildRun.h"

namespace editor::test {

namespace {

const char kScriptVariable[] = "QUILLABY_CHILD_SCRIPT";

}  // namespace

class CompileRuns : public CompileFixture {
protected:
    // Starts the program again (from `programFolder` when given) in this
    // test's folders; it compiles `script` once and ends.
    ChildRunResult RunThatCompiles(const std::string& script, const std::string& programFolder = {}) const
    {
        return RunTestInChildProcess("CompileRun.CompileOnce",
                                     {{kSharedFolderVariable, m_folder}, {kScriptVariable, script}}, programFolder);
    }

    std::string ScriptNamed(const std::string& text) const
    {
        for (const auto& name : ScriptWorkFiles())
            if (ReadFile(m_workFolder + name) == text)
                return name.substr(0, name.size() - 4);
        return {};
    }
};

TEST_F(CompileRuns, EveryRunOfTheProgramMakesItsOwnWorkFileName)
{
    SetScript("this run");
    Compile();
    const std::string thisRun = BaseName();

    for (const char* script : {"second run", "third run"}) {
        const ChildRunResult run = RunThatCompiles(script);
        ASSERT_TRUE(run.passed) << run.output;
    }

    const std::string second = ScriptNamed("second run");
    const std::string third = ScriptNamed("third run");
    EXPECT_EQ(ScriptWorkFiles().size(), 3u);
    EXPECT_EQ(ScriptNamed("this run"), thisRun);  // nothing overwrote this run's script
    for (const auto& name : {second, third})
        EXPECT_TRUE(std::regex_match(name, std::regex("[0-9a-f]{32}"))) << name;
    EXPECT_NE(second, thisRun);
    EXPECT_NE(third, thisRun);
    EXPECT_NE(second, third);

    // This run goes on with its own name.
    SetScript("this run again");
    Compile();
    EXPECT_EQ(ScriptNamed("this run again"), thisRun);
    EXPECT_EQ(ScriptWorkFiles().size(), 3u);
}

// Both the program folder and the work folder have blanks in their paths:
// the compiler beside the program is started, with the script's full path
// as its one argument, and its files land in the work folder.
TEST_F(CompileRuns, ProgramFolderAndWorkFolderWithBlanks)
{
    const std::string programFolder = m_folder + "/program folder with blanks";
    ASSERT_EQ(::mkdir(programFolder.c_str(), 0700), 0);
    const std::string compiler = PlaceFileInFolder(GetProgramFolder() + "Compiler.exe", programFolder);
    ASSERT_FALSE(compiler.empty());

    const ChildRunResult run = RunThatCompiles("Move(1, 2);", programFolder);
    ASSERT_TRUE(run.passed) << run.output;

    const std::string name = ScriptNamed("Move(1, 2);");
    ASSERT_FALSE(name.empty());
    const std::string script = m_workFolder + name + ".cpp";
    EXPECT_EQ(ReadFile(m_workFolder + name + ".args"), compiler + "\n" + script + "\n");
    EXPECT_NE(ReadFile(m_workFolder + name + ".html").find("Compiled 11 bytes."), std::string::npos);
    EXPECT_EQ(ReadFile(m_workFolder + name + ".zrv"), "ZRV\nMove(1, 2);");
    EXPECT_EQ(Opened(), std::vector<std::string>{"1\t" + m_workFolder + name + ".zrv"});
}

// A double quote in the program folder's name: the compiler is still found,
// and its program path and the script's path arrive whole.
TEST_F(CompileRuns, ProgramFolderWithADoubleQuote)
{
    const std::string programFolder = m_folder + "/a\"b";
    ASSERT_EQ(::mkdir(programFolder.c_str(), 0700), 0);
    const std::string compiler = PlaceFileInFolder(GetProgramFolder() + "Compiler.exe", programFolder);
    ASSERT_FALSE(compiler.empty());

    const ChildRunResult run = RunThatCompiles("Turn(3);", programFolder);
    ASSERT_TRUE(run.passed) << run.output;

    const std::string name = ScriptNamed("Turn(3);");
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(ReadFile(m_workFolder + name + ".args"), compiler + "\n" + m_workFolder + name + ".cpp\n");
}

namespace {

// A run of the program that compiles one script and ends.
class CompileOnce : public CompileFixture {
    void TestBody() override
    {
        const char* script = std::getenv(kScriptVariable);
        ASSERT_NE(script, nullptr);
        SetScript(script);
        Compile();
        EXPECT_EQ(Status(), "Ready");
        EXPECT_NE(ResultPage().GetPageText().find("Compiled " + std::to_string(std::strlen(script)) + " bytes."),
                  std::string::npos);
    }
};

const bool registered = RegisterChildTest<CompileOnce>("CompileRun", "CompileOnce", __FILE__, __LINE__);

}  // namespace

}  // namespace editor::test

// Several files named at start (the desktop passes every selected file):
// each opens, in order, in this start and through the hand-over of a later
// start of the real program to this running one.
#include "tests/editor/app/StartedEditor.h"

#include <wx/docview.h>

#include "tests/editor/support/ChildRun.h"
#include "platform/shell/SingleInstance.h"

namespace editor::test {

namespace {

std::vector<std::string> DocumentTitles()
{
    std::vector<std::string> titles;
    for (wxDocument* document : wxDocManager::GetDocumentManager()->GetDocumentsVector())
        titles.push_back(document->GetUserReadableName().utf8_string());
    return titles;
}

class CommandLineFiles : public StartedEditor {
protected:
    void SetUp() override
    {
        StartedEditor::SetUp();
        // This start serves the hand-over socket of this test's own folders.
        platform::shell::StopSingleInstanceServer();
        for (const char* name : {"One.cpp", "Two.cpp", "Three.cpp"})
            m_files.push_back(WriteFile(name, std::string("// ") + name + "\n"));
    }
    void TearDown() override
    {
        StartedEditor::TearDown();
        platform::shell::StopSingleInstanceServer();
    }
    std::vector<std::string> m_files;
};

TEST_F(CommandLineFiles, EveryFileNamedOpensInOrder)
{
    ASSERT_TRUE(Start(m_files));
    EXPECT_EQ(DocumentTitles(), (std::vector<std::string>{"One.cpp", "Two.cpp", "Three.cpp"}));
    EXPECT_EQ(Frame()->GetChildFrames().size(), 3u);
}

TEST_F(CommandLineFiles, AFileThatCannotBeOpenedDoesNotStopTheOthers)
{
    ASSERT_TRUE(Start({m_files[0], m_folder + "/missing.cpp", m_files[2]}));
    EXPECT_EQ(DocumentTitles(), (std::vector<std::string>{"One.cpp", "Three.cpp"}));
}

TEST_F(CommandLineFiles, ALaterStartHandsOverEveryFileInOrder)
{
    ASSERT_TRUE(Start());
    ASSERT_EQ(DocumentTitles().size(), 1u);  // the new empty script

    const ChildRunResult later = RunProgram(ThisProgramFolder() + "Editor", {m_files[1], m_files[0], m_files[2]}, {});
    EXPECT_GE(later.exitCode, 0) << later.output;  // it ended by itself
    // The files arrive through this program's event queue.
    for (int i = 0; i < 300 && DocumentTitles().size() < 4; ++i) {
        Pump(1);
        wxMilliSleep(10);
    }
    EXPECT_EQ(DocumentTitles(), (std::vector<std::string>{"Unnamed1", "Two.cpp", "One.cpp", "Three.cpp"}));
}

}  // namespace

}  // namespace editor::test

// Several files named at start (the desktop passes every selected file):
// each opens, in order, in this start and through the hand-over of a later
// start of the real program to this running one, also as file:// addresses;
// and a later start while this one ends loses no file.
#include "tests/editor/app/StartedEditor.h"

#include <cctype>
#include <csignal>
#include <cstdio>
#include <future>

#include <wx/dnd.h>
#include <wx/docview.h>

#include "tests/editor/support/ChildRun.h"
#include "Editor/resources/resource.h"
#include "platform/framework/docview/Document.h"
#include "platform/shell/FileDropTarget.h"
#include "platform/shell/FileUri.h"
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

// A file:// address of `path`, every byte but letters, digits and "/-._~" escaped.
std::string FileAddress(const std::string& host, const std::string& path)
{
    std::string address = "file://" + host;
    for (const unsigned char c : path) {
        if (std::isalnum(c) || std::string("/-._~").find(static_cast<char>(c)) != std::string::npos) {
            address += static_cast<char>(c);
        } else {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            address += escape;
        }
    }
    return address;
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

TEST_F(CommandLineFiles, FileAddressesOpenFromTheCommandLineTheHandOverAndADrop)
{
    const std::string spaced = WriteFile("With space \xC3\xA9.cpp", "// spaced\n");
    ASSERT_TRUE(Start({FileAddress("", m_files[0]), FileAddress("localhost", spaced)}));
    EXPECT_EQ(DocumentTitles(), (std::vector<std::string>{"One.cpp", "With space \xC3\xA9.cpp"}));

    const ChildRunResult later = RunProgram(ThisProgramFolder() + "Editor", {FileAddress("LocalHost", m_files[1])}, {});
    EXPECT_EQ(later.exitCode, 0) << later.output;
    for (int i = 0; i < 300 && DocumentTitles().size() < 3; ++i) {
        Pump(1);
        wxMilliSleep(10);
    }
    auto* drop = dynamic_cast<platform::shell::CFileDropTarget*>(Frame()->GetDropTarget());
    ASSERT_NE(drop, nullptr);
    EXPECT_TRUE(drop->DropUriList(FileAddress("", m_files[2]) + "\r\n"));
    EXPECT_EQ(DocumentTitles(),
              (std::vector<std::string>{"One.cpp", "With space \xC3\xA9.cpp", "Two.cpp", "Three.cpp"}));

    // Another machine's file is no local file: it is reported, not opened.
    m_boxes.clear();
    EXPECT_EQ(theApp.OpenDocumentFile(platform::shell::PathFromFileUri(FileAddress("elsewhere", m_files[0]))), nullptr);
    EXPECT_EQ(m_boxes.size(), 1u);
}

// A drop brings text/uri-list: one address a line, CR LF between them, '#'
// lines are comments. Its escapes are the names' bytes, UTF-8 or not.
TEST_F(CommandLineFiles, ADropOfNamesThatAreNoUtf8OpensTheirBytes)
{
    const std::string latin1 = WriteFile("caf\xE9.cpp", "// latin1\n");
    const std::string other = WriteFile("na\xEFve \xFF.cpp", "// other\n");
    ASSERT_TRUE(Start());
    auto* drop = dynamic_cast<platform::shell::CFileDropTarget*>(Frame()->GetDropTarget());
    ASSERT_NE(drop, nullptr);
    EXPECT_TRUE(
        drop->DropUriList("# dropped\r\n" + FileAddress("", latin1) + "\r\n" + FileAddress("", other) + "\r\n"));
    Pump();
    EXPECT_EQ(DocumentTitles(),
              (std::vector<std::string>{"Unnamed1", "caf\xEF\xBF\xBD.cpp", "na\xEF\xBF\xBDve \xEF\xBF\xBD.cpp"}));
    EXPECT_EQ(CDocument::FromWx(wxDocManager::GetDocumentManager()->GetCurrentDocument())->GetPathName(), other);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_FALSE(drop->DropUriList("# nothing\r\n"));
}

TEST_F(CommandLineFiles, AFileHandedOverWhileTheStartFailsIsShownInsteadOfGoingWithIt)
{
    ChildRunResult later;
    bool handedOver = false;
    platform::core::MessageBoxHandler previous =
        platform::core::SetMessageBoxHandler([&](const std::string& text, const std::string&, UINT) {
            m_boxes.push_back(text);
            if (!handedOver) {  // missing.cpp was not found: a second start comes now
                handedOver = true;
                later = RunProgram(ThisProgramFolder() + "Editor", {m_files[1]}, {});
            }
            return IDOK;
        });
    const bool started = Start({m_folder + "/missing.cpp"});
    platform::core::SetMessageBoxHandler(previous);

    ASSERT_TRUE(handedOver);
    EXPECT_EQ(later.exitCode, 0) << later.output;  // this program took the file
    ASSERT_TRUE(started);
    ASSERT_NE(Frame(), nullptr);
    EXPECT_TRUE(Frame()->IsShown());
    EXPECT_EQ(DocumentTitles(), (std::vector<std::string>{"Two.cpp"}));
    EXPECT_EQ(m_boxes.size(), 1u);
}

TEST_F(CommandLineFiles, ALaterStartWhileTheExitAsksToSaveOpensAWindowOfItsOwn)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(ActiveScript(), nullptr);
    ActiveScript()->AddText("int x;\n");

    std::string ownWindow;
    ChildRunResult later;
    bool asked = false;
    platform::core::MessageBoxHandler previous =
        platform::core::SetMessageBoxHandler([&](const std::string& text, const std::string&, UINT) {
            m_boxes.push_back(text);
            if (asked || text.rfind("Save changes to ", 0) != 0)
                return IDNO;
            asked = true;
            auto run = std::async(std::launch::async,
                                  [&] { return RunProgram(ThisProgramFolder() + "Editor", {m_files[1]}, {}); });
            // It hands the file over (and ends at once) or shows it in a window of its own, which then goes.
            for (int i = 0; i < 300 && run.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready;) {
                const std::string id = CommandOutput("xdotool search --name 'Quillaby - Two\\.cpp' 2>/dev/null");
                if (id.empty()) {
                    ++i;
                    continue;
                }
                ownWindow = id.substr(0, id.find('\n'));
                const std::string pid = CommandOutput("xdotool getwindowpid " + ownWindow);
                if (!pid.empty())
                    ::kill(std::stoi(pid), SIGTERM);
                break;
            }
            later = run.get();
            return IDNO;
        });
    Frame()->SendCommand(ID_APP_EXIT);
    Pump();
    platform::core::SetMessageBoxHandler(previous);

    ASSERT_TRUE(asked);
    EXPECT_FALSE(ownWindow.empty()) << "the later start ended with " << later.exitCode << ": " << later.output;
    EXPECT_EQ(Frame(), nullptr);  // this one ended, as the user asked
}

}  // namespace

}  // namespace editor::test

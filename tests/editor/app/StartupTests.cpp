// The start of the program: settings written at the first start, the stored
// visual style, the document it opens, and damaged settings.
#include "tests/editor/app/StartedEditor.h"

#include <cctype>

#include <wx/docview.h>
#include "platform/framework/app/RecentFileList.h"
#include "platform/framework/looks/VisualManager.h"
#include "Editor/resources/resource.h"

namespace editor::test {

namespace {

size_t DocumentCount()
{
    return wxDocManager::GetDocumentManager() ? wxDocManager::GetDocumentManager()->GetDocumentsVector().size() : 0;
}

wxDocument* OnlyDocument()
{
    auto documents = wxDocManager::GetDocumentManager()->GetDocumentsVector();
    return documents.size() == 1 ? documents.front() : nullptr;
}

}  // namespace

using Startup = StartedEditor;

TEST_F(Startup, FirstStartStoresTheDefaultStyleAndOpensOneEmptyScript)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(Frame(), nullptr);
    EXPECT_TRUE(Frame()->IsShown());
    EXPECT_EQ(Frame()->GetTitle().utf8_string().rfind("Quillaby", 0), 0u);

    // The style is written while the frame is made, before anything closes.
    EXPECT_EQ(StoredValue("Workspace", "ApplicationLook"), "215");
    EXPECT_EQ(theApp.m_applicationLook, 215);
    EXPECT_NE(dynamic_cast<CMFCVisualManagerOffice2007*>(CMFCVisualManager::GetInstance()), nullptr);
    EXPECT_EQ(CMFCVisualManagerOffice2007::GetStyle(), CMFCVisualManagerOffice2007::Office2007_LunaBlue);
    EXPECT_EQ(Frame()->GetDockingMode(), DT_SMART);

    ASSERT_EQ(DocumentCount(), 1u);
    EXPECT_FALSE(OnlyDocument()->GetDocumentSaved());  // new, never saved
    EXPECT_EQ(Frame()->GetChildFrames().size(), 1u);
    EXPECT_TRUE(CEditorApp::IsFirstFileOpen());

    // Closing the main window stores the workspace beside the style.
    CloseMainWindow();
    EXPECT_NE(StoredValue("Workspace/MainFrame", "Placement"), "<missing>");
    EXPECT_NE(StoredValue("Workspace/MainFrame", "Docking"), "<missing>");
    EXPECT_EQ(StoredValue("Workspace/MainFrame", "QuickAccess"), "57600 57601 57603 57608");
    EXPECT_EQ(StoredValue("Workspace", "ApplicationLook"), "215");
}

TEST_F(Startup, ScriptNamedOnTheCommandLineOpensInsteadOfAnEmptyOne)
{
    std::string script = WriteFile("Scene.cpp", "int main() { return 0; }\n");
    ASSERT_TRUE(Start({script}));
    ASSERT_EQ(DocumentCount(), 1u);
    EXPECT_EQ(OnlyDocument()->GetFilename().utf8_string(), script);
    // Only a confirmed Samples dialog ends the first-open rule.
    EXPECT_TRUE(CEditorApp::IsFirstFileOpen());
}

TEST_F(Startup, ScriptThatCannotBeOpenedEndsTheStart)
{
    EXPECT_FALSE(Start({m_folder + "/missing.cpp"}));
    EXPECT_EQ(DocumentCount(), 0u);
}

struct StoredLook {
    const char* stored;   // the text in the settings file
    int look;             // m_applicationLook afterwards
    const char* manager;  // the manager's name
    const char* written;  // what the start writes back
};

class StoredStyle : public StartedEditor, public ::testing::WithParamInterface<StoredLook> {};

TEST_P(StoredStyle, IsAppliedAndWrittenBack)
{
    // The colours of a fresh run: an earlier start in this process may have
    // chosen others, and values outside the range keep the current ones.
    CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_LunaBlue);
    WriteSettings(std::string("[Workspace]\nApplicationLook=") + GetParam().stored + "\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(theApp.m_applicationLook, GetParam().look);
    EXPECT_EQ(CMFCVisualManager::GetInstance()->GetName(), GetParam().manager);
    EXPECT_EQ(StoredValue("Workspace", "ApplicationLook"), GetParam().written);
    // Smart docking in every style, also those that do not set it themselves.
    EXPECT_EQ(Frame()->GetDockingMode(), DT_SMART);
}

std::string LookName(const ::testing::TestParamInfo<StoredLook>& info)
{
    std::string name;
    for (const char* c = info.param.stored; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return "Stored_" + (name.empty() ? std::string("empty") : name) + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Looks, StoredStyle,
                         ::testing::Values(StoredLook{"217", 217, "Office 2007 (Silver Style)", "217"},
                                           StoredLook{"218", 218, "Office 2007 (Aqua Style)", "218"},
                                           StoredLook{"210", 210, "Windows 2000", "210"},
                                           StoredLook{"212", 212, "Windows XP", "212"},
                                           // Outside 210..218: Office 2007 in its current colours, the value kept.
                                           StoredLook{"4711", 4711, "Office 2007 (Blue Style)", "4711"},
                                           StoredLook{"-3", -3, "Office 2007 (Blue Style)", "-3"},
                                           // Not a number: the default.
                                           StoredLook{"silver", 215, "Office 2007 (Blue Style)", "215"},
                                           StoredLook{"", 215, "Office 2007 (Blue Style)", "215"}),
                         LookName);

TEST_F(Startup, WindowsXpStyleSwitchesOnThreeDimensionalTabs)
{
    WriteSettings("[Workspace]\nApplicationLook=212\n");
    ASSERT_TRUE(Start());
    EXPECT_TRUE(CMFCVisualManagerWindows::m_b3DTabsXPTheme);
}

TEST_F(Startup, MalformedSettingsFileKeepsItsReadableValues)
{
    WriteSettings(std::string("\x01\x02garbage\xff\n[Workspace\n=no name\n[Workspace]\nApplicationLook=216\n"
                              "[Recent File List]\nFile1=") +
                  m_folder + "/a.cpp\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(theApp.m_applicationLook, 216);
    ASSERT_NE(theApp.GetRecentFileList(), nullptr);
    ASSERT_EQ(theApp.GetRecentFileList()->GetCount(), 1u);
}

TEST_F(Startup, UnreadableSettingsAreNeitherUsedNorOverwritten)
{
    // A folder where the file should be: it cannot be read, even by root.
    ::mkdir((m_folder + "/config/Quillaby").c_str(), 0700);
    ::mkdir(SettingsPath().c_str(), 0700);
    ASSERT_TRUE(Start());
    EXPECT_EQ(theApp.m_applicationLook, 215);
    CloseMainWindow();
    struct stat st {};
    ASSERT_EQ(::stat(SettingsPath().c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
}

TEST_F(Startup, ProfileKeyIsQuillabyEditorAndDocumentTypeIsRegistered)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(theApp.GetRegistryKey(), "Quillaby");
    EXPECT_EQ(theApp.GetAppName(), "Editor");
    EXPECT_EQ(theApp.GetProfilePath(), SettingsPath());
    // The desktop entry of "CPP.Document" is written at every start.
    std::string entry = ReadFile(m_folder + "/data/applications/quillaby-cpp-document.desktop");
    EXPECT_NE(entry.find("Exec="), std::string::npos);
    // The context menu registered while the frame loaded.
    EXPECT_EQ(theApp.GetContextMenuManager()->GetMenuByName("Edit"), static_cast<unsigned>(IDR_POPUP_EDIT));
    EXPECT_TRUE(theApp.GetTooltipManager()->GetParams().m_bVislManagerTheme);
}

}  // namespace editor::test

// Save As with names that are no UTF-8: the toolkit's real chooser starts in
// the script's folder by its bytes, and what the user types or picks there
// reaches the disk as the right bytes; the document, its title and the
// recent-file list take that name.
#include "tests/editor/app/StartedEditor.h"

#include <dirent.h>

#include <set>

#include <wx/uiaction.h>

#include "platform/framework/app/RecentFileList.h"
#include "platform/framework/core/CommandIds.h"
#include "platform/framework/docview/Document.h"
#include "tests/editor/support/FileChooser.h"

namespace editor::test {

namespace {

std::set<std::string> FolderNames(const std::string& folder)
{
    std::set<std::string> names;
    if (DIR* listing = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(listing))
            if (entry->d_name[0] != '.')
                names.insert(entry->d_name);
        ::closedir(listing);
    }
    return names;
}

}  // namespace

class SaveAsNames : public StartedEditor {
protected:
    static std::string ActivePathBytes()
    {
        wxDocument* document = wxDocManager::GetDocumentManager()->GetCurrentDocument();
        return document ? CDocument::FromWx(document)->GetPathName() : std::string();
    }

    static SeenDialog SaveAsAnswering(const std::function<void(wxFileDialog&)>& answer)
    {
        const SeenDialog seen = AnswerFileDialog([] { Frame()->SendCommand(ID_FILE_SAVE_AS); }, answer);
        Pump();
        return seen;
    }
};

TEST_F(SaveAsNames, ANameTypedInAFolderThatIsNoUtf8IsSavedThere)
{
    ::mkdir((m_folder + "/d\xE9p").c_str(), 0700);
    const std::string script = WriteFile("d\xE9p/caf\xE9.cpp", "Move(1, 2);\n");
    ASSERT_TRUE(Start({script}));
    ASSERT_NE(ActiveScript(), nullptr);
    ActiveScript()->AddText("Wait(3);\n");

    const SeenDialog seen = SaveAsAnswering([](wxFileDialog&) {
        wxUIActionSimulator user;
        user.Char('a', wxMOD_CONTROL);
        wxTheApp->Yield(true);
        user.Text("Neu.cpp");
        wxTheApp->Yield(true);
        user.Char(WXK_RETURN);
    });
    EXPECT_EQ(seen.chooser.folder, m_folder + "/d\xE9p");
    const std::string saved = m_folder + "/d\xE9p/Neu.cpp";
    EXPECT_EQ(FolderNames(m_folder + "/d\xE9p"), (std::set<std::string>{"caf\xE9.cpp", "Neu.cpp"}));
    EXPECT_EQ(ReadFile(saved), "Wait(3);\nMove(1, 2);\n");
    EXPECT_EQ(ReadFile(script), "Move(1, 2);\n");
    EXPECT_EQ(ActivePathBytes(), saved);
    EXPECT_EQ(Frame()->GetTitle().utf8_string(), "Quillaby - Neu.cpp");
    ASSERT_FALSE(theApp.GetRecentFileList()->GetFiles().empty());
    EXPECT_EQ(theApp.GetRecentFileList()->GetFiles().front(), saved);
    EXPECT_EQ(StoredValue("Recent File List", "File1"), saved);
    EXPECT_TRUE(m_boxes.empty());
}

}  // namespace editor::test

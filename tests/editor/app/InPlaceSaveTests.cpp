// Ctrl+S by a user who owns the script but may not create files in its
// folder: the script is rewritten in place, and only once the disk has room
// for all of the new text; on a full disk it keeps its old bytes.
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>

#include <wx/docview.h>
#include <wx/uiaction.h>

#include "tests/editor/app/StartedEditor.h"
#include "tests/editor/support/SimulatedInput.h"
#include "tests/editor/support/NonRegularFiles.h"

namespace editor::test {

namespace {

// The user "nobody" of Debian; no file of the test's is theirs otherwise.
constexpr uid_t kUser = 65534;
constexpr gid_t kGroup = 65534;

// The file accesses of this thread (the user-interface thread) are made as
// that user for the object's life: the save runs with the user's rights.
class AsUser {
public:
    AsUser()
    {
        ::setfsgid(kGroup);
        ::setfsuid(kUser);
    }
    ~AsUser()
    {
        ::setfsuid(0);
        ::setfsgid(0);
    }
};

// Fills the rest of the disk at folder with a file of root's.
void FillDisk(const std::string& path)
{
    std::ofstream filler(path, std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size()))
        filler.flush();
}

std::string Lines(char fill, std::size_t size)
{
    std::string text;
    while (text.size() < size)
        text += std::string(62, fill) + "\r\n";
    text.resize(size);
    return text;
}

using InPlaceSave = StartedEditor;

TEST_F(InPlaceSave, AFullDiskInAFolderTheUserCannotWriteLeavesTheScript)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: a file system of its own, and another user";
    // The user reaches the disk through the test's folder.
    ASSERT_EQ(::chmod(m_folder.c_str(), 0711), 0);
    const PrivateDisk disk(m_folder + "/disk", "256k");
    ASSERT_TRUE(disk.Mounted());
    ASSERT_EQ(::chmod(disk.Folder().c_str(), 0755), 0);  // root's folder
    const std::string script = disk.Folder() + "/script.cpp";
    const std::string old = Lines('o', 108000);
    std::ofstream(script, std::ios::binary) << old;
    ASSERT_EQ(::chown(script.c_str(), kUser, kGroup), 0);
    struct stat before {};
    ASSERT_EQ(::stat(script.c_str(), &before), 0);
    const std::string filler = disk.Folder() + "/filler";
    FillDisk(filler);

    ASSERT_TRUE(Start({script}));
    wxStyledTextCtrl* control = ActiveScript();
    ASSERT_NE(control, nullptr);
    Frame()->Raise();
    control->SetFocus();
    Pump();
    const auto pressSave = [&] {
        InputCounter released(wxEVT_KEY_UP);
        // The keys go out as root (they need the display's key file); the
        // program handles them as the user.
        wxUIActionSimulator().Char('S', wxMOD_CONTROL);
        const AsUser user;
        released.WaitFor(1);
    };

    // More than the blocks the old text has: the disk must give more.
    const std::string text = Lines('n', 150000);
    control->SetText(text);
    pressSave();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], "The disk is full while accessing " + script + ".");
    EXPECT_TRUE(ReadFile(script) == old) << "the old text is gone";
    EXPECT_TRUE(control->IsModified());
    wxDocument* document = wxDocManager::GetDocumentManager()->GetCurrentDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->IsModified());

    // With room, the same save rewrites the user's file itself.
    ASSERT_EQ(::unlink(filler.c_str()), 0);
    m_boxes.clear();
    pressSave();
    EXPECT_TRUE(m_boxes.empty()) << m_boxes[0];
    EXPECT_TRUE(ReadFile(script) == text) << "the new text was not saved";
    EXPECT_FALSE(document->IsModified());
    struct stat after {};
    ASSERT_EQ(::stat(script.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, kUser);

    // Shorter: the end of the longer text goes.
    control->SetText("short\r\n");
    pressSave();
    EXPECT_TRUE(ReadFile(script) == "short\r\n") << ReadFile(script).size() << " bytes";
    EXPECT_TRUE(m_boxes.empty());
    CloseMainWindow();
}

}  // namespace

}  // namespace editor::test

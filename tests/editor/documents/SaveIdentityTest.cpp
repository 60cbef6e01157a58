// Saving keeps the file the user knows: its inode when it has other names,
// its mode, owner and extended attributes; and a save that fails for want
// of room leaves the old file as it was, with no scratch file beside it.
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/editor/support/EditorFixture.h"
#include "tests/editor/support/NonRegularFiles.h"
#include "Editor/documents/EditorDoc.h"
#include "Editor/views/EditorView.h"

namespace editor::test {

namespace {

class SaveIdentityTest : public EditorFixture {
protected:
    void TearDown() override
    {
        CloseAll();
        m_disk.reset();
        EditorFixture::TearDown();
    }

    // Opens path, replaces its text by bytes and saves it where it came from.
    bool EditAndSave(const std::string& path, const std::string& bytes, CEditorDoc** opened = nullptr)
    {
        CEditorDoc* document = Open(path);
        if (!document)
            return false;
        if (opened)
            *opened = document;
        CScintillaCtrl& control = CtrlOf(document);
        control.Call(SCI_SETTEXT, 0, reinterpret_cast<sptr_t>(bytes.c_str()));
        return document->OnSaveDocument(path.c_str()) != FALSE;
    }

    static struct stat Status(const std::string& path)
    {
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
        return status;
    }

    // A file system of `bytes` bytes of its own; empty when none can be
    // mounted here (mounting takes root).
    std::string SmallDisk(const std::string& bytes)
    {
        m_disk = std::make_unique<PrivateDisk>(PathFor("small-disk"), bytes);
        return m_disk->Mounted() ? m_disk->Folder() : std::string();
    }

    std::unique_ptr<PrivateDisk> m_disk;
};

TEST_F(SaveIdentityTest, AHardLinkedScriptKeepsItsInodeAndEveryName)
{
    const std::string path = WriteFile("linked.cpp", "old\r\n");
    const std::string other = PathFor("other-name.cpp");
    ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
    const ino_t inode = Status(path).st_ino;

    ASSERT_TRUE(EditAndSave(path, "new text\r\n"));

    EXPECT_EQ(Status(path).st_ino, inode);
    EXPECT_EQ(Status(path).st_nlink, 2u);
    EXPECT_EQ(ReadFile(other), "new text\r\n");
    EXPECT_EQ(FolderEntries(m_folder).size(), 2u) << "no scratch file left";

    // Shorter than before: nothing of the old bytes stays at the end.
    ASSERT_TRUE(EditAndSave(path, "n"));
    EXPECT_EQ(ReadFile(other), "n");
}

TEST_F(SaveIdentityTest, ASingleNamedScriptKeepsItsModeOwnerAndAttributes)
{
    const std::string path = WriteFile("mode.cpp", "old");
    // Root may give the file to someone else, as another user's script.
    const bool otherOwner = ::geteuid() == 0 && ::chown(path.c_str(), 4321, 4322) == 0;
    ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
    const bool attributes = ::setxattr(path.c_str(), "user.origin", "kept", 4, 0) == 0;

    ASSERT_TRUE(EditAndSave(path, "new"));

    const struct stat status = Status(path);
    EXPECT_EQ(status.st_mode & 07777, 0604u);
    if (otherOwner) {
        EXPECT_EQ(status.st_uid, 4321u);
        EXPECT_EQ(status.st_gid, 4322u);
    }
    EXPECT_EQ(ReadFile(path), "new");
    if (attributes) {
        char value[16] = {};
        EXPECT_EQ(::getxattr(path.c_str(), "user.origin", value, sizeof value), 4);
        EXPECT_EQ(std::string(value), "kept");
    }
    EXPECT_EQ(FolderEntries(m_folder).size(), 1u);
}

// No room for the new bytes: the save fails and says so, the old file keeps
// its bytes, the document stays modified, and no scratch file is left.
TEST_F(SaveIdentityTest, AFullDiskLeavesTheOldFile)
{
    const std::string disk = SmallDisk("256k");
    if (disk.empty())
        GTEST_SKIP() << "no file system can be mounted here (needs root)";
    const std::string alone = disk + "/alone.cpp";
    const std::string linked = disk + "/linked.cpp";
    std::ofstream(alone, std::ios::binary) << "old alone";
    std::ofstream(linked, std::ios::binary) << "old linked";
    ASSERT_EQ(::link(linked.c_str(), (disk + "/second-name.cpp").c_str()), 0);

    struct Case {
        const char* name;
        std::string path;
        std::size_t size;  // of the new text
    };
    const Case cases[] = {
        // The new file beside it cannot be written.
        {"single name", alone, 400 * 1024},
        // The new file fits, but the linked file cannot take its bytes too.
        {"hard link", linked, 150 * 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = ReadFile(c.path);
        m_boxes.clear();
        CEditorDoc* document = nullptr;
        EXPECT_FALSE(EditAndSave(c.path, std::string(c.size, 'x'), &document));
        ASSERT_NE(document, nullptr);
        EXPECT_TRUE(document->IsModified());
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_NE(m_boxes[0].text.find("disk is full"), std::string::npos) << m_boxes[0].text;
        EXPECT_EQ(ReadFile(c.path), before);
        EXPECT_EQ(FolderEntries(disk).size(), 3u) << "no scratch file left";
        document->SetModifiedFlag(FALSE);
        CloseAll();
    }
}

// The file a save replaces is freed once the save is done (not at once: its
// blocks are given back off the caller's thread), so saving again and again
// never fills the disk with old versions.
TEST_F(SaveIdentityTest, ReplacedVersionsGiveTheirRoomBack)
{
    const std::string disk = SmallDisk("1m");
    if (disk.empty())
        GTEST_SKIP() << "no file system can be mounted here (needs root)";
    const std::string path = disk + "/script.cpp";
    const auto freeBytes = [&] {
        struct statvfs status {};
        EXPECT_EQ(::statvfs(disk.c_str(), &status), 0);
        return static_cast<unsigned long long>(status.f_bavail) * status.f_frsize;
    };
    const std::size_t size = 300 * 1024;
    std::ofstream(path, std::ios::binary) << std::string(size, 'a');
    const unsigned long long freeWithOneVersion = freeBytes();

    CEditorDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    for (char fill = 'b'; fill <= 'k'; ++fill) {
        SCOPED_TRACE(fill);
        const std::string text(size, fill);
        CtrlOf(document).Call(SCI_SETTEXT, 0, reinterpret_cast<sptr_t>(text.c_str()));
        ASSERT_TRUE(document->OnSaveDocument(path.c_str()));
        EXPECT_EQ(ReadFile(path), text);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (freeBytes() < freeWithOneVersion && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(freeBytes(), freeWithOneVersion);
    EXPECT_EQ(FolderEntries(disk).size(), 1u);
}

}  // namespace

}  // namespace editor::test

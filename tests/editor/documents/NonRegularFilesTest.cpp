// Only regular files are opened and saved: a pipe, a socket, a device or a
// file the kernel makes up is refused as a file that cannot be opened or
// written, at once (never waiting for another program) and left as it is;
// and a file longer than the editing component holds is refused before any
// of it is read.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/editor/support/EditorFixture.h"
#include "tests/editor/support/NonRegularFiles.h"
#include <wx/docview.h>

#include "Editor/documents/EditorDoc.h"
#include "Editor/scintilla/ScintillaCtrl.h"

namespace editor::test {

namespace {

class SpecialFilesTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        m_disk = std::make_unique<PrivateDisk>(PathFor("nodes"), "1m");
    }
    void TearDown() override
    {
        CloseAll();
        m_disk.reset();
        EditorFixture::TearDown();
    }

    // Where nodes go: the test's own file system, which allows devices.
    std::string NodePath(const std::string& name) const { return m_disk->Folder() + "/" + name; }

    static mode_t KindOf(const std::string& path)
    {
        struct stat status {};
        return ::lstat(path.c_str(), &status) == 0 ? (status.st_mode & S_IFMT) : 0;
    }

    std::unique_ptr<PrivateDisk> m_disk;
};

TEST_F(SpecialFilesTest, OpeningAnythingButARegularFileIsRefusedAtOnce)
{
    if (!m_disk->Mounted())
        GTEST_SKIP() << "no file system can be mounted here (needs root)";
    struct Case {
        const char* name;
        std::string path;
        bool made;
    };
    const std::string fifo = NodePath("pipe.cpp");
    const Case cases[] = {
        {"named pipe", fifo, MakeFifo(fifo)},
        {"device", NodePath("zero.cpp"), MakeZeroDevice(NodePath("zero.cpp"))},
        {"socket", NodePath("socket.cpp"), MakeSocket(NodePath("socket.cpp"))},
        {"link to a device", NodePath("link.cpp"), ::symlink("zero.cpp", NodePath("link.cpp").c_str()) == 0},
        // Reports no length: it would open as an empty script.
        {"kernel-made file", "/proc/cpuinfo", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.made);
        m_boxes.clear();
        const PipeUnblocker unblocker(fifo);
        EXPECT_EQ(Open(c.path), nullptr);
        EXPECT_FALSE(unblocker.Fired()) << "the open waited for a writer";
        EXPECT_EQ(m_boxes.size(), 1u);
        if (!m_boxes.empty()) {
            EXPECT_EQ(m_boxes[0].text, c.path + " is not a regular file.");
        }
        EXPECT_EQ(DocumentCount(), 0u);
    }
}

// Save As onto a node, and a script whose file became a node meanwhile: the
// save fails, says why, and the node stays what it was.
TEST_F(SpecialFilesTest, SavingOntoAnythingButARegularFileLeavesIt)
{
    if (!m_disk->Mounted())
        GTEST_SKIP() << "no file system can be mounted here (needs root)";
    struct Case {
        const char* name;
        std::string path;
        std::string node;  // what path leads to
        mode_t kind;
        bool made;
    };
    const std::string fifo = NodePath("pipe.cpp");
    const std::string zero = NodePath("zero.cpp");
    const Case cases[] = {
        {"named pipe", fifo, fifo, S_IFIFO, MakeFifo(fifo)},
        {"device", zero, zero, S_IFCHR, MakeZeroDevice(zero)},
        {"link to a device", NodePath("link.cpp"), zero, S_IFCHR,
         ::symlink("zero.cpp", NodePath("link.cpp").c_str()) == 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.made);
        CEditorDoc* document = NewDocument();
        ASSERT_NE(document, nullptr);
        CtrlOf(document).Call(SCI_SETTEXT, 0, reinterpret_cast<sptr_t>("typed"));
        m_boxes.clear();
        {
            const PipeUnblocker unblocker(fifo);
            EXPECT_FALSE(document->OnSaveDocument(c.path.c_str()));
            EXPECT_FALSE(unblocker.Fired()) << "the save waited for a reader";
        }
        EXPECT_EQ(m_boxes.size(), 1u);
        if (!m_boxes.empty()) {
            EXPECT_EQ(m_boxes[0].text, c.path + " is not a regular file.");
        }
        EXPECT_EQ(KindOf(c.node), c.kind);
        EXPECT_TRUE(document->IsModified());
        document->SetModifiedFlag(FALSE);
        CloseAll();
    }

    // Opened as a script, then replaced by a device before the save.
    const std::string script = NodePath("script.cpp");
    std::ofstream(script, std::ios::binary) << "old";
    CEditorDoc* document = Open(script);
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(::unlink(script.c_str()), 0);
    ASSERT_TRUE(MakeZeroDevice(script));
    CtrlOf(document).Call(SCI_SETTEXT, 0, reinterpret_cast<sptr_t>("new"));
    m_boxes.clear();
    // As Save does: the document's own file.
    EXPECT_FALSE(document->GetWxDocument()->Save());
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, script + " is not a regular file.");
    EXPECT_EQ(KindOf(script), static_cast<mode_t>(S_IFCHR));
    EXPECT_TRUE(document->IsModified());
    document->SetModifiedFlag(FALSE);
}

// Process memory in use now (resident set), in bytes.
unsigned long long ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    unsigned long long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<unsigned long long>(::sysconf(_SC_PAGESIZE));
}

TEST_F(SpecialFilesTest, AFileLongerThanTheComponentHoldsIsRefusedUnread)
{
    // Sparse: it takes no room, and reading it would give 2.3 GB of zeros.
    const std::string path = PathFor("huge.cpp");
    std::ofstream(path, std::ios::binary) << "// a script\r\n";
    ASSERT_EQ(::truncate(path.c_str(), 2300000000), 0);
    const unsigned long long before = ResidentBytes();

    EXPECT_EQ(Open(path), nullptr);
    // One box: closing the refused document asks nothing.
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, path + " is 2 300 000 000 bytes long; the editor can hold at most 2 147 483 646 bytes.");
    EXPECT_EQ(DocumentCount(), 0u);
    EXPECT_LT(ResidentBytes(), before + 64 * 1024 * 1024) << "the file was read";
}

}  // namespace

}  // namespace editor::test

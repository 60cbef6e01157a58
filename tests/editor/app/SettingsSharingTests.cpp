// Two running programs share one settings file: each write changes only its
// own value in the file as it is on disk, and reads see what the other
// process stored. The second program is a real process of its own.
#include <cstdlib>
#include <fstream>
#include <future>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/editor/support/ChildRun.h"
#include "platform/framework/app/ProfileStore.h"

namespace editor::test {

namespace {

constexpr const char kFileVariable[] = "QUILLABY_TEST_SETTINGS";
constexpr const char kWriterVariable[] = "QUILLABY_TEST_WRITER";
constexpr int kWritesPerProcess = 60;

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Child: one store kept open for all its writes, as a running program keeps it.
class WriterProcess : public ::testing::Test {
    void TestBody() override
    {
        CProfileStore store(Variable(kFileVariable));
        const std::string writer = Variable(kWriterVariable);
        for (int i = 0; i < kWritesPerProcess; ++i)
            ASSERT_TRUE(store.WriteInt("Writers", writer + std::to_string(i), i));
    }
};
const bool kWriterProcess = RegisterChildTest<WriterProcess>("SettingsChild", "Writer", __FILE__, __LINE__);

// Child: stores another style, as a second Editor's style command does.
class StyleProcess : public ::testing::Test {
    void TestBody() override
    {
        CProfileStore store(Variable(kFileVariable));
        ASSERT_TRUE(store.WriteInt("Workspace", "ApplicationLook", 216));
    }
};
const bool kStyleProcess = RegisterChildTest<StyleProcess>("SettingsChild", "Style", __FILE__, __LINE__);

class SettingsSharing : public ::testing::Test {
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/editor-settings-test-XXXXXX";
        ASSERT_NE(::mkdtemp(folder), nullptr);
        m_folder = folder;
        m_path = m_folder + "/Quillaby/Editor.ini";
    }
    std::string m_folder;
    std::string m_path;
};

TEST_F(SettingsSharing, TwoProcessesWritingAtOnceLoseNoValue)
{
    auto run = [this](const std::string& writer) {
        return RunTestInChildProcess("SettingsChild.Writer", {{kFileVariable, m_path}, {kWriterVariable, writer}});
    };
    auto first = std::async(std::launch::async, run, "A");
    auto second = std::async(std::launch::async, run, "B");
    const ChildRunResult a = first.get();
    const ChildRunResult b = second.get();
    ASSERT_TRUE(a.passed) << a.output;
    ASSERT_TRUE(b.passed) << b.output;

    CProfileStore store(m_path);
    for (const char* writer : {"A", "B"})
        for (int i = 0; i < kWritesPerProcess; ++i)
            EXPECT_EQ(store.GetInt("Writers", writer + std::to_string(i), -1), i) << writer << i;
    // Nothing is left beside the file but its lock.
    EXPECT_NE(::access((m_path + ".lock").c_str(), F_OK), -1);
    EXPECT_EQ(::access((m_path + ".tmp").c_str(), F_OK), -1);
}

TEST_F(SettingsSharing, AValueAnotherProcessStoredIsReadAndKept)
{
    CProfileStore mine(m_path);
    ASSERT_TRUE(mine.WriteInt("Workspace", "ApplicationLook", 215));

    const ChildRunResult other = RunTestInChildProcess("SettingsChild.Style", {{kFileVariable, m_path}});
    ASSERT_TRUE(other.passed) << other.output;

    // This program sees the other's value, and its own next write keeps it.
    EXPECT_EQ(mine.GetInt("Workspace", "ApplicationLook", 0), 216);
    ASSERT_TRUE(mine.WriteString("Workspace/MainFrame", "Placement", "10 10 800 600 0"));
    CProfileStore fresh(m_path);
    EXPECT_EQ(fresh.GetInt("Workspace", "ApplicationLook", 0), 216);
    EXPECT_EQ(fresh.GetString("Workspace/MainFrame", "Placement"), "10 10 800 600 0");
    struct stat st {};
    ASSERT_EQ(::stat(m_path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

}  // namespace

}  // namespace editor::test

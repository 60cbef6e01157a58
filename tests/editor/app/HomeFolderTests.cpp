// Without HOME the settings and desktop files go under the home folder the
// password database gives the user; without that either, nothing is stored
// and the program says so once. Each case runs in a process of its own: one
// with the home folder on a private file system, one as a user the password
// database does not know.
#include "tests/editor/app/StartedEditor.h"

#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>

#include "tests/editor/support/ChildRun.h"

namespace editor::test {

namespace {

bool Exists(const std::string& path)
{
    return ::access(path.c_str(), F_OK) == 0;
}

// Child: HOME empty, the XDG folders unset; the user's home from the
// password database lies on a private file system of this process.
class HomeFromPasswordDatabase : public StartedEditor {
    void TestBody() override
    {
        const passwd* user = ::getpwuid(::getuid());
        ASSERT_NE(user, nullptr);
        const std::string home = user->pw_dir;
        ASSERT_EQ(::unshare(CLONE_NEWNS), 0);
        ASSERT_EQ(::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0);
        ASSERT_EQ(::mount("tmpfs", home.c_str(), "tmpfs", 0, "mode=0700"), 0);
        ::setenv("HOME", "", 1);
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_DATA_HOME");

        ASSERT_TRUE(Start());
        EXPECT_EQ(theApp.GetProfilePath(), home + "/.config/Quillaby/Editor.ini");
        CloseMainWindow();
        CProfileStore stored(home + "/.config/Quillaby/Editor.ini");
        EXPECT_EQ(stored.GetInt("Workspace", "ApplicationLook", 0), 215);
        EXPECT_TRUE(Exists(home + "/.local/share/applications/quillaby-cpp-document.desktop"));
    }
};
const bool kHomeFromPasswordDatabase =
    RegisterChildTest<HomeFromPasswordDatabase>("HomeChild", "FromPasswordDatabase", __FILE__, __LINE__);

// Child: HOME unset, run as a user without an entry in the password database.
class NoHomeAtAll : public StartedEditor {
    void TestBody() override
    {
        constexpr uid_t kUnknownUser = 54321;
        ASSERT_EQ(::getpwuid(kUnknownUser), nullptr);
        ::unsetenv("HOME");
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_DATA_HOME");
        // The display is open already; from here on the process is that user.
        ASSERT_EQ(::setgroups(0, nullptr), 0);
        ASSERT_EQ(::setgid(kUnknownUser), 0);
        ASSERT_EQ(::setuid(kUnknownUser), 0);

        ::testing::internal::CaptureStderr();
        const bool started = Start();
        CloseMainWindow();
        const std::string said = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(started);
        EXPECT_EQ(theApp.GetProfilePath(), "");
        // The values of this run hold while it runs.
        EXPECT_EQ(theApp.GetProfileInt("Workspace", "ApplicationLook", 0), 215);
        const std::string message = "no home folder";
        const size_t first = said.find(message);
        EXPECT_NE(first, std::string::npos) << said;
        EXPECT_EQ(said.find(message, first + 1), std::string::npos) << said;
    }
};
const bool kNoHomeAtAll = RegisterChildTest<NoHomeAtAll>("HomeChild", "NoHome", __FILE__, __LINE__);

}  // namespace

TEST(HomeFolder, WithoutHomeTheSettingsGoToThePasswordDatabasesHomeOrNowhere)
{
    for (const char* child : {"HomeChild.FromPasswordDatabase", "HomeChild.NoHome"}) {
        SCOPED_TRACE(child);
        const ChildRunResult run = RunTestInChildProcess(child, {});
        EXPECT_TRUE(run.passed) << run.output;
    }
}

}  // namespace editor::test

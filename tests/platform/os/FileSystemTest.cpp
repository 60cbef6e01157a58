/*
 * Tests the OS wrappers for file modes, writability, private folder creation, environment values
 * and the path of the module that holds an address, each against a scratch folder or the running
 * process.
 */
#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

#include "tests/fixtures/programs/FixtureSupport.h"
#include "platform/os/Environment.h"
#include "platform/os/FileStatus.h"
#include "platform/os/Folder.h"
#include "platform/os/ModulePath.h"

namespace platform::os::test {

namespace {

TEST(FileMode, TellsFoldersFromFilesAndFailsForMissingEntries)
{
    tests::fixtures::ScratchFolder scratch;
    std::ofstream(scratch / "f") << "x";

    auto folder = os::GetFileMode(scratch.Path().string());
    ASSERT_TRUE(folder);
    EXPECT_TRUE(os::IsFolderMode(*folder));
    EXPECT_FALSE(os::IsRegularFileMode(*folder));

    auto file = os::GetFileMode(scratch / "f");
    ASSERT_TRUE(file);
    EXPECT_TRUE(os::IsRegularFileMode(*file));
    EXPECT_FALSE(os::IsFolderMode(*file));

    // A missing entry and an empty path give no mode at all, and IsWritable is false for both.
    EXPECT_FALSE(os::GetFileMode(scratch / "missing"));
    EXPECT_FALSE(os::GetFileMode(""));
    EXPECT_TRUE(os::IsWritable(scratch / "f"));
    EXPECT_FALSE(os::IsWritable(scratch / "missing"));
    EXPECT_FALSE(os::IsWritable(""));
}

TEST(CreatePrivateFolder, MakesOnlyTheLastLevelForItsOwnerAlone)
{
    tests::fixtures::ScratchFolder scratch;
    // A known umask keeps the 0700 check independent of the caller's setting; it is put back at
    // the end.
    mode_t previous = umask(022);

    // A trailing slash is accepted, and only the owner gets read, write and search.
    EXPECT_TRUE(os::CreatePrivateFolder(scratch / "ZRV/"));
    struct stat status {};
    ASSERT_EQ(stat((scratch / "ZRV").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0700u);

    EXPECT_FALSE(os::CreatePrivateFolder(scratch / "ZRV")) << "exists already";
    // With the parent missing the call fails and creates no parent, so only the last level is ever
    // made.
    EXPECT_FALSE(os::CreatePrivateFolder(scratch / "missing/ZRV"));
    EXPECT_FALSE(std::filesystem::exists(scratch / "missing"));
    EXPECT_FALSE(os::CreatePrivateFolder(""));
    umask(previous);
}

TEST(EnvironmentValue, DistinguishesUnsetFromEmpty)
{
    setenv("QUILLABY_TEST_VALUE", "C:/Temp", 1);
    EXPECT_EQ(os::GetEnvironmentValue("QUILLABY_TEST_VALUE"), "C:/Temp");
    setenv("QUILLABY_TEST_VALUE", "", 1);
    EXPECT_EQ(os::GetEnvironmentValue("QUILLABY_TEST_VALUE"), "");
    unsetenv("QUILLABY_TEST_VALUE");
    EXPECT_EQ(os::GetEnvironmentValue("QUILLABY_TEST_VALUE"), std::nullopt);
}

// Defined in the test program so that its address lies in the program's own image.
int FunctionOfThisProgram()
{
    return 1;
}

TEST(ModuleFilePath, NamesTheProgramOrTheLibraryThatHoldsAnAddress)
{
    // The resolved path of the running executable, which both a null address and an address inside
    // the program must give.
    std::string program = std::filesystem::canonical("/proc/self/exe").string();
    EXPECT_EQ(os::GetModuleFilePath(nullptr), program);
    EXPECT_EQ(os::GetModuleFilePath(reinterpret_cast<const void*>(&FunctionOfThisProgram)), program);

    // umask lives in the C library, so its address names a library file by absolute path.
    std::string library = os::GetModuleFilePath(reinterpret_cast<const void*>(&umask));
    EXPECT_EQ(library.front(), '/');
    EXPECT_NE(library.find("libc"), std::string::npos) << library;
}

}  // namespace

}  // namespace platform::os::test

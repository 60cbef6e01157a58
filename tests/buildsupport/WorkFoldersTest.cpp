/*
 * Tests the file checks and the work-folder helpers. Folder and file checks ignore trailing
 * separators, and the program folder comes from the running executable's own path. The temp work
 * folder is TEMP followed by ZRV, falling back to Temp in the program folder.
 */
#include "buildsupport/WorkFolders.h"

#include <fstream>

#include <gtest/gtest.h>

#include "tests/buildsupport/EnvironmentGuard.h"
#include "tests/fixtures/programs/FixtureSupport.h"
#include "buildsupport/FileChecks.h"

namespace buildsupport::test {

namespace {

TEST(FileChecks, TellFoldersFromFilesWithOrWithoutTrailingSeparators)
{
    tests::fixtures::ScratchFolder scratch;
    std::string folder = scratch.Path().string();
    std::string file = scratch / "N.cpp";
    std::ofstream(file) << "x";

    for (const std::string& f : {folder, folder + "/", folder + "//", folder + "\\"}) {
        EXPECT_TRUE(FolderExists(f)) << f;
        EXPECT_FALSE(FileExists(f)) << f;
    }
    // A trailing slash after a file name is ignored too, so the name still counts as a file.
    for (const std::string& f : {file, file + "/"}) {
        EXPECT_TRUE(FileExists(f)) << f;
        EXPECT_FALSE(FolderExists(f)) << f;
    }
    for (const std::string& f : {scratch / "missing", std::string()}) {
        EXPECT_FALSE(FileExists(f)) << f;
        EXPECT_FALSE(FolderExists(f)) << f;
    }
    EXPECT_TRUE(FolderExists("/"));
}

TEST(ProgramFolder, IsTheFolderOfThisProgramWithATrailingSlash)
{
    std::filesystem::path program = std::filesystem::canonical("/proc/self/exe");
    // /proc/self/exe resolves to the running test binary, and its folder followed by "/" is
    // expected.
    EXPECT_EQ(GetProgramFolder(), program.parent_path().string() + "/");
}

TEST(ProgramFolder, TextStepsKeepTheRootsSlash)
{
    EXPECT_EQ(EnsureTrailingSeparator(RemoveLastComponent("/Apps/Ed/Editor")), "/Apps/Ed/");
    // For "/Editor" the root is the result: "/", neither "" nor "//".
    EXPECT_EQ(EnsureTrailingSeparator(RemoveLastComponent("/Editor")), "/");
    EXPECT_EQ(EnsureTrailingSeparator(RemoveLastComponent("")), "");
}

// TEMP is neither trimmed nor resolved: a trailing slash is doubled and a relative value stays
// relative.
TEST(TempWorkFolder, IsZrvBelowTempTakenAsItStands)
{
    struct {
        const char* temp;
        const char* expected;
    } cases[] = {
        {"/home/u/tmp", "/home/u/tmp/ZRV/"},
        {"/home/u/tmp/", "/home/u/tmp//ZRV/"},
        {"relative", "relative/ZRV/"},
    };
    for (auto& c : cases) {
        EnvironmentGuard temp("TEMP", c.temp);
        EXPECT_EQ(GetTempWorkFolder(), c.expected);
    }
}

TEST(TempWorkFolder, FallsBackToTempInTheProgramFolder)
{
    {
        EnvironmentGuard temp("TEMP", std::nullopt);
        EXPECT_EQ(GetTempWorkFolder(), GetProgramFolder() + "Temp/");
    }
    {
        // An empty TEMP would name the root of the file system.
        EnvironmentGuard temp("TEMP", "");
        EXPECT_EQ(GetTempWorkFolder(), GetProgramFolder() + "Temp/");
    }
}

}  // namespace

}  // namespace buildsupport::test

// Start-up of the library's globals, observed in a program that links it.
#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

#include "tests/buildsupport/EnvironmentGuard.h"
#include "tests/fixtures/programs/FixtureSupport.h"
#include "buildsupport/ProgramRunner.h"

namespace buildsupport::test {

namespace {

using tests::fixtures::Quoted;

// Runs a probe with the report path as its only argument and returns the report's lines; a failed
// run is only an EXPECT failure, so the lines may then be empty.
std::vector<std::string> RunProbe(const std::string& probe, const tests::fixtures::ScratchFolder& scratch)
{
    std::string report = scratch / "probe-report";
    EXPECT_TRUE(ExecuteAndWait(Quoted(probe) + " " + Quoted(report)));
    return tests::fixtures::ReadLines(report);
}

// Keeps only the permission bits and gives 0 when stat fails, so a missing folder never matches
// 0700.
mode_t PermissionsOf(const std::string& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

class Startup : public testing::Test {
protected:
    // A fixed umask of 022 makes the created folder's mode depend only on the code under test;
    // TearDown restores the previous mask.
    void SetUp() override { previousMask_ = umask(022); }
    void TearDown() override { umask(previousMask_); }
    tests::fixtures::ScratchFolder scratch_;
    mode_t previousMask_ = 0;
};

TEST_F(Startup, BuildsTheArraysThenTheStateWhichMakesThePrivateWorkFolder)
{
    EnvironmentGuard temp("TEMP", scratch_.Path().string());
    auto lines = RunProbe(FIXTURE_STARTUP_PROBE, scratch_);
    ASSERT_GE(lines.size(), 5u);
    // The probe writes one line after each global is built: the three arrays come before the
    // state, and the work folder exists only after the state.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
              (std::vector<std::string>{
                  "before gdi=0 metafiles=0 named=0 workfolder=0",
                  "gdi gdi=1 metafiles=0 named=0 workfolder=0",
                  "metafiles gdi=1 metafiles=1 named=0 workfolder=0",
                  "named gdi=1 metafiles=1 named=1 workfolder=0",
                  "state gdi=1 metafiles=1 named=1 workfolder=1",
              }));
    // The work folder is TEMP followed by "/ZRV/", created with mode 0700.
    EXPECT_EQ(tests::fixtures::ReportValue(lines, "work_folder"), scratch_.Path().string() + "/ZRV/");
    EXPECT_EQ(PermissionsOf(scratch_ / "ZRV"), 0700u);
}

TEST_F(Startup, LeavesAnExistingWorkFolderAsItIs)
{
    std::filesystem::create_directory(scratch_ / "ZRV");
    // This mode differs from the 0700 the code would use, so any change to the existing folder
    // shows.
    chmod((scratch_ / "ZRV").c_str(), 0755);
    std::ofstream(scratch_ / "ZRV/old.cpp") << "kept";
    EnvironmentGuard temp("TEMP", scratch_.Path().string());
    RunProbe(FIXTURE_STARTUP_PROBE, scratch_);
    EXPECT_EQ(PermissionsOf(scratch_ / "ZRV"), 0755u);
    EXPECT_TRUE(std::filesystem::exists(scratch_ / "ZRV/old.cpp"));
}

TEST_F(Startup, GoesOnSilentlyWhenTheWorkFolderCannotBeMade)
{
    {
        EnvironmentGuard temp("TEMP", scratch_ / "missing");
        auto lines = RunProbe(FIXTURE_STARTUP_PROBE, scratch_);
        // The path is still reported, but the folder is not made because its parent is missing.
        EXPECT_EQ(tests::fixtures::ReportValue(lines, "work_folder"), scratch_ / "missing" + "/ZRV/");
        EXPECT_FALSE(std::filesystem::exists(scratch_ / "missing")) << "only the last level is made";
    }
    {
        std::ofstream(scratch_ / "ZRV") << "a file in the way";
        EnvironmentGuard temp("TEMP", scratch_.Path().string());
        auto lines = RunProbe(FIXTURE_STARTUP_PROBE, scratch_);
        // The probe still wrote its report although ZRV could not be made.
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(std::filesystem::is_regular_file(scratch_ / "ZRV"));
        EXPECT_EQ(tests::fixtures::ReadLines(scratch_ / "ZRV"), std::vector<std::string>{"a file in the way"});
    }
}

TEST_F(Startup, WithoutTempMakesTempInTheProgramFolder)
{
    std::filesystem::create_directory(scratch_ / "app");
    std::string probe = scratch_ / "app/probe";
    std::filesystem::copy_file(FIXTURE_STARTUP_PROBE, probe);
    EnvironmentGuard temp("TEMP", std::nullopt);

    auto lines = RunProbe(probe, scratch_);
    // Without TEMP, the program folder is the copied probe's folder "app", and the work folder is
    // Temp inside it, also created with 0700.
    EXPECT_EQ(tests::fixtures::ReportValue(lines, "program_folder"), scratch_ / "app" + "/");
    EXPECT_EQ(tests::fixtures::ReportValue(lines, "work_folder"), scratch_ / "app" + "/Temp/");
    EXPECT_EQ(PermissionsOf(scratch_ / "app/Temp"), 0700u);
}

}  // namespace

}  // namespace buildsupport::test

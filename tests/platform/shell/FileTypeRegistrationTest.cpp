/*
 * Tests RegisterShellFileTypes writing a desktop entry, a MIME package and a mimeapps list under a
 * given data folder, each test in its own folder from mkdtemp. It checks the Exec and MimeType
 * lines, the glob, the default association, when the MIME cache is rebuilt, and the refusal of a
 * program path a desktop entry cannot hold.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/shell/DesktopEntry.h"
#include "platform/shell/FileTypeRegistration.h"

namespace platform::shell::test {

namespace {

std::string Read(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The program path holds a space, so every Exec line must quote it.
ShellFileType Script()
{
    return {"CPP.Document", "CPP.Document", ".cpp", "/opt/quillaby editor/Editor", "text-x-c++src"};
}

}  // namespace

TEST(FileTypeRegistration, WritesEntryMimeTypeAndAssociationUnderTheDataFolder)
{
    char folder[] = "/tmp/shell-registration-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string data = std::string(folder) + "/data";
    RegisteredFiles files;
    // true turns on the compatibility mode, which adds the -p %f print line next to the %F open
    // line.
    ASSERT_TRUE(RegisterShellFileTypes(Script(), true, data, &files));

    const std::string entry = Read(files.desktopFile);
    EXPECT_NE(entry.find("Exec=\"/opt/quillaby editor/Editor\" %F\n"), std::string::npos);
    EXPECT_NE(entry.find("Exec=\"/opt/quillaby editor/Editor\" -p %f\n"), std::string::npos);
    // Both MIME types are listed, each ending in a semicolon.
    EXPECT_NE(entry.find("MimeType=text/x-cpp-document;text/x-c++src;\n"), std::string::npos);
    EXPECT_NE(Read(files.mimePackage).find("<glob pattern=\"*.cpp\"/>"), std::string::npos);
    const std::string list = Read(files.mimeAppsList);
    // The new type becomes the default application, named by its desktop id plus a semicolon.
    EXPECT_EQ(FindIniValue(list, "Default Applications", "text/x-cpp-document"), DesktopIdOf(Script()) + ";");

    // Without the compatibility mode there is no print command.
    ASSERT_TRUE(RegisterShellFileTypes(Script(), false, data, &files));
    EXPECT_EQ(Read(files.desktopFile).find("-p %f"), std::string::npos);
}

// A start whose registration is unchanged spawns nothing.
TEST(FileTypeRegistration, RebuildsTheMimeCacheOnlyWhenTheTypeChanged)
{
    char folder[] = "/tmp/shell-registration-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string tools = std::string(folder) + "/tools";
    ASSERT_EQ(::mkdir(tools.c_str(), 0700), 0);
    {
        std::ofstream stand_in(tools + "/update-mime-database");
        stand_in << "#!/bin/sh\nexit 0\n";
    }
    ASSERT_EQ(::chmod((tools + "/update-mime-database").c_str(), 0700), 0);
    const char* oldPath = std::getenv("PATH");
    // An unset PATH is saved as empty; PATH is set back at the end of the test.
    const std::string savedPath = oldPath ? oldPath : "";
    ::setenv("PATH", (tools + ":" + savedPath).c_str(), 1);

    const std::string data = std::string(folder) + "/data";
    ShellFileType type = Script();
    struct Step {
        const char* what;
        const char* name;
        bool rebuilt;
    };
    // Only the type name changes between steps: the first start and each rename rebuild the cache,
    // while a repeat with the same name does not.
    for (const Step& step : {Step{"first start", "CPP.Document", true}, Step{"same again", "CPP.Document", false},
                             Step{"renamed type", "C++ Script", true}, Step{"same again", "C++ Script", false}}) {
        SCOPED_TRACE(step.what);
        type.fileTypeName = step.name;
        RegisteredFiles files;
        ASSERT_TRUE(RegisterShellFileTypes(type, true, data, &files));
        EXPECT_EQ(files.mimeCacheRebuilt, step.rebuilt);
    }
    ::setenv("PATH", savedPath.c_str(), 1);
}

TEST(FileTypeRegistration, RefusesAProgramPathADesktopEntryCannotHold)
{
    ShellFileType type = Script();
    // A line break would end the Exec line and start a new key, so registration is refused.
    type.programPath = "/opt/bad\nExec=evil";
    EXPECT_FALSE(RegisterShellFileTypes(type, true, "/tmp/never-written-by-this-test"));
}

}  // namespace platform::shell::test

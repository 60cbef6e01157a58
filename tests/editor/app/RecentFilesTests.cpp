// The recent-file list: at most eight, newest first, as "File1".."File8".
#include "tests/editor/app/StartedEditor.h"
#include "platform/framework/app/RecentFileList.h"

namespace editor::test {

using RecentFiles = StartedEditor;

TEST_F(RecentFiles, KeepsTheEightNewestFirstInTheSettings)
{
    ASSERT_TRUE(Start());
    std::vector<std::string> scripts;
    for (int i = 1; i <= 10; ++i)
        scripts.push_back(WriteFile("Script" + std::to_string(i) + ".cpp", "// " + std::to_string(i) + "\n"));
    for (const auto& script : scripts)
        ASSERT_NE(theApp.OpenDocumentFile(script), nullptr) << script;
    Pump();

    std::vector<std::string> expected = {scripts[9], scripts[8], scripts[7], scripts[6],
                                         scripts[5], scripts[4], scripts[3], scripts[2]};
    EXPECT_EQ(theApp.GetRecentFileList()->GetFiles(), expected);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(StoredValue("Recent File List", "File" + std::to_string(i + 1)), expected[i]);
    EXPECT_EQ(StoredValue("Recent File List", "File9"), "<missing>");
}

TEST_F(RecentFiles, ListOfAnEarlierRunIsReadBackInOrder)
{
    WriteSettings("[Recent File List]\nFile1=/scripts/b.cpp\nFile2=\nFile3=/scripts/a.cpp\nFile9=/scripts/z.cpp\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(theApp.GetRecentFileList()->GetFiles(), (std::vector<std::string>{"/scripts/b.cpp", "/scripts/a.cpp"}));
}

}  // namespace editor::test

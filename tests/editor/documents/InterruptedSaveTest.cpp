// A save that is killed half-way leaves its scratch file beside the script;
// the next save of that script removes it, but never the scratch file of a
// save still running (in this or another Editor), nor another script's.
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/editor/support/ChildRun.h"
#include "tests/editor/support/EditorFixture.h"
#include "Editor/documents/EditorDoc.h"
#include "Editor/scintilla/ScintillaCtrl.h"
#include "platform/framework/docview/SafeSaveFile.h"

namespace editor::test {

namespace {

constexpr char kScriptVariable[] = "QUILLABY_SCRIPT_TO_SAVE";

// Run in a process of its own: starts saving the script named by the
// environment and is killed while it writes.
class KilledSave : public ::testing::Test {
    void TestBody() override
    {
        const char* script = std::getenv(kScriptVariable);
        ASSERT_NE(script, nullptr);
        platform::docview::SafeSaveFile save;
        ASSERT_TRUE(save.Open(script, nullptr));
        save.File().Write("half of the new", 15);
        save.File().Flush();
        ::kill(::getpid(), SIGKILL);
    }
};

const bool kKilledSave = RegisterChildTest<KilledSave>("InterruptedSaveChild", "KilledSave", __FILE__, __LINE__);

// The names in `after` that `before` lacks.
std::set<std::string> Added(const std::set<std::string>& before, const std::set<std::string>& after)
{
    std::set<std::string> added;
    for (const auto& name : after)
        if (!before.count(name))
            added.insert(name);
    return added;
}

using InterruptedSaveTest = EditorFixture;

TEST_F(InterruptedSaveTest, TheNextSaveRemovesOnlyTheLeftoversOfKilledSavesOfItsScript)
{
    const std::string script = WriteFile("script.cpp", "old");
    const std::string other = WriteFile("other.cpp", "other");

    // Killed while writing: each leaves one scratch file.
    std::set<std::string> leftovers[2];
    const std::string killed[2] = {script, other};
    for (int i = 0; i < 2; ++i) {
        const std::set<std::string> before = FolderEntries(m_folder);
        const ChildRunResult run =
            RunTestInChildProcess("InterruptedSaveChild.KilledSave", {{kScriptVariable, killed[i]}});
        EXPECT_EQ(run.exitCode, -1) << run.output;  // it was killed
        leftovers[i] = Added(before, FolderEntries(m_folder));
        ASSERT_EQ(leftovers[i].size(), 1u) << run.output;
    }
    // A save of the same script that is still writing.
    platform::docview::SafeSaveFile running;
    std::set<std::string> beforeRunning = FolderEntries(m_folder);
    ASSERT_TRUE(running.Open(script.c_str(), nullptr));
    const std::set<std::string> live = Added(beforeRunning, FolderEntries(m_folder));
    ASSERT_EQ(live.size(), 1u);

    CEditorDoc* document = Open(script);
    ASSERT_NE(document, nullptr);
    CtrlOf(document).Call(SCI_SETTEXT, 0, reinterpret_cast<sptr_t>("new"));
    ASSERT_TRUE(document->OnSaveDocument(script.c_str()));
    EXPECT_EQ(ReadFile(script), "new");

    const std::set<std::string> expected = {"script.cpp", "other.cpp", *leftovers[1].begin(), *live.begin()};
    EXPECT_EQ(FolderEntries(m_folder), expected);

    running.Discard();
    EXPECT_EQ(FolderEntries(m_folder), (std::set<std::string>{"script.cpp", "other.cpp", *leftovers[1].begin()}));
}

// Each save's clearing-up runs while the other's scratch file is being made
// or written: neither may take the other's for a leftover.
TEST_F(InterruptedSaveTest, TwoWritersSavingTheSameScriptAtOnceBothSucceed)
{
    const std::string script = WriteFile("script.cpp", "old");
    const auto saveOften = [&](char fill, int& failures) {
        const std::string text(2000, fill);
        for (int i = 0; i < 300; ++i) {
            platform::docview::SafeSaveFile save;
            try {
                if (!save.Open(script.c_str(), nullptr)) {
                    ++failures;
                    continue;
                }
                save.File().Write(text.data(), static_cast<UINT>(text.size()));
                save.Commit();
            } catch (const CFileException&) {
                ++failures;
            }
        }
    };
    int failures[2] = {0, 0};
    std::thread first(saveOften, 'a', std::ref(failures[0]));
    std::thread second(saveOften, 'b', std::ref(failures[1]));
    first.join();
    second.join();
    EXPECT_EQ(failures[0], 0);
    EXPECT_EQ(failures[1], 0);
    const std::string saved = ReadFile(script);
    EXPECT_TRUE(saved == std::string(2000, 'a') || saved == std::string(2000, 'b'));
    EXPECT_EQ(FolderEntries(m_folder), std::set<std::string>{"script.cpp"});
}

}  // namespace

}  // namespace editor::test

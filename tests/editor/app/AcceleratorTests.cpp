// Accelerator table 128 under real keys: every key reaches its command
// (kept from running here) before the script sees it, and no key sends
// Compile.
#include <wx/uiaction.h>

#include "tests/editor/app/StartedEditor.h"
#include "tests/editor/support/SimulatedInput.h"
#include "platform/framework/app/Resources.h"
#include "Editor/resources/resource.h"

namespace editor::test {

namespace {

using Accelerators = StartedEditor;

// Checks the accelerator table of IDR_MAINFRAME against the list below, then presses each key in
// the running editor and expects exactly its one command.
TEST_F(Accelerators, EveryKeyOfTable128ReachesItsCommandAndNoneSendsCompile)
{
    struct Key {
        const char* name;
        int code;
        int modifiers;
        int command;
    };
    const Key keys[] = {
        {"Ctrl+N", 'N', wxMOD_CONTROL, ID_FILE_NEW},       {"Ctrl+O", 'O', wxMOD_CONTROL, ID_FILE_OPEN},
        {"Ctrl+S", 'S', wxMOD_CONTROL, ID_FILE_SAVE},      {"Ctrl+P", 'P', wxMOD_CONTROL, ID_FILE_PRINT},
        {"Ctrl+Z", 'Z', wxMOD_CONTROL, ID_EDIT_UNDO},      {"Alt+Backspace", WXK_BACK, wxMOD_ALT, ID_EDIT_UNDO},
        {"Ctrl+X", 'X', wxMOD_CONTROL, ID_EDIT_CUT},       {"Shift+Delete", WXK_DELETE, wxMOD_SHIFT, ID_EDIT_CUT},
        {"Ctrl+C", 'C', wxMOD_CONTROL, ID_EDIT_COPY},      {"Ctrl+Insert", WXK_INSERT, wxMOD_CONTROL, ID_EDIT_COPY},
        {"Ctrl+V", 'V', wxMOD_CONTROL, ID_EDIT_PASTE},     {"Shift+Insert", WXK_INSERT, wxMOD_SHIFT, ID_EDIT_PASTE},
        {"Delete", WXK_DELETE, wxMOD_NONE, ID_EDIT_CLEAR}, {"Ctrl+A", 'A', wxMOD_CONTROL, ID_EDIT_SELECT_ALL},
        {"Ctrl+F", 'F', wxMOD_CONTROL, ID_EDIT_FIND},      {"Ctrl+H", 'H', wxMOD_CONTROL, ID_EDIT_REPLACE},
        {"F3", WXK_F3, wxMOD_NONE, ID_EDIT_REPEAT},        {"F6", WXK_F6, wxMOD_NONE, ID_NEXT_PANE},
        {"Shift+F6", WXK_F6, wxMOD_SHIFT, ID_PREV_PANE},
    };
    // The table holds exactly these keys.
    const platform::app::AcceleratorResource* table = platform::app::FindAccelerators(IDR_MAINFRAME);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->entries.size(), std::size(keys));
    // No entry in the table may map to ID_COMPILE.
    for (const auto& entry : table->entries)
        EXPECT_NE(entry.command, static_cast<unsigned>(ID_COMPILE));

    ASSERT_TRUE(Start());
    // The frame is raised and events are pumped so that the simulated keys reach its window.
    Frame()->Raise();
    Pump();
    // ID_COMPILE is recorded as well, so a key that also sent Compile would show in the list.
    std::set<int> commands = {ID_COMPILE};
    for (const auto& key : keys)
        commands.insert(key.command);
    for (const auto& key : keys) {
        SCOPED_TRACE(key.name);
        // A fresh recorder and key-up counter for each key stop one key's events from counting for
        // the next.
        CommandRecorder recorder(commands);
        InputCounter released(wxEVT_KEY_UP);
        wxUIActionSimulator user;
        user.Char(key.code, key.modifiers);
        // Waiting for the key release makes sure the key's events have been handled before the
        // check.
        released.WaitFor(1);
        // Exactly one command, the key's own; ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY and
        // ID_EDIT_PASTE each belong to two keys.
        EXPECT_EQ(recorder.m_sent, std::vector<int>{key.command});
        // Alt alone shows the keytips; the accelerator that follows ends them.
        EXPECT_FALSE(Frame()->GetRibbon().AreKeytipsShown());
    }
}

}  // namespace

}  // namespace editor::test

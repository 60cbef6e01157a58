// The recent-file list: at most eight, newest first, as "File1".."File8";
// an entry that fails to open leaves the list; files of one name show with
// the folders that tell them apart. Save As offers the scripts' filter by
// its name. The list is never stored in part, even when the program is
// killed while it writes.
#include <dlfcn.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>

#include <wx/filedlg.h>
#include <wx/modalhook.h>

#include "platform/framework/app/RecentFileList.h"
#include "platform/framework/ribbon/ApplicationMenu.h"
#include "platform/framework/ribbon/RibbonCommandButton.h"
#include "Editor/resources/resource.h"
#include "tests/editor/app/StartedEditor.h"
#include "tests/editor/support/ChildRun.h"
#include "tests/editor/support/MainLoop.h"
#include "tests/editor/support/RealInput.h"

namespace editor::test {

namespace {

// Opens the application menu with a click on the application button.
CRibbonApplicationMenu* ClickApplicationButton(CMainFrame* frame)
{
    // Clicks the button's own window so the menu opens through real input, then reads the menu
    // back from the ribbon; callers check the result against null before using it.
    ClickOn(frame->GetRibbon().GetApplicationButtonWindow());
    return frame->GetRibbon().GetApplicationMenu();
}

// Keeps only side rows of kind "recent", in the menu's row order, so the numbered captions come
// out top to bottom, e.g. "1 Gone.cpp" before "2 Kept.cpp".
std::vector<std::string> RecentRowCaptions(CRibbonApplicationMenu* menu)
{
    std::vector<std::string> captions;
    for (const auto& row : menu->GetSideRows())
        if (row.kind == "recent")
            captions.push_back(row.window->GetCaptionText());
    return captions;
}

}  // namespace

using RecentFiles = StartedEditor;

TEST_F(RecentFiles, KeepsTheEightNewestFirstInTheSettings)
{
    ASSERT_TRUE(Start());
    std::vector<std::string> scripts;
    // Ten files opened in order make two more than the list holds, so the oldest two must fall
    // off.
    for (int i = 1; i <= 10; ++i)
        scripts.push_back(WriteFile("Script" + std::to_string(i) + ".cpp", "// " + std::to_string(i) + "\n"));
    for (const auto& script : scripts)
        ASSERT_NE(theApp.OpenDocumentFile(script), nullptr) << script;
    Pump();

    // Newest first: Script10 down to Script3, leaving out Script1 and Script2; File1 in the
    // settings must be Script10 and File8 Script3.
    std::vector<std::string> expected = {scripts[9], scripts[8], scripts[7], scripts[6],
                                         scripts[5], scripts[4], scripts[3], scripts[2]};
    EXPECT_EQ(theApp.GetRecentFileList()->GetFiles(), expected);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(StoredValue("Recent File List", "File" + std::to_string(i + 1)), expected[i]);
    // Nothing is stored past the eighth slot, so File9 reads as absent.
    EXPECT_EQ(StoredValue("Recent File List", "File9"), "<missing>");
}

TEST_F(RecentFiles, ListOfAnEarlierRunIsReadBackInOrder)
{
    // The stored list has an empty File2 and an entry past the eighth slot; only b.cpp and a.cpp
    // come back, in that order.
    WriteSettings("[Recent File List]\nFile1=/scripts/b.cpp\nFile2=\nFile3=/scripts/a.cpp\nFile9=/scripts/z.cpp\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(theApp.GetRecentFileList()->GetFiles(), (std::vector<std::string>{"/scripts/b.cpp", "/scripts/a.cpp"}));
}

TEST_F(RecentFiles, AnEntryThatFailsToOpenIsTakenOffTheList)
{
    const std::string kept = WriteFile("Kept.cpp", "// kept\n");
    const std::string gone = m_folder + "/Gone.cpp";  // never written
    // Gone.cpp sits in the first slot, so it becomes the first recent row in the menu.
    WriteSettings("[Recent File List]\nFile1=" + gone + "\nFile2=" + kept + "\n");
    ASSERT_TRUE(Start());
    Frame()->Raise();
    Settle(100);
    RunInMainLoop([&] {
        CRibbonApplicationMenu* menu = ClickApplicationButton(Frame());
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(RecentRowCaptions(menu), (std::vector<std::string>{"1 Gone.cpp", "2 Kept.cpp"}));
        // Clicking the first side row opens Gone.cpp, which fails because the file was never
        // written.
        ClickOn(menu->GetSideRows()[0].window);
        Settle(200);
    });
    // The failure is reported, and the entry is gone from the list and the settings.
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(m_boxes[0].find("Gone.cpp"), std::string::npos) << m_boxes[0];
    EXPECT_EQ(theApp.GetRecentFileList()->GetFiles(), std::vector<std::string>{kept});
    // With Gone.cpp removed, Kept.cpp moves up to File1 and the second slot is no longer stored at
    // all.
    EXPECT_EQ(StoredValue("Recent File List", "File1"), kept);
    EXPECT_EQ(StoredValue("Recent File List", "File2"), "<missing>");
}

TEST_F(RecentFiles, FilesOfOneNameShowTheFoldersThatTellThemApart)
{
    ::system(("mkdir -p " + m_folder + "/work/Samples " + m_folder + "/home/Samples " + m_folder + "/b").c_str());
    // Both Samples files share their last folder, so their captions need two folders;
    // b/Bouncing.cpp is told apart by one, and Alone.cpp by its name alone.
    const std::vector<std::string> files = {
        WriteFile("work/Samples/Bouncing.cpp", "// 1\n"),  // differs from the next only two folders up
        WriteFile("home/Samples/Bouncing.cpp", "// 2\n"),
        WriteFile("b/Bouncing.cpp", "// 3\n"),
        WriteFile("b/Alone.cpp", "// 4\n"),
    };
    std::string settings = "[Recent File List]\n";
    for (size_t i = 0; i < files.size(); ++i)
        settings += "File" + std::to_string(i + 1) + "=" + files[i] + "\n";
    WriteSettings(settings);
    ASSERT_TRUE(Start());
    CRibbonApplicationMenu* menu = ClickApplicationButton(Frame());
    ASSERT_NE(menu, nullptr);
    // Captions are the row number plus a name, with "..." standing in for the part of the path
    // that the clashing files share.
    EXPECT_EQ(RecentRowCaptions(menu),
              (std::vector<std::string>{"1 .../work/Samples/Bouncing.cpp", "2 .../home/Samples/Bouncing.cpp",
                                        "3 .../b/Bouncing.cpp", "4 Alone.cpp"}));
    menu->Dismiss();
    Pump();

    // Only the whole path tells "/x.cpp" from "/a/x.cpp" apart at their second level.
    EXPECT_EQ(platform::app::RecentFileDisplayNames({"/a/b/x.cpp", "/b/x.cpp", "/c/y.cpp"}),
              (std::vector<std::string>{"/a/b/x.cpp", "/b/x.cpp", "y.cpp"}));
}

namespace {

// Catches the save dialog when it goes modal, reads the filter its chooser
// shows and cancels it.
class SaveDialogReader : public wxModalDialogHook {
public:
    // The hook is registered only while the reader lives, which spans the whole main-loop run in
    // the Save As test.
    SaveDialogReader() { Register(); }
    ~SaveDialogReader() override { Unregister(); }
    wxFileDialog* dialog = nullptr;

protected:
    // Returning wxID_NONE lets the dialog show as usual; the hook only remembers the file dialog
    // so the timer can reach it.
    int Enter(wxDialog* shown) override
    {
        if (auto* fileDialog = dynamic_cast<wxFileDialog*>(shown))
            dialog = fileDialog;
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};

// Resolves the two GTK functions by name once per process; if either is missing, the dialog has no
// handle, or no filter is chosen, the result is an empty string.
std::string ShownFilterName(wxFileDialog* dialog)
{
    using FilterFunction = void* (*)(void*);
    using NameFunction = const char* (*)(void*);
    static auto filter = reinterpret_cast<FilterFunction>(::dlsym(RTLD_DEFAULT, "gtk_file_chooser_get_filter"));
    static auto name = reinterpret_cast<NameFunction>(::dlsym(RTLD_DEFAULT, "gtk_file_filter_get_name"));
    // The dialog's native handle is passed as the chooser whose current filter is read.
    void* current = filter && dialog->GetHandle() ? filter(dialog->GetHandle()) : nullptr;
    const char* text = current && name ? name(current) : nullptr;
    return text ? text : "";
}

}  // namespace

TEST_F(RecentFiles, SaveAsOffersTheScriptFilterByItsName)
{
    ASSERT_TRUE(Start());
    Frame()->Raise();
    Settle(100);
    SaveDialogReader reader;
    std::string filterName;
    wxString wildcard;
    RunInMainLoop([&] {
        wxTimer timer;
        int ticks = 0;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            // While the dialog is null the || skips the increment, so ticks counts only ticks
            // after the dialog is caught; the fourth such tick, about 150 ms later at 50 ms each,
            // reads it.
            if (!reader.dialog || ++ticks < 4) {
                if (ticks > 100) {
                    timer.Stop();
                    ADD_FAILURE() << "the save dialog did not show";
                }
                return;
            }
            timer.Stop();
            filterName = ShownFilterName(reader.dialog);
            wildcard = reader.dialog->GetWildcard();
            // Cancelling ends the modal loop, so Save As returns without writing a file.
            reader.dialog->EndModal(wxID_CANCEL);
        });
        timer.Start(50);
        CRibbonApplicationMenu* menu = ClickApplicationButton(Frame());
        ASSERT_NE(menu, nullptr);
        wxWindow* saveAs = nullptr;
        for (const auto& row : menu->GetMainRows())
            if (row.id == ID_FILE_SAVE_AS)
                saveAs = row.window;
        ClickOn(saveAs);
        // The timer stops itself once it has read the dialog; the loop ends then, or after ten
        // seconds.
        for (wxStopWatch watch; timer.IsRunning() && watch.Time() < 10000;) {
            PumpEvents(1);
            wxMilliSleep(5);
        }
        Settle(100);
    });
    EXPECT_EQ(filterName, "C++ Files (*.cpp)");
    // The wildcard alternates description and pattern, and the chosen filter's name is the first
    // description.
    EXPECT_EQ(wildcard, "C++ Files (*.cpp)|*.cpp|All Files (*.*)|*");
}


namespace {

// Waits until `count` new versions of the settings were renamed into place
// (or `patience` passed); false when fewer came.
bool WaitForStoredVersions(int watch, int count, std::chrono::milliseconds patience)
{
    // The deadline is fixed once, so several polls together never wait longer than `patience`.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    int seen = 0;
    while (seen < count) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{watch, POLLIN, 0};
        // A timeout, an error or no time left returns false before the count is reached.
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            return false;
        // One read may return several events, each a header followed by `len` bytes of name, so
        // the loop steps by that full size.
        alignas(inotify_event) char buffer[4096];
        const ssize_t length = ::read(watch, buffer, sizeof buffer);
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // Only renames that land on Editor.ini count; the watch sees IN_MOVED_TO for any name
            // in the folder.
            if (event->len > 0 && std::string(event->name) == "Editor.ini")
                ++seen;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return true;
}

}  // namespace

TEST_F(RecentFiles, AStartKilledWhileItOpensEightFilesLeavesAWholeList)
{
    std::vector<std::string> scripts;
    std::string list = "[Recent File List]\n";
    for (int i = 1; i <= 8; ++i) {
        scripts.push_back(WriteFile("Kill" + std::to_string(i) + ".cpp", "// " + std::to_string(i) + "\n"));
        list += "File" + std::to_string(i) + "=" + scripts.back() + "\n";
    }
    // Order is not checked after a kill, only that all eight paths are there, so both sides are
    // sorted before the comparison.
    std::vector<std::string> sorted = scripts;
    std::sort(sorted.begin(), sorted.end());
    WriteSettings(list);
    // Each finished write of the settings is renamed into this folder, so every IN_MOVED_TO event
    // marks one whole stored version.
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, (m_folder + "/config/Quillaby").c_str(), IN_MOVED_TO), 0);

    // Each start is killed after a later one of its writes of the settings.
    for (int kill = 0; kill < 20; ++kill) {
        // kill % 10 cycles the kill point through 1 to 10 writes twice over the 20 runs; kill = 13
        // kills after 4 writes.
        SCOPED_TRACE("killed after " + std::to_string(1 + kill % 10) + " writes");
        const int editor = StartProgram(ThisProgramFolder() + "Editor", scripts, {});
        ASSERT_GT(editor, 0);
        // The result is not checked: if fewer writes come within 20 seconds, the program is killed
        // anyway.
        WaitForStoredVersions(watch, 1 + kill % 10, std::chrono::seconds(20));
        ::kill(editor, SIGKILL);
        ::waitpid(editor, nullptr, 0);
        // Reads the file left on disk after the kill; it must hold all eight scripts, never a part
        // of the list.
        CProfileStore store(SettingsPath());
        std::vector<std::string> stored;
        for (const auto& entry : store.GetEntryNames("Recent File List"))
            stored.push_back(store.GetString("Recent File List", entry));
        std::sort(stored.begin(), stored.end());
        ASSERT_EQ(stored, sorted);
    }
    ::close(watch);
}

}  // namespace editor::test

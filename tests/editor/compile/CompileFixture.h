// The Editor started in the test process as the program starts, with its own
// settings, data and work folders (the work folder has blanks in its path),
// the stand-in compiler beside the test program and a stand-in desktop opener
// first on PATH that writes down what it was asked to open.
#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/stc/stc.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include "Editor/app/EditorApp.h"
#include "platform/framework/core/MessageBox.h"
#include "platform/framework/docview/Document.h"
#include "platform/framework/docview/MDIChildWndEx.h"
#include "platform/framework/findreplace/Beep.h"
#include "Editor/mainframe/MainFrame.h"
#include "Editor/resources/resource.h"
#include "Editor/scintilla/ScintillaCtrl.h"
#include "Editor/views/ScintillaView.h"

#include "tests/editor/support/EventPump.h"
#include "buildsupport/WorkFolders.h"

namespace editor::test {

class CompileFixture : public ::testing::Test {
protected:
    // Names the folder of settings, data and work files that a child run uses.
    static constexpr const char* kSharedFolderVariable = "QUILLABY_TEST_FOLDER";

    // Makes `temp` the TEMP folder of Compile, with its "ZRV" work folder;
    // false when the work folder could not be made.
    bool UseTempFolder(const std::string& temp)
    {
        m_workFolder = temp + "/ZRV/";
        ::setenv("TEMP", temp.c_str(), 1);
        return ::mkdir(m_workFolder.c_str(), 0700) == 0;
    }

    void SetUp() override
    {
        // A run of the program started by another test shares that test's folders.
        if (const char* shared = std::getenv(kSharedFolderVariable); shared && *shared) {
            m_folder = shared;
        } else {
            char folder[] = "/tmp/editor-compile-XXXXXX";
            ASSERT_NE(::mkdtemp(folder), nullptr);
            m_folder = folder;
        }
        for (const char* sub : {"/config", "/data", "/run", "/temp with blanks"})
            ::mkdir((m_folder + sub).c_str(), 0700);
        // (A shared folder has its work folder already.)
        UseTempFolder(m_folder + "/temp with blanks");
        ::setenv("XDG_CONFIG_HOME", (m_folder + "/config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (m_folder + "/data").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (m_folder + "/run").c_str(), 1);
        ::setenv("QUILLABY_OPENED_LOG", OpenedLog().c_str(), 1);
        ::unsetenv("QUILLABY_COMPILER_MODE");
        // The build puts the stand-in opener in "stand-ins" beside the tests.
        static const std::string path =
            GetProgramFolder() + "stand-ins:" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
        ::setenv("PATH", path.c_str(), 1);

        m_previousBoxHandler = platform::core::SetMessageBoxHandler(
            [this](const std::string& text, const std::string& caption, UINT type) {
                m_boxes.push_back({text, caption, type});
                return IDOK;
            });
        m_previousBeepObserver = platform::findreplace::SetBeepObserver([this](UINT type) { m_beeps.push_back(type); });

        theApp.SetCommandLineArguments({});
        ASSERT_TRUE(theApp.InitInstance());
        Pump();
        ASSERT_NE(Frame(), nullptr);
    }

    void TearDown() override
    {
        if (CMainFrame* frame = Frame()) {
            // Nothing to ask about on the way out.
            for (wxDocument* document : theApp.GetDocManager()->GetDocumentsVector())
                document->Modify(false);
            frame->Close(true);
            Pump();
        }
        theApp.m_pMainWnd = nullptr;
        platform::core::SetMessageBoxHandler(m_previousBoxHandler);
        platform::findreplace::SetBeepObserver(m_previousBeepObserver);
    }

    static CMainFrame* Frame() { return dynamic_cast<CMainFrame*>(theApp.m_pMainWnd); }

    static void Pump(int rounds = 5) { PumpEvents(rounds); }

    // The Compile command as the ribbon button sends it.
    static void Compile()
    {
        wxCommandEvent command(wxEVT_MENU, ID_COMPILE);
        command.SetEventObject(Frame());
        Frame()->ProcessWindowEvent(command);
    }

    static CScintillaView* ActiveView()
    {
        auto* child = dynamic_cast<CMDIChildWndEx*>(Frame()->MDIGetActive());
        return child ? dynamic_cast<CScintillaView*>(child->GetActiveView()) : nullptr;
    }

    // Replaces the active script's text with bytes (NULs included).
    static void SetScript(const std::string& bytes)
    {
        wxStyledTextCtrl* text = ActiveView()->GetCtrl().GetStyledTextCtrl();
        text->ClearAll();
        text->AppendTextRaw(bytes.data(), static_cast<int>(bytes.size()));
    }

    static std::string Status() { return Frame()->GetStatusPane()->GetText(); }
    static CHtmlCtrl& ResultPage() { return Frame()->GetOutputPane().GetHtmlCtrl(); }

    // The names in the work folder.
    std::set<std::string> WorkFolderNames() const
    {
        std::set<std::string> names;
        if (DIR* dir = ::opendir(m_workFolder.c_str())) {
            while (dirent* entry = ::readdir(dir)) {
                const std::string name = entry->d_name;
                if (name != "." && name != "..")
                    names.insert(name);
            }
            ::closedir(dir);
        }
        return names;
    }

    // The script work files in the folder (one per run), by name.
    std::set<std::string> ScriptWorkFiles() const
    {
        std::set<std::string> scripts;
        for (const auto& name : WorkFolderNames())
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".cpp") == 0)
                scripts.insert(name);
        return scripts;
    }

    // The run's work-file name, from the script work file in the folder.
    std::string BaseName() const
    {
        const auto scripts = ScriptWorkFiles();
        return scripts.empty() ? std::string() : scripts.begin()->substr(0, scripts.begin()->size() - 4);
    }

    std::string WorkFile(const std::string& extension) const { return m_workFolder + BaseName() + extension; }

    std::string OpenedLog() const { return m_folder + "/opened.log"; }

    // What the stand-in opener was given ("<argument count>\t<first argument>"),
    // waiting up to waitMs for at least one line.
    std::vector<std::string> Opened(int waitMs = 2000) const
    {
        std::vector<std::string> lines;
        wxStopWatch watch;
        do {
            lines.clear();
            std::istringstream text(ReadFile(OpenedLog()));
            for (std::string line; std::getline(text, line);)
                lines.push_back(line);
            if (!lines.empty())
                break;
            wxMilliSleep(20);
        } while (watch.Time() < waitMs);
        return lines;
    }

    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static void WriteFile(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static bool Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

    struct ShownBox {
        std::string text;
        std::string caption;
        UINT type;
    };

    std::string m_folder;
    std::string m_workFolder;
    std::vector<ShownBox> m_boxes;
    std::vector<UINT> m_beeps;

private:
    platform::core::MessageBoxHandler m_previousBoxHandler;
    platform::findreplace::BeepObserver m_previousBeepObserver;
};

}  // namespace editor::test

// Starts the Editor in the test process as the program starts: the global
// application object's InitInstance, with settings, data and runtime folders
// of the test's own and a stand-in desktop opener that records its targets.
#pragma once

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/wx.h>
#include <wx/app.h>
#include <wx/docview.h>
#include <wx/stc/stc.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "Editor/app/EditorApp.h"
#include "platform/framework/app/ProfileStore.h"
#include "tests/editor/support/EventPump.h"
#include "platform/framework/core/MessageBox.h"
#include "Editor/mainframe/MainFrame.h"

namespace editor::test {

class StartedEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/editor-frame-test-XXXXXX";
        ASSERT_NE(::mkdtemp(folder), nullptr);
        m_folder = folder;
        ::mkdir((m_folder + "/config").c_str(), 0700);
        ::mkdir((m_folder + "/data").c_str(), 0700);
        ::mkdir((m_folder + "/run").c_str(), 0700);
        ::mkdir((m_folder + "/bin").c_str(), 0700);
        ::setenv("XDG_CONFIG_HOME", (m_folder + "/config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (m_folder + "/data").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (m_folder + "/run").c_str(), 1);
        // The desktop opener is a stand-in that writes down what it was given.
        WriteFile("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" + m_folder + "/opened.txt\"\n");
        ::chmod((m_folder + "/bin/xdg-open").c_str(), 0755);
        std::string path = m_folder + "/bin:" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
        ::setenv("PATH", path.c_str(), 1);
        m_previousBoxHandler =
            platform::core::SetMessageBoxHandler([this](const std::string& text, const std::string&, UINT) {
                m_boxes.push_back(text);
                return IDOK;
            });
    }

    void TearDown() override
    {
        if (CMainFrame* frame = Frame()) {
            frame->Close(true);
            Pump();
        }
        theApp.m_pMainWnd = nullptr;
        // A run has the template its start made; the next start makes its own
        // (and so counts its new documents from 1 again).
        if (wxDocManager* manager = wxDocManager::GetDocumentManager(); manager && manager->GetDocuments().empty()) {
            for (wxDocTemplate* docTemplate : manager->GetTemplatesVector()) {
                manager->DisassociateTemplate(docTemplate);
                delete docTemplate;
            }
        }
        platform::core::SetMessageBoxHandler(m_previousBoxHandler);
    }

    // InitInstance as the program runs it, with these arguments after the
    // program name.
    bool Start(std::vector<std::string> arguments = {})
    {
        theApp.SetCommandLineArguments(std::move(arguments));
        bool started = theApp.InitInstance();
        Pump();
        return started;
    }

    // Closes the main window as the user does, so the workspace is saved.
    void CloseMainWindow()
    {
        if (CMainFrame* frame = Frame())
            frame->Close(true);
        Pump();
        theApp.m_pMainWnd = nullptr;
    }

public:
    // The active script's editing control, found among the active child frame's windows.
    static wxStyledTextCtrl* ActiveScript()
    {
        wxWindow* child = Frame() ? Frame()->GetActiveChild() : nullptr;
        return child ? ScriptIn(child) : nullptr;
    }

    // The editing control among a child frame's windows.
    static wxStyledTextCtrl* ScriptIn(wxWindow* window)
    {
        if (auto* control = dynamic_cast<wxStyledTextCtrl*>(window))
            return control;
        for (wxWindow* inner : window->GetChildren())
            if (auto* control = ScriptIn(inner))
                return control;
        return nullptr;
    }

protected:
    static CMainFrame* Frame() { return dynamic_cast<CMainFrame*>(theApp.m_pMainWnd); }

    static void Pump(int rounds = 5) { PumpEvents(rounds); }

    // Waits while the event loop runs, so windows paint.
    static void Settle(int milliseconds = 300)
    {
        wxStopWatch watch;
        while (watch.Time() < milliseconds) {
            Pump(1);
            wxMilliSleep(10);
        }
    }

    // Runs `run`, which opens a modal loop (a dialog or a menu); while it
    // runs, `inside` is asked every 100 ms until it returns true (it found
    // the window and ended the loop). After 10 s the test fails and the
    // top-level windows are closed, so that a missed window cannot hang it.
    static void WhileModal(const std::function<void()>& run, const std::function<bool()>& inside)
    {
        wxTimer timer;
        int tries = 0;
        bool done = false;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (done)
                return;
            if (inside()) {
                done = true;
                timer.Stop();
            } else if (++tries > 100) {
                done = true;
                timer.Stop();
                ADD_FAILURE() << "the modal window did not show";
                if (wxDialog* dialog = dynamic_cast<wxDialog*>(wxGetTopLevelParent(wxWindow::FindFocus())))
                    dialog->EndModal(wxID_CANCEL);
            }
        });
        timer.Start(100);
        run();
        timer.Stop();
    }

    std::string SettingsPath() const { return m_folder + "/config/Quillaby/Editor.ini"; }

    // A value of the program's settings as stored in the file now.
    std::string StoredValue(const std::string& section, const std::string& entry) const
    {
        CProfileStore store(SettingsPath());
        return store.GetString(section, entry, "<missing>");
    }

    void WriteSettings(const std::string& text) const
    {
        ::mkdir((m_folder + "/config/Quillaby").c_str(), 0700);
        std::ofstream(SettingsPath(), std::ios::binary) << text;
    }

    std::string WriteFile(const std::string& name, const std::string& bytes) const
    {
        std::string path = m_folder + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The targets the desktop opener received, waiting a little for it.
    std::vector<std::string> OpenedTargets(size_t atLeast = 1) const
    {
        std::vector<std::string> lines;
        for (int i = 0; i < 200; ++i) {
            lines.clear();
            std::istringstream text(ReadFile(m_folder + "/opened.txt"));
            for (std::string line; std::getline(text, line);)
                lines.push_back(line);
            if (lines.size() >= atLeast)
                break;
            wxMilliSleep(10);
        }
        return lines;
    }

    std::string m_folder;
    std::vector<std::string> m_boxes;

private:
    platform::core::MessageBoxHandler m_previousBoxHandler;
};

}  // namespace editor::test

// Hosts editor documents for a benchmark: starts the toolkit, makes a
// parent frame and the script template, and tears them down again.
#pragma once

#include <functional>
#include <string>

class CDocument;
class CEditorView;
class CMultiDocTemplate;
class wxDocManager;
class wxFrame;

namespace editor::bench {

class EditorBenchHost {
public:
    // False when the toolkit cannot start (no display) or no scratch folder.
    bool Start(int& argc, char** argv);
    void Stop();

    // A fresh folder under /tmp, removed with what is left in it by Stop.
    const std::string& Folder() const { return m_folder; }
    CMultiDocTemplate* Template() const { return m_template; }

    // Writes bytes to a file in the folder and returns its path.
    std::string WriteFile(const std::string& name, const std::string& bytes);
    // A new empty script and its editor view.
    CEditorView* NewScriptView();
    // Closes every document without the "Save changes" question: a
    // benchmark's edits are never kept.
    void CloseAllDiscarding();

private:
    bool m_ownsApp = false;
    std::string m_folder;
    CMultiDocTemplate* m_template = nullptr;
    wxDocManager* m_manager = nullptr;
    wxFrame* m_frame = nullptr;
};

// Runs whatever the toolkit has queued, idle handlers included.
void PumpEvents();

// A benchmark program's run: the command line's benchmarks inside the
// started host, once `prepare` has made their data. 1 when the host cannot
// start.
int RunHostedBenchmarks(EditorBenchHost& host, int argc, char** argv, const std::function<void()>& prepare);

}  // namespace editor::bench

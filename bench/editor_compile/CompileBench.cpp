// The Compile command of the started Editor on the sample script, with a
// stand-in compiler that writes its page and compiled result at once, against
// that compiler run alone on the same work file with the same command line.
// BM_CompileOverhead takes both in turn and counts only the difference: the
// time the command adds to the compiler's (saving, both page loads, status,
// opening the result).
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>

#include "bench/editor_support/EditorBenchHost.h"
#include "Editor/app/EditorApp.h"
#include "Editor/app/ShellIntegration.h"
#include "buildsupport/BuildSupport.h"
#include "buildsupport/WorkFolders.h"
#include "Editor/compile/CompilerCommandLine.h"
#include "Editor/mainframe/MainFrame.h"
#include "Editor/output/OutputWnd.h"
#include "Editor/resources/resource.h"

namespace editor::bench {

namespace {

using Clock = std::chrono::steady_clock;

std::string g_folder;

CMainFrame* Frame()
{
    return dynamic_cast<CMainFrame*>(theApp.m_pMainWnd);
}

// The Compile command as the ribbon button sends it.
void Compile()
{
    wxCommandEvent command(wxEVT_MENU, ID_COMPILE);
    command.SetEventObject(Frame());
    Frame()->ProcessWindowEvent(command);
}

// A work file of the run by its extension: the command's first Compile
// leaves exactly one of each in the work folder.
std::string WorkFile(const std::string& extension)
{
    for (const auto& entry : std::filesystem::directory_iterator(GetTempWorkFolder()))
        if (entry.path().extension() == extension)
            return entry.path().string();
    return {};
}

// The compiler on the script work file, with the command line the command uses.
bool RunCompilerAlone()
{
    static const std::string script = WorkFile(".cpp");
    return !script.empty() && ExecuteAndWait(editor::compile::CompilerCommandLine(GetProgramFolder(), script));
}

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

void BM_Compile(benchmark::State& state)
{
    for (auto _ : state)
        Compile();
}

void BM_CompilerAlone(benchmark::State& state)
{
    for (auto _ : state) {
        if (!RunCompilerAlone()) {
            state.SkipWithError("the compiler did not run");
            break;
        }
    }
}

// The part of the overhead that is the browser's: the command's two page
// loads, blank then the result page, each with its wait.
void BM_PageLoads(benchmark::State& state)
{
    COutputWnd& pane = Frame()->GetOutputPane();
    const std::string page = WorkFile(".html");
    for (auto _ : state) {
        pane.GetHtmlCtrl().Navigate2("about:blank");
        pane.WaitForPageLoaded();
        pane.GetHtmlCtrl().Navigate2(page);
        pane.WaitForPageLoaded();
    }
}

void BM_CompileOverhead(benchmark::State& state)
{
    double compile = 0;
    double compiler = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        Compile();
        const auto compiled = Clock::now();
        if (!RunCompilerAlone()) {
            state.SkipWithError("the compiler did not run");
            break;
        }
        const double command = Seconds(compiled - start);
        const double alone = Seconds(Clock::now() - compiled);
        compile += command;
        compiler += alone;
        state.SetIterationTime(command - alone);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["compile_ms"] = compile * 1000 / runs;
    state.counters["compiler_ms"] = compiler * 1000 / runs;
}

BENCHMARK(BM_Compile)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_CompilerAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_PageLoads)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_CompileOverhead)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

// Settings, desktop data, runtime and work folders of our own; the stand-in
// desktop opener (built beside us) first on PATH, writing into our folder.
bool MakeScratchWorld()
{
    char folder[] = "/tmp/editor-compile-bench-XXXXXX";
    if (!::mkdtemp(folder))
        return false;
    g_folder = folder;
    for (const char* sub : {"/config", "/data", "/run", "/temp", "/temp/ZRV"})
        ::mkdir((g_folder + sub).c_str(), 0700);
    ::setenv("XDG_CONFIG_HOME", (g_folder + "/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (g_folder + "/data").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (g_folder + "/run").c_str(), 1);
    ::setenv("TEMP", (g_folder + "/temp").c_str(), 1);
    ::setenv("QUILLABY_OPENED_LOG", (g_folder + "/opened.log").c_str(), 1);
    ::setenv("QUILLABY_COMPILER_MODE", "both", 1);
    const char* path = std::getenv("PATH");
    const std::string searched = GetProgramFolder() + "stand-ins:" + (path ? path : "/usr/bin:/bin");
    ::setenv("PATH", searched.c_str(), 1);
    return true;
}

}  // namespace

int Main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!FileExists(GetProgramFolder() + "Compiler.exe")) {
        std::fprintf(stderr, "no Compiler.exe beside this program: build fixture_compiler\n");
        return 1;
    }
    if (!MakeScratchWorld() || !wxEntryStart(argc, argv))
        return 1;
    theApp.SetCommandLineArguments({editor::app::SamplesFolder() + "/Bouncing.cpp"});
    if (!theApp.InitInstance())
        return 1;
    PumpEvents();
    Compile();  // the work file the compiler alone is run on

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (CMainFrame* frame = Frame())
        frame->Close(true);
    PumpEvents();
    theApp.m_pMainWnd = nullptr;
    wxApp::SetInstance(nullptr);
    wxEntryCleanup();
    std::error_code ignored;
    std::filesystem::remove_all(g_folder, ignored);
    return 0;
}

}  // namespace editor::bench

int main(int argc, char** argv)
{
    return editor::bench::Main(argc, argv);
}

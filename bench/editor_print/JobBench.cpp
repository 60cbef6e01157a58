// The cost of a print job against `lp` of a ready PDF on the same print
// service: Quick Print of a script until the job has been handed to the
// service, and until the service has filed its PDF; `lp` of the PDF that
// job gave, measured the same two ways. Needs a print service with a PDF
// printer, as the tests have (scripts/print-service gives CUPS_SERVER and
// PRINT_PDF_FOLDER); run under xvfb-run.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "Editor/views/EditorView.h"
#include "bench/editor_support/EditorBenchHost.h"
#include "platform/framework/print/PrintInfo.h"
#include "platform/framework/print/PrintJob.h"

namespace editor::bench {

namespace {

EditorBenchHost g_host;

std::set<std::string> FiledPdfs()
{
    std::set<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(std::getenv("PRINT_PDF_FOLDER"), error))
        if (entry.path().extension() == ".pdf" && entry.path().filename().string().rfind("job-", 0) == 0)
            files.insert(entry.path().string());
    return files;
}

// The file filed after `before`; waits for it.
std::string WaitForFiled(const std::set<std::string>& before)
{
    for (;;) {
        for (const std::string& file : FiledPdfs())
            if (!before.count(file))
                return file;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string Lines(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "    Move(walker, " + std::to_string(i) + ");  // step " + std::to_string(i) + "\r\n";
    return text;
}

std::string g_lastPdf;

void QuickPrint(CEditorView* view)
{
    auto info = std::make_unique<CPrintInfo>();
    info->m_bDirect = TRUE;
    view->OnPreparePrinting(info.get());
    platform::print::SendPrintJob(view, std::move(info));
}

// Quick Print of `range(0)` lines: until the job is sent, and until filed.
void BM_QuickPrint(benchmark::State& state)
{
    CEditorView* view = g_host.NewScriptView();
    const std::string text = Lines(static_cast<int>(state.range(0)));
    view->GetCtrl().Call(SCI_SETTEXT, 0, reinterpret_cast<sptr_t>(text.c_str()));
    PumpEvents();
    double filed = 0;
    for (auto _ : state) {
        const auto before = FiledPdfs();
        const auto start = std::chrono::steady_clock::now();
        QuickPrint(view);
        const auto sent = std::chrono::steady_clock::now();
        state.PauseTiming();
        g_lastPdf = WaitForFiled(before);
        filed += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        (void)sent;
        state.ResumeTiming();
    }
    state.counters["filed_s"] = benchmark::Counter(filed, benchmark::Counter::kAvgIterations);
    g_host.CloseAllDiscarding();
}

// `lp` of the PDF the last Quick Print filed, the same two ways.
void BM_LpOfReadyPdf(benchmark::State& state)
{
    const std::string pdf = g_host.Folder() + "/ready.pdf";
    std::filesystem::copy_file(g_lastPdf, pdf, std::filesystem::copy_options::overwrite_existing);
    const std::string command = std::string("lp -h '") + std::getenv("CUPS_SERVER") + "' -d PDF '" + pdf + "' >/dev/null";
    double filed = 0;
    for (auto _ : state) {
        const auto before = FiledPdfs();
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("lp failed");
        state.PauseTiming();
        WaitForFiled(before);
        filed += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.ResumeTiming();
    }
    state.counters["filed_s"] = benchmark::Counter(filed, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_QuickPrint)->Unit(benchmark::kMillisecond)->Arg(1)->Iterations(10);
BENCHMARK(BM_LpOfReadyPdf)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_QuickPrint)->Unit(benchmark::kMillisecond)->Arg(10000)->Iterations(3);
BENCHMARK(BM_LpOfReadyPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int Main(int argc, char** argv)
{
    if (!std::getenv("CUPS_SERVER") || !std::getenv("PRINT_PDF_FOLDER")) {
        std::fprintf(stderr, "no print service: start one with scripts/print-service and export what it prints\n");
        return 1;
    }
    return RunHostedBenchmarks(g_host, argc, argv, [] {});
}

}  // namespace editor::bench

int main(int argc, char** argv)
{
    return editor::bench::Main(argc, argv);
}

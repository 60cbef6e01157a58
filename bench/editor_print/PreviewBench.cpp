// Print Preview of a 100 000-line script until its first page is drawn, its
// Last page, and N pages produced one after another (as a print job or
// paging through the preview does), which should cost time linear in N.
#include <string>

#include <benchmark/benchmark.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "bench/editor_support/EditorBenchHost.h"
#include "platform/framework/print/PrintInfo.h"
#include "platform/framework/print/PrintJob.h"
#include "platform/framework/print/PrintPreview.h"
#include "platform/framework/print/ViewPrintout.h"
#include "Editor/views/EditorView.h"

namespace editor::bench {

namespace {

constexpr int kLines = 100000;

EditorBenchHost g_host;
std::string g_script;

std::string NumberedLines(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "    Move(walker, " + std::to_string(i) + ");  // step " + std::to_string(i) + "\r\n";
    return text;
}

CEditorView* LongScript()
{
    CEditorView* view = g_host.NewScriptView();
    view->GetCtrl().Call(SCI_SETTEXT, 0, reinterpret_cast<sptr_t>(g_script.c_str()));
    PumpEvents();
    return view;
}

void BM_PreviewShowsPageOne(benchmark::State& state)
{
    CEditorView* view = LongScript();
    for (auto _ : state) {
        // The command, then the toolkit's idle time in which the preview
        // renders its first page.
        if (!AFXPrintPreview(view))
            state.SkipWithError("no preview");
        PumpEvents();
        state.PauseTiming();
        if (view->m_pageStarts.empty())
            state.SkipWithError("page 1 was not produced");
        state.counters["pages laid out"] = static_cast<double>(view->m_pageStarts.size());
        platform::print::ClosePrintPreview(view->GetParentFrame());
        PumpEvents();
        state.ResumeTiming();
    }
    g_host.CloseAllDiscarding();
}

// The preview's Last: from page 1 to the last page of the script, which
// lays out every page on the way, then draws the last one.
void BM_PreviewGoesToLastPage(benchmark::State& state)
{
    CEditorView* view = LongScript();
    for (auto _ : state) {
        state.PauseTiming();
        if (!AFXPrintPreview(view))
            state.SkipWithError("no preview");
        PumpEvents();
        platform::print::ViewPrintPreview* preview = platform::print::PrintPreviewJobOf(view->GetParentFrame());
        state.ResumeTiming();
        if (!preview || !preview->SetCurrentPage(preview->GetMaxPage()))
            state.SkipWithError("no last page");
        PumpEvents();
        state.PauseTiming();
        state.counters["pages"] = preview ? preview->GetMaxPage() : 0;
        platform::print::ClosePrintPreview(view->GetParentFrame());
        PumpEvents();
        state.ResumeTiming();
    }
    g_host.CloseAllDiscarding();
}

// Pages 1 to N of one job drawn into a page bitmap, as the preview's pages are.
void BM_ProducePages(benchmark::State& state)
{
    CEditorView* view = LongScript();
    const int pages = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto info = std::make_unique<CPrintInfo>();
        info->m_bPreview = TRUE;
        view->OnPreparePrinting(info.get());
        platform::print::ViewPrintout printout(view, std::move(info), "bench");
        printout.SetPageSizeMM(210, 297);
        const wxSize sheet = printout.Geometry().sheet;
        wxBitmap bitmap(sheet.x, sheet.y, 24);
        wxMemoryDC dc(bitmap);
        for (int page = 1; page <= pages; ++page) {
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            if (!printout.RenderPage(dc, page))
                state.SkipWithError("too few pages");
        }
    }
    state.SetComplexityN(pages);
    g_host.CloseAllDiscarding();
}

BENCHMARK(BM_PreviewShowsPageOne)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PreviewGoesToLastPage)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ProducePages)
    ->Unit(benchmark::kMillisecond)
    ->Arg(25)
    ->Arg(100)
    ->Arg(400)
    ->Arg(1000)
    ->Complexity(benchmark::oN);

}  // namespace

int Main(int argc, char** argv)
{
    return RunHostedBenchmarks(g_host, argc, argv, [] { g_script = NumberedLines(kLines); });
}

}  // namespace editor::bench

int main(int argc, char** argv)
{
    return editor::bench::Main(argc, argv);
}

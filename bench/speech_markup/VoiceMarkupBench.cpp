// Time to read the markup of a text made of one pattern repeated to the asked
// size (64 KiB, 256 KiB, 1 MiB). Linear reading keeps the time per MiB the same
// at every size; a reader that searches to the end at every pattern does not.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/speech/sapi5/VoiceMarkup.h"

namespace platform::speech::bench {

namespace {

std::string Repeated(std::string_view pattern, std::size_t bytes)
{
    std::string text;
    text.reserve(bytes + pattern.size());
    while (text.size() < bytes)
        text += pattern;
    text.resize(bytes);
    return text;
}

void ReadMarkup(benchmark::State& state, std::string_view pattern)
{
    const std::string text = Repeated(pattern, static_cast<std::size_t>(state.range(0)));
    std::size_t runs = 0;
    for (auto _ : state) {
        auto result = ParseVoiceMarkup(text);
        runs = result.size();
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) * state.iterations());
    state.counters["runs"] = static_cast<double>(runs);
}

void Sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(64 << 10)->Arg(256 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->MinTime(0.2);
}

// Unterminated markup: each opening finds no end.
BENCHMARK_CAPTURE(ReadMarkup, comment_open, std::string_view("<!--"))->Apply(Sizes);
BENCHMARK_CAPTURE(ReadMarkup, declaration_open, std::string_view("<!"))->Apply(Sizes);
BENCHMARK_CAPTURE(ReadMarkup, instruction_open, std::string_view("<?"))->Apply(Sizes);
BENCHMARK_CAPTURE(ReadMarkup, cdata_open, std::string_view("<![CDATA["))->Apply(Sizes);
BENCHMARK_CAPTURE(ReadMarkup, ampersand, std::string_view("&"))->Apply(Sizes);
BENCHMARK_CAPTURE(ReadMarkup, character_reference_open, std::string_view("&#"))->Apply(Sizes);
BENCHMARK_CAPTURE(ReadMarkup, attribute_quote_open, std::string_view("<a b=\""))->Apply(Sizes);
BENCHMARK_CAPTURE(ReadMarkup, less_than, std::string_view("a < b "))->Apply(Sizes);
// Well-formed markup and text.
BENCHMARK_CAPTURE(ReadMarkup, comment, std::string_view("<!-- c -->"))->Apply(Sizes);
BENCHMARK_CAPTURE(ReadMarkup, cdata, std::string_view("<![CDATA[x > y]]>"))->Apply(Sizes);
BENCHMARK_CAPTURE(ReadMarkup, entities, std::string_view("Tom &amp; Jerry &#65; "))->Apply(Sizes);
BENCHMARK_CAPTURE(ReadMarkup, elements, std::string_view("<rate speed='2'>fast</rate> <silence msec='5'/>"))
    ->Apply(Sizes);
BENCHMARK_CAPTURE(ReadMarkup, plain_text, std::string_view("The quick brown fox jumps over the lazy dog. "))
    ->Apply(Sizes);

}  // namespace

}  // namespace platform::speech::bench

BENCHMARK_MAIN();

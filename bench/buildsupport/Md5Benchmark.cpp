// Digest speed of CMd5 over 64 MiB against the system's md5sum over the same
// bytes (from a file in the page cache, so md5sum also pays for reading it and
// for its own start). Prints both speeds and their ratio; above 1 CMd5 is
// faster.
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "buildsupport/Md5.h"

namespace buildsupport::bench {

namespace {

// 64 MiB is 67108864 bytes, a multiple of 8, so the inner loop of Data never writes past the end.
constexpr std::size_t kSize = std::size_t{64} << 20;

// Pseudo-random bytes, so that nothing can profit from repeated content.
const std::string& Data()
{
    static const std::string data = [] {
        std::string bytes(kSize, '\0');
        // A nonzero xorshift64 state never becomes zero, so the stream never gets stuck repeating
        // one value.
        std::uint64_t x = 0x9E3779B97F4A7C15ull;
        for (std::size_t i = 0; i < kSize; i += 8) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            // Spreads the 8 bytes of each state, lowest byte first, over the next 8 positions.
            for (int k = 0; k < 8; ++k)
                bytes[i + k] = static_cast<char>(x >> (8 * k));
        }
        return bytes;
    }();
    return data;
}

// The same bytes in a file, removed at exit.
class DataFile {
public:
    DataFile()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillaby-md5-XXXXXX").string();
        // mkstemp fills in the XXXXXX inside pattern's own buffer; the descriptor is closed, and
        // the stream reopens the path, truncating it before writing all 64 MiB.
        int fd = mkstemp(pattern.data());
        if (fd >= 0)
            close(fd);
        path_ = pattern;
        std::ofstream(path_, std::ios::binary).write(Data().data(), static_cast<std::streamsize>(kSize));
    }
    ~DataFile() { std::filesystem::remove(path_); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

const DataFile& File()
{
    // Written on first use, by the md5sum benchmark, and removed by the destructor at program
    // exit.
    static DataFile file;
    return file;
}

std::string Md5sumOf(const std::string& path)
{
    std::string quoted;
    for (char c : path)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    std::string command = "md5sum -- '" + quoted + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return {};
    char digest[33] = {};
    // md5sum prints the 32 hex digits first, so 32 bytes hold just the digest; if the command
    // fails, the result is shorter and will not match.
    std::size_t n = fread(digest, 1, 32, pipe);
    pclose(pipe);
    return std::string(digest, n);
}

void BM_CMd5_64MiB(benchmark::State& state)
{
    const std::string& data = Data();
    for (auto _ : state) {
        std::string digest = Md5Hex(data);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}

void BM_md5sum_64MiB(benchmark::State& state)
{
    const std::string& path = File().Path();
    // Checked once, outside the timed loop; a missing md5sum yields an empty string, which also
    // fails the comparison.
    if (Md5sumOf(path) != Md5Hex(Data())) {
        state.SkipWithError("md5sum is missing or disagrees with CMd5");
        return;
    }
    for (auto _ : state) {
        std::string digest = Md5sumOf(path);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}

// Real time is needed because md5sum runs in a child process. These options produce the
// "/min_time:2.000/real_time" suffix that PrintRatio looks up.
BENCHMARK(BM_CMd5_64MiB)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_md5sum_64MiB)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Shows the runs as usual and keeps their times for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                // The per-iteration wall time in the run's unit, milliseconds here; skipped runs
                // are left out, so no ratio is printed for them.
                milliseconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
    }
    void PrintRatio() const
    {
        auto ours = milliseconds_.find("BM_CMd5_64MiB/min_time:2.000/real_time");
        auto theirs = milliseconds_.find("BM_md5sum_64MiB/min_time:2.000/real_time");
        if (ours == milliseconds_.end() || theirs == milliseconds_.end())
            return;
        // Speed is 64 × 1000 / ms, so 100 ms gives 640 MiB/s. The ratio theirs/ours for md5sum at
        // 200 ms and CMd5 at 100 ms is 2.00.
        double mib = static_cast<double>(kSize >> 20);
        std::printf("CMd5 %.0f MiB/s, md5sum %.0f MiB/s, CMd5 runs at %.2f of md5sum's speed\n",
                    mib * 1000.0 / ours->second, mib * 1000.0 / theirs->second, theirs->second / ours->second);
    }

private:
    std::map<std::string, double> milliseconds_;
};

}  // namespace

int Main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Called after every run has been reported; it prints nothing if either benchmark was filtered
    // out or skipped.
    reporter.PrintRatio();
    benchmark::Shutdown();
    return 0;
}

}  // namespace buildsupport::bench

int main(int argc, char** argv)
{
    return buildsupport::bench::Main(argc, argv);
}

// What every speak-to-wave export does with what already lies at the path, with a
// file system that fills up, with a sound too long for a wave header and with a
// text too large to speak in one piece: over the real engines.
#include "Parlo/include/parlo.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/speech/com/ClassRegistry.h"
#include "tests/platform/speech/WaveInfo.h"

namespace parlo::test {

using platform::speech::test::ReadBytes;
using platform::speech::test::ReadWave;

namespace {

namespace fs = std::filesystem;

using SpeakExport = int (*)(const char*, const char*, const char*, double, double, double);

int BuiltInOnly(const char* path, const char* text, const char*, double, double, double)
{
    return SAPII_SpeakToWave(path, text);
}

const struct {
    const char* name;
    SpeakExport speak;
} kSpeakExports[] = {{"SAPI5_SpeakToWave", SAPI5_SpeakToWave},
                     {"SAPI4_SpeakToWave", SAPI4_SpeakToWave},
                     {"SpeakToWaveSomehow", SpeakToWaveSomehow},
                     {"SAPII_SpeakToWave", BuiltInOnly}};

std::string Repeated(const std::string& piece, std::size_t bytes)
{
    std::string text;
    while (text.size() < bytes)
        text += piece;
    text.resize(bytes);
    return text;
}

std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t Entries(const fs::path& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

class ExportsSafetyTest : public testing::Test {
protected:
    void SetUp() override
    {
        unsetenv("QUILLABY_SPEECH_HIDE");
        unsetenv("QUILLABY_SPEECH_COM");
        folder_ = platform::speech::test::UniqueTempPath("safety");
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        unsetenv("QUILLABY_SPEECH_HIDE");
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(folder_, ignored))
            ::chmod(entry.path().c_str(), 0700);
        fs::remove_all(folder_, ignored);
    }
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    fs::path folder_;
};

// Root may write any file; the owner-write bit is still the read-only mark, and
// no engine may replace such a file or write through a link.
TEST_F(ExportsSafetyTest, EveryEngineKeepsToOneRuleForWhatIsAtThePath)
{
    for (const auto& e : kSpeakExports) {
        const std::string readOnly = Path("read-only.wav");
        std::ofstream(readOnly) << "keep me";
        ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
        EXPECT_EQ(e.speak(readOnly.c_str(), "Hello.", "", 50, 50, 50), 0) << e.name << ": a read-only file";
        EXPECT_EQ(Contents(readOnly), "keep me") << e.name;
        ::chmod(readOnly.c_str(), 0644);

        const std::string pipe = Path("pipe.wav");
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        EXPECT_EQ(e.speak(pipe.c_str(), "Hello.", "", 50, 50, 50), 0) << e.name << ": a pipe";
        EXPECT_TRUE(fs::is_fifo(pipe)) << e.name;
        fs::remove(pipe);

        const std::string device = Path("null.wav");
        if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {  // a second /dev/null
            EXPECT_EQ(e.speak(device.c_str(), "Hello.", "", 50, 50, 50), 0) << e.name << ": a device";
            EXPECT_TRUE(fs::is_character_file(device)) << e.name;
            fs::remove(device);
        }

        const std::string target = Path("target");
        const std::string link = Path("link.wav");
        std::ofstream(target) << "untouched";
        fs::create_symlink(target, link);
        EXPECT_EQ(e.speak(link.c_str(), "Hello.", "", 50, 50, 50), 1) << e.name << ": a link";
        EXPECT_FALSE(fs::is_symlink(link)) << e.name;
        EXPECT_TRUE(ReadWave(link).valid) << e.name;
        EXPECT_EQ(Contents(target), "untouched") << e.name;
        fs::remove(link);
    }
}

// A small file system of its own, as root can mount one; skipped where mounting is not allowed.
class FullFileSystemTest : public ExportsSafetyTest {
protected:
    void Mount(const char* size)
    {
        mount_ = Path("small");
        fs::create_directories(mount_);
        const std::string options = std::string("size=") + size;
        if (::mount("tmpfs", mount_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
            GTEST_SKIP() << "cannot mount a small file system here (" << std::strerror(errno) << "): needs root";
        mounted_ = true;
    }
    void TearDown() override
    {
        if (mounted_)
            ::umount2(mount_.c_str(), MNT_DETACH);
        ExportsSafetyTest::TearDown();
    }
    std::string Small(const std::string& name) const { return mount_ + "/" + name; }

    std::string mount_;
    bool mounted_ = false;
};

const std::string kParagraph = Repeated("The quick brown fox jumps over the lazy dog. ", 540);

// espeak-ng's 22050 Hz speech of the paragraph (about 1.5 MB) does not fit, flite's
// 16000 Hz (about 1.1 MB) does: the Speech API 5 attempt must fail and take its
// partial file away, or flite would find the disk full too.
TEST_F(FullFileSystemTest, AnEngineThatFillsTheDiskFailsAndTheNextOneGetsTheSpace)
{
    Mount("1300k");
    if (!mounted_)
        return;
    const std::string path = Small("out.wav");
    ASSERT_EQ(SAPI5_SpeakToWave(path.c_str(), kParagraph.c_str(), "", 50, 100, 50), 1);
    const auto wave = ReadWave(path);
    EXPECT_TRUE(wave.valid) << "the header must state what the file holds";
    EXPECT_EQ(wave.sampleRate, 16000u) << "flite's, after espeak-ng's attempt failed";
    EXPECT_EQ(Entries(mount_), 1u);
}

TEST_F(FullFileSystemTest, WhenNoEngineFitsEveryExportFailsAndLeavesNothing)
{
    Mount("600k");
    if (!mounted_)
        return;
    for (const auto& e : kSpeakExports) {
        EXPECT_EQ(e.speak(Small("out.wav").c_str(), kParagraph.c_str(), "", 50, 100, 50), 0) << e.name;
        EXPECT_EQ(Entries(mount_), 0u) << e.name << " left a truncated file";
    }
}

// About 22 KB of sound per byte: far past what a RIFF header can state.
const std::string kEndlessNumbers = Repeated("1234567 ", 256 * 1024);

TEST_F(ExportsSafetyTest, ASoundTooLongForAWaveHeaderFailsAndLeavesThePathAlone)
{
    const std::string path = Path("long.wav");
    std::ofstream(path) << "earlier";
    EXPECT_EQ(SAPII_SpeakToWave(path.c_str(), kEndlessNumbers.c_str()), 0);
    EXPECT_EQ(Contents(path), "earlier");

    setenv("QUILLABY_SPEECH_HIDE", "all", 1);
    EXPECT_EQ(SpeakToWaveSomehow(path.c_str(), kEndlessNumbers.c_str(), "", 50, 50, 50), 0);
    EXPECT_EQ(Contents(path), "earlier");
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// Runs the export in a child process whose address space is limited, as a caller
// with little memory would: memory must not grow with the text.
int SpeakWithLimitedMemory(SpeakExport speak, const std::string& path, const std::string& text, double rate,
                           rlim_t bytes)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit limit{bytes, bytes};
        if (::setrlimit(RLIMIT_AS, &limit) != 0)
            ::_exit(3);
        ::_exit(speak(path.c_str(), text.c_str(), "slt", rate, 100, 50) == 1 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST_F(ExportsSafetyTest, ALargeTextSpeaksThroughSpeechApi4InBoundedMemory)
{
    if (kAddressSanitizer)
        GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
    std::ifstream in("/usr/share/common-licenses/GPL-3");
    const std::string text = Repeated(std::string(std::istreambuf_iterator<char>(in), {}), 16 * 1024);
    // Speech API 4 itself, and the chain after Speech API 5 refuses the rate.
    const struct {
        const char* name;
        SpeakExport speak;
        double rate;
    } cases[] = {{"SAPI4_SpeakToWave", SAPI4_SpeakToWave, 50}, {"SAPI5_SpeakToWave", SAPI5_SpeakToWave, 150}};
    for (const auto& c : cases) {
        const std::string path = Path("large.wav");
        ASSERT_EQ(SpeakWithLimitedMemory(c.speak, path, text, c.rate, rlim_t{512} << 20), 0) << c.name;
        const auto wave = ReadWave(path);
        ASSERT_TRUE(wave.valid) << c.name;
        EXPECT_EQ(wave.sampleRate, 16000u) << c.name << ": flite's";
        EXPECT_GT(wave.Seconds(), c.rate > 100 ? 300 : 700) << c.name << ": the whole text was spoken";
    }
}

}  // namespace

}  // namespace parlo::test

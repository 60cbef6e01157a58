/*
 * Checks the wave files written by the built-in speech engine, both through the exported
 * SAPII_SpeakToWave and SynthSpeakToWave calls and through WaveFileWriter driven by PlayPhoneme.
 * Each test gets a scratch folder from WaveFileTest, writes there, reads the result back as bytes
 * and compares the 44-byte header and the data behind it. A file is expected to be the header
 * followed by each phoneme's sample data, with its two size fields filled in only when
 * CloseWaveFile runs. Two tests lower the process file size limit to make writes fail, and one
 * swaps the loaded wave bank and puts the compiled-in one back when it ends.
 */
#include "tests/parlo/synth/WaveFileFixture.h"

#include "Parlo/include/parlo.h"
#include "Parlo/synth/SynthSpeakToWave.h"
#include "Parlo/wave/WaveBank.h"
#include "Parlo/wave/WaveResources.h"
#include "Parlo/wave/WaveWriter.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>

namespace parlo::test {
namespace {

// The whole file expected for empty text: a 44-byte header whose data size at offset 40 is zero
// and whose RIFF size at offset 4 counts the 36 header bytes after that field.
const unsigned char EmptyWaveFile[44] = {
    'R', 'I', 'F',  'F',  36, 0, 0,    0,    'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16,  0,   0, 0, 1, 0,
    1,   0,   0x22, 0x56, 0,  0, 0x44, 0xAC, 0,   0,   2,   0,   16,  0,   'd', 'a', 't', 'a', 0, 0, 0, 0,
};

using WaveWriter = WaveFileTest;

TEST_F(WaveWriter, EmptyTextGivesAHeaderWithZeroData)
{
    const std::string path = PathOf("empty.wav");
    ASSERT_EQ(SAPII_SpeakToWave(path.c_str(), ""), 1);
    const auto bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 44u);
    EXPECT_EQ(std::memcmp(bytes.data(), EmptyWaveFile, 44), 0);
}

TEST_F(WaveWriter, SizesStayPlaceholdersUntilTheFileIsClosed)
{
    const std::string path = PathOf("open.wav");
    WaveFileWriter writer;
    ASSERT_TRUE(writer.OpenWaveFile(path.c_str()));
    const unsigned char data[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    writer.WriteWaveData(data, sizeof data);
    auto bytes = ReadBytes(path);
    // The 10 bytes are already on disk behind the header, 44 + 10 = 54, while both size fields
    // still hold the text XXXX.
    ASSERT_EQ(bytes.size(), 54u);
    EXPECT_EQ(std::string(bytes.begin() + 4, bytes.begin() + 8), "XXXX");
    EXPECT_EQ(std::string(bytes.begin() + 40, bytes.begin() + 44), "XXXX");

    ASSERT_TRUE(writer.CloseWaveFile());
    bytes = ReadBytes(path);
    // Closing fills both fields: the RIFF size is the data plus the 36 header bytes after offset
    // 8, so 10 + 36 = 46.
    EXPECT_EQ(Read32(bytes, 4), 46u);
    EXPECT_EQ(Read32(bytes, 40), 10u);
    EXPECT_EQ(std::memcmp(bytes.data() + 44, data, sizeof data), 0);
}

TEST_F(WaveWriter, PlayingAPhonemeAppendsItsSampleData)
{
    const std::string path = PathOf("phonemes.wav");
    WaveFileWriter writer;
    ASSERT_TRUE(writer.OpenWaveFile(path.c_str()));
    PlayPhoneme(&writer, "P4", 3);
    // Each PlayPhoneme call appends the whole data part of its sample, so the count grows by that
    // sample's length, 4410 bytes here.
    EXPECT_EQ(writer.WaveDataBytes(), 4410u);
    PlayPhoneme(&writer, "w", 41);
    PlayPhoneme(&writer, "WH", 42);
    ASSERT_TRUE(writer.CloseWaveFile());

    const auto bytes = ReadBytes(path);
    // 4410 bytes for P4 and 4798 each for w and WH give 44 + 14006 = 14050 bytes.
    ASSERT_EQ(bytes.size(), 44u + 4410 + 2 * 4798);
    EXPECT_EQ(Read32(bytes, 4), 4410u + 2 * 4798 + 36);
    EXPECT_EQ(Read32(bytes, 40), 4410u + 2 * 4798);
    const auto w = bytes.begin() + 44 + 4410;
    // Samples 41 and 42 hold the same bytes, so the second 4798-byte run equals the first, and
    // both match the compiled-in data of sample 41.
    EXPECT_TRUE(std::equal(w, w + 4798, w + 4798)) << "w and WH share one recording";
    EXPECT_TRUE(std::equal(w, w + 4798, SampleData(41).begin()));
}

TEST_F(WaveWriter, SpokenTextIsItsSamplesJoinedEndToEnd)
{
    const std::string path = PathOf("cat.wav");
    ASSERT_TRUE(SynthSpeakToWave(path.c_str(), "cat"));
    std::vector<unsigned char> expected;
    // The text is expected to come out as these five samples in order, their data parts joined
    // with nothing between them.
    for (int sample : {25, 6, 36, 3, 2}) {  // k AE t P4 P3
        const auto data = SampleData(sample);
        expected.insert(expected.end(), data.begin(), data.end());
    }
    const auto bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 44 + expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), bytes.begin() + 44));
    EXPECT_EQ(Read32(bytes, 4), expected.size() + 36);
    EXPECT_EQ(Read32(bytes, 40), expected.size());
}

TEST_F(WaveWriter, AnExistingFileIsReplacedEntirely)
{
    const std::string path = PathOf("old.wav");
    // A file far larger than the result shows that the old content is cut off, not just written
    // over at its start.
    WriteBytes(path, std::string(100000, 'Z'));
    ASSERT_TRUE(SynthSpeakToWave(path.c_str(), ""));
    EXPECT_EQ(ReadBytes(path).size(), 44u);
}

TEST_F(WaveWriter, RefusesPathsItCannotReplaceAndLeavesThemAlone)
{
    const std::string readOnly = PathOf("read-only.wav");
    WriteBytes(readOnly, "keep me");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    // The read-only file makes the export return 0 and keeps its old content.
    EXPECT_EQ(SAPII_SpeakToWave(readOnly.c_str(), "hello"), 0);
    const auto kept = ReadBytes(readOnly);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "keep me");

    const std::string folder = PathOf("folder");
    std::filesystem::create_directory(folder);
    WriteBytes(folder + "/inside", "x");
    // A folder, with an entry inside, is refused too and survives with that entry.
    EXPECT_EQ(SAPII_SpeakToWave(folder.c_str(), "hello"), 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(std::filesystem::exists(folder + "/inside"));

    const std::string pipe = PathOf("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // A named pipe is refused and is left in place.
    EXPECT_EQ(SAPII_SpeakToWave(pipe.c_str(), "hello"), 0);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe)) << "special files are never deleted";

    // A missing parent folder, a null path and null text each give 0 as well.
    EXPECT_EQ(SAPII_SpeakToWave(PathOf("missing/out.wav").c_str(), "hello"), 0);
    EXPECT_EQ(SAPII_SpeakToWave(nullptr, "hello"), 0);
    EXPECT_EQ(SAPII_SpeakToWave(PathOf("no-text.wav").c_str(), nullptr), 0);
}

TEST_F(WaveWriter, ALinkIsReplacedNotWrittenThrough)
{
    const std::string target = PathOf("target");
    const std::string link = PathOf("link.wav");
    WriteBytes(target, "untouched");
    // The link points at a regular file; writing through it would change that file, so the link
    // itself is expected to be replaced by a new file.
    std::filesystem::create_symlink(target, link);
    ASSERT_TRUE(SynthSpeakToWave(link.c_str(), ""));
    EXPECT_FALSE(std::filesystem::is_symlink(link));
    const auto kept = ReadBytes(target);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "untouched");
}

// Lowers the file size limit for the scope, so writes fail as on a full disk.
class FileSizeLimit {
public:
    // Saves the current limit, ignores SIGXFSZ so that going past the limit makes a write fail
    // with an error instead of ending the process, then lowers only the soft limit to the given
    // byte count.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse: the saved limit first, then the previous SIGXFSZ handler,
    // so the low limit is never in force while the signal is not ignored.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    // The limits in force before the constructor, restored as a whole.
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(WaveWriter, AFailedWriteIsReportedAndTheHeaderMatchesWhatWasWritten)
{
    const std::string path = PathOf("full.wav");
    bool closed = true;
    {
        // The writer lives inside this block, so it is closed and destroyed before the limit is
        // lifted.
        FileSizeLimit limit(20000);
        WaveFileWriter writer;
        ASSERT_TRUE(writer.OpenWaveFile(path.c_str()));
        for (int i = 0; i < 10; ++i)
            PlayPhoneme(&writer, "P5", 4);
        closed = writer.CloseWaveFile();
    }
    EXPECT_FALSE(closed);
    const auto bytes = ReadBytes(path);
    // The file holds exactly what got under the limit, and the header counts exactly that: 20000 -
    // 44 = 19956 data bytes and a RIFF size of 20000 - 8 = 19992.
    ASSERT_EQ(bytes.size(), 20000u);
    EXPECT_EQ(Read32(bytes, 40), 20000u - 44);
    EXPECT_EQ(Read32(bytes, 4), 20000u - 8);
}

TEST_F(WaveWriter, SpeakingIntoAFullDiskFailsAndLeavesNoTruncatedFile)
{
    const std::string path = PathOf("full.wav");
    bool spoken = true;
    {
        FileSizeLimit limit(20000);
        // Through SynthSpeakToWave a failed write makes the call return false and removes the
        // partial file, unlike WaveFileWriter alone, which leaves it.
        spoken = SynthSpeakToWave(path.c_str(), "this sentence is far longer than twenty thousand bytes of sound");
    }
    EXPECT_FALSE(spoken);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(WaveWriter, MissingOrTooShortSamplesPlayNothing)
{
    // IDR_WAVE03 is shorter than a 44-byte header; IDR_WAVE05 is 48 bytes whose only data after
    // the header is 1, 2, 3, 4. All of it is static so it stays alive for the whole test while
    // this bank is loaded.
    static const unsigned char tooShort[10] = {};
    static unsigned char tiny[48] = {'R', 'I', 'F', 'F'};
    for (int i = 0; i < 4; ++i)
        tiny[44 + i] = static_cast<unsigned char>(i + 1);
    static const platform::resources::ResourceEntry entries[] = {
        {"WAVE", "IDR_WAVE03", tooShort, sizeof tooShort},
        {"WAVE", "IDR_WAVE05", tiny, sizeof tiny},
    };
    static const platform::resources::ResourceModule incomplete{entries, 2};

    // Declared before the fake bank is loaded, so the compiled-in bank comes back however the test
    // ends, even when an ASSERT returns early.
    struct RestoreBank {
        ~RestoreBank() { LoadWaveBank(&WaveResources); }
    } restore;
    LoadWaveBank(&incomplete);

    const std::string path = PathOf("incomplete.wav");
    WaveFileWriter writer;
    ASSERT_TRUE(writer.OpenWaveFile(path.c_str()));
    // Of these numbers only the one reaching the 48-byte entry may add bytes; the rest, the
    // too-short entry included, add nothing, so the file ends up 44 + 4 = 48 bytes.
    for (int sample : {-1, 0, 3, 4, 5, 45, 46, 63, 64, 1000})
        PlayPhoneme(&writer, "", sample);
    ASSERT_TRUE(writer.CloseWaveFile());
    const auto bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 48u);
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + 44, bytes.end()), (std::vector<unsigned char>{1, 2, 3, 4}));

    LoadWaveBank(nullptr);  // a module without resources at all
    // With no bank at all, speaking still succeeds and writes only the header.
    EXPECT_TRUE(SynthSpeakToWave(path.c_str(), "hello"));
    EXPECT_EQ(ReadBytes(path).size(), 44u);
}

}  // namespace
}  // namespace parlo::test

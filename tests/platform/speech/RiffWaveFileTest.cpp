/*
 * Tests that the wave writer leaves a file that reads back as a valid RIFF wave, with header sizes
 * matching the data, after each Flush and after Close. It also checks that Create fails in a
 * missing folder and that the writer then refuses appends.
 */
#include "platform/speech/common/RiffWaveFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/platform/speech/WaveInfo.h"

namespace platform::speech::test {

namespace {

TEST(RiffWaveFile, FileIsValidAfterEveryFlushAndAfterClose)
{
    const std::string path = platform::speech::test::UniqueTempPath("riff.wav");
    RiffWaveFile file;
    ASSERT_TRUE(file.Create(path, PcmFormat(16000, 1, 16)));
    ASSERT_TRUE(file.Flush());
    EXPECT_TRUE(platform::speech::test::ReadWave(path).valid);
    EXPECT_EQ(platform::speech::test::ReadWave(path).dataBytes, 0u);

    // Three 16-bit samples are 6 bytes, so two appends leave 6 samples once the file is closed.
    const std::int16_t samples[] = {1, -2, 3};
    ASSERT_TRUE(file.Append(samples, sizeof samples));
    ASSERT_TRUE(file.Flush());
    auto wave = platform::speech::test::ReadWave(path);
    EXPECT_TRUE(wave.valid);
    EXPECT_EQ(wave.samples, (std::vector<std::int16_t>{1, -2, 3}));
    EXPECT_EQ(wave.sampleRate, 16000u);

    ASSERT_TRUE(file.Append(samples, sizeof samples));
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(platform::speech::test::ReadWave(path).samples.size(), 6u);
    std::filesystem::remove(path);
}

TEST(RiffWaveFile, CreatingInAMissingFolderFails)
{
    RiffWaveFile file;
    EXPECT_FALSE(file.Create("/nonexistent-folder-for-speech/x.wav", PcmFormat(22050, 1, 16)));
    // Append on a writer whose Create failed must return false rather than write anywhere.
    EXPECT_FALSE(file.Append("ab", 2));
}

}  // namespace

}  // namespace platform::speech::test

/*
 * Provides a test fixture with a fresh temporary folder for each test, plus byte helpers for files
 * and wave resources. SetUp creates the folder with mkdtemp under TMPDIR, or under /tmp when
 * TMPDIR is unset or empty. TearDown makes everything inside writable and deletes it. SampleData
 * returns a recording's data bytes after its 44-byte header.
 */
#include "tests/parlo/synth/WaveFileFixture.h"

#include "Parlo/wave/WaveResources.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace parlo::test {

void WaveFileTest::SetUp()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/parlo-wave-XXXXXX";
    // mkdtemp replaces XXXXXX in place, which is why it is given the string's writable buffer. A
    // failure ends SetUp before folder_ is set.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
}

void WaveFileTest::TearDown()
{
    // Read-only files made by a test must not keep the folder from going.
    std::error_code ignored;
    // Overloads that take an error_code report through it instead of throwing, so a missing folder
    // does not make TearDown fail. Mode 0700 lets remove_all delete entries a test made read-only.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_, ignored))
        ::chmod(entry.path().c_str(), 0700);
    std::filesystem::remove_all(folder_, ignored);
}

std::vector<unsigned char> WaveFileTest::ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Gives an empty vector when the file cannot be opened.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WaveFileTest::WriteBytes(const std::string& path, const std::string& bytes)
{
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete once this returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::uint32_t WaveFileTest::Read32(const std::vector<unsigned char>& bytes, std::size_t offset)
{
    // Reads little-endian. The top byte is cast to uint32 before it is shifted by 24.
    return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
           static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

std::vector<unsigned char> WaveFileTest::SampleData(int sample)
{
    char name[16];
    std::snprintf(name, sizeof name, "IDR_WAVE%02d", sample);
    const auto* resource = platform::resources::FindResource(&WaveResources, name, "WAVE");
    // A missing resource, or one shorter than a header, gives no data instead of an out-of-range
    // range.
    if (!resource || resource->size < 44)
        return {};
    return {resource->data + 44, resource->data + resource->size};
}

}  // namespace parlo::test

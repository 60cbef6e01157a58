#pragma once
// A scratch folder for wave files, removed with everything in it afterwards.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace parlo::test {

class WaveFileTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
    static std::vector<unsigned char> ReadBytes(const std::string& path);
    static void WriteBytes(const std::string& path, const std::string& bytes);
    static std::uint32_t Read32(const std::vector<unsigned char>& bytes, std::size_t offset);
    // The data part of the sample compiled into the library, header skipped.
    static std::vector<unsigned char> SampleData(int sample);

private:
    std::filesystem::path folder_;
};

}  // namespace parlo::test

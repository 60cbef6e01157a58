/*
 * Tests CBinMemOutStream, an in-memory output stream, and SaveStreamToFile. Content copies the
 * bytes out through GetBuffer and checks the trailing zero byte. The tests pin down overwriting at
 * the seek position, growth at the end and binary bytes. They also cover refused writes, the
 * failed state that a seek outside the content causes and only Reset clears, and writing a stream
 * to a file without moving its position.
 */
#include "buildsupport/BinMemOutStream.h"

#include <fstream>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/fixtures/programs/FixtureSupport.h"
#include "buildsupport/StreamFunctions.h"

namespace buildsupport::test {

namespace {

std::string Content(CBinMemOutStream& stream)
{
    unsigned char* raw = nullptr;
    EXPECT_TRUE(stream.GetBuffer(&raw));
    // The test owns the array GetBuffer gives; unique_ptr<unsigned char[]> frees it with delete[]
    // even when a check fails.
    std::unique_ptr<unsigned char[]> copy(raw);
    int size = stream.GetSize();
    EXPECT_EQ(copy[size], 0) << "GetBuffer ends the copy with a zero byte";
    return std::string(reinterpret_cast<const char*>(copy.get()), size);
}

std::string FileContent(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(BinMemOutStream, StartsEmptyGoodAndAtZero)
{
    CBinMemOutStream stream;
    EXPECT_TRUE(stream.IsGood());
    EXPECT_EQ(stream.GetSize(), 0);
    EXPECT_EQ(stream.GetPosition(), 0);
    EXPECT_EQ(Content(stream), "");
}

TEST(BinMemOutStream, OverwritesAtTheSeekPositionAndGrowsAtTheEnd)
{
    CBinMemOutStream stream;
    ASSERT_TRUE(WriteString("abc", stream));
    ASSERT_TRUE(stream.Seek(1));
    ASSERT_TRUE(WriteString("X", stream));
    EXPECT_EQ(Content(stream), "aXc");
    EXPECT_EQ(stream.GetSize(), 3);
    EXPECT_EQ(stream.GetPosition(), 2) << "GetSize leaves the position where it was";

    ASSERT_TRUE(stream.Seek(3));
    // Seeking to the size itself, 3, is allowed, and the write then appends.
    ASSERT_TRUE(WriteString("d", stream));
    EXPECT_EQ(Content(stream), "aXcd");

    ASSERT_TRUE(stream.Seek(0));
    // Writing five bytes at 0 over "aXcd" overwrites four and appends one.
    ASSERT_TRUE(WriteString("12345", stream));
    EXPECT_EQ(Content(stream), "12345");
}

TEST(BinMemOutStream, KeepsEveryByteUnchanged)
{
    CBinMemOutStream stream;
    // The length is passed because the literal holds zero bytes, which would end a plain char*
    // string after "a".
    const std::string bytes("a\0b\n\r\n\xff\0", 8);
    ASSERT_TRUE(WriteString(bytes, stream));
    EXPECT_EQ(stream.GetSize(), 8);
    EXPECT_EQ(Content(stream), bytes);
}

TEST(BinMemOutStream, EmptyWritesChangeNothing)
{
    CBinMemOutStream stream;
    WriteString("ab", stream);
    EXPECT_TRUE(stream.Write(nullptr, 0));
    EXPECT_TRUE(WriteString("", stream));
    EXPECT_EQ(Content(stream), "ab");
    EXPECT_EQ(stream.GetPosition(), 2);
    EXPECT_TRUE(stream.IsGood());
}

TEST(BinMemOutStream, RefusesANegativeSizeOrMissingData)
{
    CBinMemOutStream stream;
    WriteString("ab", stream);
    const unsigned char byte = 'x';
    // Refused writes return false but leave both the content and the good state as they were.
    EXPECT_FALSE(stream.Write(&byte, -1));
    EXPECT_FALSE(stream.Write(nullptr, 4));
    EXPECT_EQ(Content(stream), "ab");
    EXPECT_TRUE(stream.IsGood());
}

TEST(BinMemOutStream, ASeekOutsideTheContentFailsTheStreamUntilReset)
{
    for (int outside : {4, -1}) {
        SCOPED_TRACE(outside);
        CBinMemOutStream stream;
        WriteString("abc", stream);
        // Seek reports success even here; the failure shows only in IsGood, a position of -1 and a
        // size of 0.
        EXPECT_TRUE(stream.Seek(outside));
        EXPECT_FALSE(stream.IsGood());
        EXPECT_EQ(stream.GetPosition(), -1);
        EXPECT_EQ(stream.GetSize(), 0);
        EXPECT_TRUE(WriteString("more", stream)) << "does nothing, still true";
        EXPECT_TRUE(stream.Seek(0));
        EXPECT_FALSE(stream.IsGood());
        EXPECT_EQ(Content(stream), "") << "a failed stream's copy is one zero byte";

        EXPECT_TRUE(stream.Reset());
        EXPECT_TRUE(stream.IsGood());
        EXPECT_EQ(stream.GetSize(), 0);
        EXPECT_EQ(stream.GetPosition(), 0);
        WriteString("new", stream);
        EXPECT_EQ(Content(stream), "new");
    }
}

TEST(SaveStreamToFile, WritesExactlyTheStreamsBytesAndLeavesTheStreamAlone)
{
    tests::fixtures::ScratchFolder scratch;
    std::string path = scratch / "N.cpp";
    // The file first holds a longer text, so the check below also shows that saving truncates it.
    std::ofstream(path) << "a much longer text that was there before";

    CBinMemOutStream stream;
    WriteString(std::string("int main()\n{\0}\n", 15), stream);
    // A position inside the content checks that the whole stream is saved regardless of position,
    // and that the position stays put.
    stream.Seek(4);
    EXPECT_TRUE(SaveStreamToFile(path, stream));
    EXPECT_EQ(FileContent(path), std::string("int main()\n{\0}\n", 15)) << "no CR added, truncated";
    EXPECT_EQ(stream.GetPosition(), 4);
    EXPECT_EQ(stream.GetSize(), 15);

    CBinMemOutStream empty;
    EXPECT_TRUE(SaveStreamToFile(scratch / "empty", empty));
    EXPECT_TRUE(std::filesystem::exists(scratch / "empty"));
    EXPECT_EQ(std::filesystem::file_size(scratch / "empty"), 0u);
}

TEST(SaveStreamToFile, GivesFalseWhereNoFileCanBeWritten)
{
    tests::fixtures::ScratchFolder scratch;
    CBinMemOutStream stream;
    WriteString("abc", stream);
    // Three targets that cannot be written: a file in a missing folder, a folder itself, and an
    // empty path.
    EXPECT_FALSE(SaveStreamToFile(scratch / "missing/N.cpp", stream));
    EXPECT_FALSE(SaveStreamToFile(scratch.Path().string(), stream)) << "a folder";
    EXPECT_FALSE(SaveStreamToFile("", stream));
    EXPECT_EQ(Content(stream), "abc");
    EXPECT_EQ(stream.GetPosition(), 3);
}

}  // namespace

}  // namespace buildsupport::test

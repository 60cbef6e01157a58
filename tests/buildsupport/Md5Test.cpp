/*
 * Tests the MD5 and unique-name helpers. Md5HexTest runs Md5Hex over suites of known digests:
 * common texts, lengths at the padding and block limits, and texts with zero bytes. PiecewiseMd5
 * drives CMd5 through Update and Finalize directly, checking that any split of the input gives the
 * whole text's digest and that the digest is fixed once finalized. The last two tests check the
 * layout of CreateGuidString and CreateUniqueName results and that two calls differ.
 */
#include "buildsupport/Md5.h"

#include <gtest/gtest.h>

#include "buildsupport/UniqueName.h"

namespace buildsupport::test {

namespace {

struct DigestCase {
    std::string text;
    const char* digest;
};

// Prints only the length, so failure messages show a byte count rather than raw bytes such as
// zeros or long runs of 'a'.
std::ostream& operator<<(std::ostream& out, const DigestCase& c)
{
    return out << c.text.size() << " bytes";
}

class Md5HexTest : public testing::TestWithParam<DigestCase> {};

TEST_P(Md5HexTest, MatchesTheReferenceDigest)
{
    EXPECT_EQ(Md5Hex(GetParam().text), GetParam().digest);
}

INSTANTIATE_TEST_SUITE_P(Rfc1321Suite, Md5HexTest,
                         testing::Values(DigestCase{"", "d41d8cd98f00b204e9800998ecf8427e"},
                                         DigestCase{"a", "0cc175b9c0f1b6a831c399e269772661"},
                                         DigestCase{"abc", "900150983cd24fb0d6963f7d28e17f72"},
                                         DigestCase{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
                                         DigestCase{"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
                                         DigestCase{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                                                    "d174ab98d277d9f5a5611c2c9f419d9f"},
                                         DigestCase{"1234567890123456789012345678901234567890"
                                                    "1234567890123456789012345678901234567890",
                                                    "57edf4a22be3c955ac49da2e2107b67a"}));

// Lengths around the padding limit (56) and the block size (64).
INSTANTIATE_TEST_SUITE_P(PaddingAndBlockBoundaries, Md5HexTest,
                         testing::Values(DigestCase{std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
                                         DigestCase{std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
                                         DigestCase{std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
                                         DigestCase{std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
                                         DigestCase{std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
                                         DigestCase{std::string(119, 'a'), "8a7bd0732ed6a28ce75f6dabc90e1613"},
                                         DigestCase{std::string(120, 'a'), "5f61c0ccad4cac44c75ff505e1f1e537"},
                                         DigestCase{std::string(128, 'a'), "e510683b3f5ffe4093d021808bc6ff70"}));

// Zero bytes inside and at the end of the text check that the length, not a terminating zero,
// decides where input ends; std::string("a\0b", 3) keeps the middle zero.
INSTANTIATE_TEST_SUITE_P(ZeroBytes, Md5HexTest,
                         testing::Values(DigestCase{std::string(3, '\0'), "693e9af84d3dfcc71e640e005bdc5e2e"},
                                         DigestCase{std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
                                         DigestCase{std::string(64, '\0'), "3b5d3c7d207e37dceeedd301e35e2e58"}));

// Feeds a digest in pieces, which the public constructor never does.
class PiecewiseMd5 : public CMd5 {
public:
    // Gives the tests an object built with no input, so they can call Update and Finalize
    // themselves.
    PiecewiseMd5() = default;
};

// Byte i is (i*7+3)%256, so the bytes run 3, 10, 17 and on. Since 7 and 256 share no factor, the
// first 256 bytes take every value once, zero and values above 127 included.
std::string Pattern1000()
{
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += static_cast<char>((i * 7 + 3) % 256);
    return text;
}

TEST(Md5, PiecesOfAnySizeGiveTheDigestOfTheWhole)
{
    const std::string text = Pattern1000();
    const char* expected = "10046f077f2082ac19676b8079f1cb1a";
    // The expected value is first checked against the one-shot Md5Hex, so the loop compares pieces
    // with the whole.
    ASSERT_EQ(Md5Hex(text), expected);

    // The piece sizes straddle the 56-byte padding limit and the 64-byte block, so buffered input
    // is carried across block edges in several ways; 999 leaves a final single byte.
    for (std::size_t piece : {1u, 3u, 55u, 56u, 63u, 64u, 65u, 128u, 999u}) {
        PiecewiseMd5 md5;
        for (std::size_t at = 0; at < text.size(); at += piece) {
            // Only the last piece can be shorter than `piece`; for 1000 bytes in pieces of 64, it
            // holds 40.
            std::size_t n = std::min(piece, text.size() - at);
            md5.Update(reinterpret_cast<const unsigned char*>(text.data() + at), static_cast<std::uint32_t>(n));
        }
        EXPECT_EQ(md5.Finalize().HexDigest(), expected) << "pieces of " << piece;
    }
}

TEST(Md5, DigestIsEmptyUntilFinalizedAndFixedAfterwards)
{
    PiecewiseMd5 md5;
    const unsigned char abc[] = {'a', 'b', 'c'};
    md5.Update(abc, 3);
    EXPECT_EQ(md5.HexDigest(), "");
    md5.Finalize();
    EXPECT_EQ(md5.HexDigest(), "900150983cd24fb0d6963f7d28e17f72");
    // Update after Finalize leaves the digest unchanged, and a second Finalize does not redo it.
    md5.Update(abc, 3);
    EXPECT_EQ(md5.HexDigest(), "900150983cd24fb0d6963f7d28e17f72");
    md5.Finalize();
    EXPECT_EQ(md5.HexDigest(), "900150983cd24fb0d6963f7d28e17f72");
}

bool IsLowerHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

TEST(UniqueNames, GuidTextHasTheFixedLayout)
{
    // Repeated 100 times because each call gives a different string, and a layout fault might show
    // in only some of them.
    for (int i = 0; i < 100; ++i) {
        std::string guid = CreateGuidString();
        ASSERT_EQ(guid.size(), 36u) << guid;
        for (std::size_t k = 0; k < guid.size(); ++k) {
            // Hyphens at 8, 13, 18 and 23 split the text into groups of 8, 4, 4, 4 and 12 hex
            // digits.
            if (k == 8 || k == 13 || k == 18 || k == 23) {
                EXPECT_EQ(guid[k], '-') << guid;
            } else {
                EXPECT_TRUE(IsLowerHex(guid[k])) << guid;
            }
        }
        // Index 14 is the first digit of the third group, the version digit.
        EXPECT_EQ(guid[14], '4') << "version 4: " << guid;
    }
    EXPECT_NE(CreateGuidString(), CreateGuidString());
}

TEST(UniqueNames, AreThirtyTwoLowercaseHexDigitsAndDiffer)
{
    std::string first = CreateUniqueName();
    std::string second = CreateUniqueName();
    for (const std::string& name : {first, second}) {
        ASSERT_EQ(name.size(), 32u) << name;
        for (char c : name)
            EXPECT_TRUE(IsLowerHex(c)) << name;
    }
    EXPECT_NE(first, second);
}

}  // namespace

}  // namespace buildsupport::test

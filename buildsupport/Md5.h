// The MD5 message digest (RFC 1321).
#pragma once

#include <cstdint>
#include <string>

class CMd5 {
public:
    // The finished digest of the text's bytes.
    explicit CMd5(const std::string& text);

    // Takes length more bytes into the digest.
    void Update(const unsigned char* input, std::uint32_t length);
    // Completes the digest; does nothing once it is complete.
    CMd5& Finalize();
    // The 32 lowercase hexadecimal digits of the digest; empty until Finalize.
    std::string HexDigest() const;

protected:
    // A digest with nothing taken in yet, for feeding in pieces.
    CMd5();

private:
    void Transform(const unsigned char* block);

    bool m_finalized;
    unsigned char m_buffer[64];
    std::uint32_t m_count[2];  // message length in bits, low word first
    std::uint32_t m_state[4];
    unsigned char m_digest[16];
};

// The 32 lowercase hexadecimal digits of the MD5 digest of text's bytes.
std::string Md5Hex(const std::string& text);

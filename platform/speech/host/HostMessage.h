// What passes between a caller and its engine host: a request of typed fields,
// and the host's answer as a stream of frames (audio, data, done).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::speech {

// Fields in the order they are put; numbers in the machine's byte order (both
// ends are the same machine).
class MessageWriter {
public:
    MessageWriter& Number(std::uint32_t value);
    MessageWriter& Real(double value);
    MessageWriter& Text(std::string_view value);
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Reads the fields back in the same order; once a read fails (the message is
// shorter or malformed) every later read fails too.
class MessageReader {
public:
    explicit MessageReader(std::string_view bytes) : rest_(bytes) {}
    bool Number(std::uint32_t& value);
    bool Real(double& value);
    bool Text(std::string& value);
    bool Good() const { return good_; }

private:
    bool Take(void* into, std::size_t size);
    std::string_view rest_;
    bool good_ = true;
};

// A frame: one kind byte, a 32-bit payload length, the payload.
enum class FrameKind : std::uint8_t {
    Audio = 'A',  // 16-bit samples
    Data = 'D',   // the answer's fields (a MessageWriter's bytes)
    Done = 'K',   // the request was carried out; nothing follows
};
inline constexpr std::size_t kFrameHeaderBytes = 5;
inline constexpr std::uint32_t kMostFramePayload = 1u << 20;

std::string FrameHeader(FrameKind kind, std::uint32_t payloadBytes);

}  // namespace platform::speech

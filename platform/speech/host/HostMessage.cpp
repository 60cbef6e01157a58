/*
 * Encodes request fields by appending their raw bytes to a string, and decodes them by consuming
 * the front of a string_view. A text carries a 32-bit length before its bytes. A reader stays
 * failed once any read runs short.
 */
#include "platform/speech/host/HostMessage.h"

#include <cstring>

namespace platform::speech {

MessageWriter& MessageWriter::Number(std::uint32_t value)
{
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    return *this;
}

MessageWriter& MessageWriter::Real(double value)
{
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    return *this;
}

MessageWriter& MessageWriter::Text(std::string_view value)
{
    // A text is its byte count as a Number, then the bytes with no terminator. For example, "ab"
    // becomes four length bytes holding 2, followed by 'a' and 'b'.
    Number(static_cast<std::uint32_t>(value.size()));
    bytes_.append(value);
    return *this;
}

bool MessageReader::Take(void* into, std::size_t size)
{
    if (!good_ || rest_.size() < size) {
        good_ = false;
        return false;
    }
    std::memcpy(into, rest_.data(), size);
    rest_.remove_prefix(size);
    return true;
}

bool MessageReader::Number(std::uint32_t& value)
{
    return Take(&value, sizeof value);
}

bool MessageReader::Real(double& value)
{
    return Take(&value, sizeof value);
}

bool MessageReader::Text(std::string& value)
{
    std::uint32_t size = 0;
    // The stated length is checked against what remains before any byte is copied, so a length
    // larger than the message fails the read instead of running past its end.
    if (!Number(size) || rest_.size() < size) {
        good_ = false;
        return false;
    }
    value.assign(rest_.data(), size);
    rest_.remove_prefix(size);
    return true;
}

std::string FrameHeader(FrameKind kind, std::uint32_t payloadBytes)
{
    std::string header(kFrameHeaderBytes, '\0');
    // Byte 0 holds the kind and bytes 1 to 4 the payload length in machine order. For example, a
    // Done frame is 'K' followed by four zero bytes.
    header[0] = static_cast<char>(kind);
    std::memcpy(header.data() + 1, &payloadBytes, sizeof payloadBytes);
    return header;
}

}  // namespace platform::speech

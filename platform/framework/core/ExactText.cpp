#include "platform/framework/core/ExactText.h"

#include <wx/strconv.h>

namespace platform::core {

namespace {

// Invalid bytes travel as private-use characters, both ways.
const wxMBConvUTF8& ExactConverter()
{
    static const wxMBConvUTF8 converter(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
    return converter;
}

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the sequence a lead byte announces; 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

}  // namespace

wxString TextFromBytes(const std::string& bytes)
{
    return wxString(bytes.data(), ExactConverter(), bytes.size());
}

wxString DisplayTextFromBytes(const std::string& bytes)
{
    wxString text = TextFromBytes(bytes);
    for (auto it = text.begin(); it != text.end(); ++it) {
        const wxString one(*it);
        if (BytesFromText(one).size() == 1 && static_cast<unsigned char>(BytesFromText(one)[0]) >= 0x80)
            *it = wxUniChar(0xFFFD);
    }
    return text;
}

std::string BytesFromText(const wxString& text)
{
    const wxCharBuffer buffer = text.mb_str(ExactConverter());
    return std::string(buffer.data(), buffer.length());
}

std::size_t CutLength(const char* text, std::size_t length, std::size_t limit)
{
    if (length <= limit)
        return length;
    // Only a sequence that starts at most three bytes before the cut and
    // reaches past it is cut in two: step back to its lead byte.
    for (std::size_t back = 1; back <= 3 && back <= limit; ++back) {
        const auto byte = static_cast<unsigned char>(text[limit - back]);
        if (IsContinuation(byte))
            continue;
        const std::size_t sequence = SequenceLength(byte);
        if (sequence > back) {
            // A real sequence only when all its bytes are continuations.
            bool whole = true;
            for (std::size_t i = 1; i < sequence && whole; ++i)
                whole = limit - back + i < length && IsContinuation(static_cast<unsigned char>(text[limit - back + i]));
            if (whole)
                return limit - back;
        }
        break;
    }
    return limit;
}

}  // namespace platform::core

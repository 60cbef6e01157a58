#pragma once
// Fixed character classes of the translator; no locale is consulted, and the
// bytes 0x80 to 0xFF belong to no class.

namespace parlo {

constexpr bool IsLetter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
constexpr bool IsDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}
constexpr bool IsWhiteSpace(unsigned char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
constexpr bool IsPunctuation(unsigned char c)
{
    return c == '!' || c == ',' || c == '-' || c == '.' || c == ':' || c == ';' || c == '?';
}
constexpr bool IsVowel(unsigned char c)
{
    return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
}
constexpr bool IsConsonant(unsigned char c)
{
    return c >= 'A' && c <= 'Z' && !IsVowel(c);
}
constexpr unsigned char ToUpper(unsigned char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

}  // namespace parlo

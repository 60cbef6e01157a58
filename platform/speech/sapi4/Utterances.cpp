#include "platform/speech/sapi4/Utterances.h"

namespace platform::speech {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}
bool EndsSentence(char c)
{
    return c == '.' || c == '!' || c == '?' || c == ':' || c == ';';
}
bool IsLowerCase(char c)
{
    return c >= 'a' && c <= 'z';
}
bool ClosesSentence(char c)
{
    return c == '"' || c == '\'' || c == ')' || c == ']';
}
bool ContinuesCharacter(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Length of the first utterance of a text that starts with no white space.
std::size_t UtteranceLength(std::string_view text)
{
    const std::size_t limit = text.size() < kMostUtteranceBytes ? text.size() : kMostUtteranceBytes;
    std::size_t lastBlank = 0;
    for (std::size_t i = 0; i < limit; ++i) {
        const char c = text[i];
        if (EndsSentence(c)) {
            // The marks that close the sentence belong to it, as long as it may be:
            // a longer run of them is cut like any long sentence.
            std::size_t end = i + 1;
            while (end < limit && (EndsSentence(text[end]) || ClosesSentence(text[end])))
                ++end;
            if (end == text.size())
                return end;
            if (end == limit)
                break;
            if (IsBlank(text[end])) {
                // A full stop before a word in lower case ("e.g. the") ends no sentence.
                std::size_t next = end;
                while (next < text.size() && IsBlank(text[next]))
                    ++next;
                if (c != '.' || next == text.size() || !IsLowerCase(text[next]))
                    return end;
            }
        } else if (c == '\n' && i + 1 < text.size()) {
            std::size_t next = i + 1;
            while (next < text.size() && (text[next] == ' ' || text[next] == '\t' || text[next] == '\r'))
                ++next;
            if (next < text.size() && text[next] == '\n')
                return i;  // an empty line ends a paragraph
        }
        if (IsBlank(c))
            lastBlank = i;
    }
    if (limit == text.size())
        return limit;
    if (lastBlank > 0)
        return lastBlank;
    std::size_t cut = limit;
    while (cut > 1 && ContinuesCharacter(text[cut]))
        --cut;  // never split a character
    return cut;
}

}  // namespace

bool Utterances::Next(std::string_view& utterance)
{
    for (;;) {
        std::size_t start = 0;
        while (start < rest_.size() && IsBlank(rest_[start]))
            ++start;
        rest_.remove_prefix(start);
        if (rest_.empty())
            return false;
        const std::size_t length = UtteranceLength(rest_);
        utterance = rest_.substr(0, length);
        rest_.remove_prefix(length);
        while (!utterance.empty() && IsBlank(utterance.back()))
            utterance.remove_suffix(1);
        if (!utterance.empty())
            return true;
    }
}

}  // namespace platform::speech

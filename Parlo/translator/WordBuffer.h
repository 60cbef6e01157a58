#pragma once
// The word being read: a blank, up to WordBufferCapacity upper-cased word
// characters, a blank and the terminating zero.
#include <cstring>

namespace parlo {

// Word characters a buffer holds; a longer word is translated in pieces.
inline constexpr int WordBufferCapacity = 1022;

class WordBuffer {
public:
    void Start() { length_ = 0; }
    void Append(char upper) { text_[1 + length_++] = upper; }
    bool IsFull() const { return length_ == WordBufferCapacity; }
    int Length() const { return length_; }
    const char* Close()
    {
        text_[0] = ' ';
        text_[1 + length_] = ' ';
        text_[2 + length_] = 0;
        return text_;
    }
    bool Is(const char* word) const { return std::strcmp(text_, word) == 0; }

private:
    char text_[WordBufferCapacity + 3] = {};
    int length_ = 0;
};

}  // namespace parlo

#pragma once
// The translator's single pass over its text: a window of four characters,
// the current one and the three after it; past the end the window holds 0.

namespace parlo {

class TextReader {
public:
    void Start(const char* text);
    void Advance();
    unsigned char Current() const { return window_[0]; }
    unsigned char Next() const { return window_[1]; }
    unsigned char NextNext() const { return window_[2]; }

private:
    static constexpr int WindowSize = 4;
    unsigned char Take();

    const unsigned char* position_ = nullptr;  // next character to enter the window
    unsigned char window_[WindowSize] = {};
};

}  // namespace parlo

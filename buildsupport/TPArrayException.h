// The exception of TPArray's index checks.
#pragma once

class TPArrayException {
public:
    // Keeps at most 255 characters of message.
    explicit TPArrayException(const char* message);

    const char* GetMessage() const { return m_message; }

private:
    char m_message[256];
};

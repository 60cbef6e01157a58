/*
 * Helpers that write a string into a stream and copy a stream's whole content to a file through
 * GetBuffer.
 */
#include "buildsupport/StreamFunctions.h"

#include <fstream>
#include <memory>

bool WriteString(const std::string& text, IBinaryOutputStream& stream)
{
    return stream.Write(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
}

bool SaveStreamToFile(const std::string& path, IBinaryOutputStream& stream)
{
    unsigned char* raw = nullptr;
    if (!stream.GetBuffer(&raw))
        return false;
    std::unique_ptr<unsigned char[]> copy(raw);
    try {
        std::ofstream file(path, std::ios::out | std::ios::binary | std::ios::trunc);
        if (!file.is_open())
            return false;
        // Writes GetSize bytes, leaving out the buffer's extra zero byte; the unique_ptr frees the
        // copy on every return path.
        file.write(reinterpret_cast<const char*>(copy.get()), stream.GetSize());
        file.close();
        return !file.fail();
    } catch (...) {
        return false;
    }
}

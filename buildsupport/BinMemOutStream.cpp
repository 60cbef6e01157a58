/*
 * Keeps the bytes of a binary output stream in an owned std::ostringstream opened for binary
 * output, which Reset replaces with a fresh one. Each operation checks the inner stream's state
 * first, so once it has failed, writes and seeks do nothing, the position reads -1 and the size 0.
 * GetSize seeks to both ends and then back, so Seek and GetBuffer, which call it, leave the write
 * position where it was.
 */
#include "buildsupport/BinMemOutStream.h"

#include <cstring>
#include <new>

namespace {

std::unique_ptr<std::ostringstream> NewInnerStream()
{
    return std::make_unique<std::ostringstream>(std::ios::out | std::ios::binary);
}

}  // namespace

CBinMemOutStream::CBinMemOutStream() : m_stream(NewInnerStream()) {}

CBinMemOutStream::~CBinMemOutStream() = default;

bool CBinMemOutStream::Seek(int position)
{
    try {
        if (!m_stream->good())
            return true;
        // Seeking to exactly the size is allowed; it puts the position at the end, where the next
        // Write appends.
        if (position < 0 || position > GetSize()) {
            m_stream->setstate(std::ios::failbit);
        } else {
            m_stream->seekp(position);
        }
        return true;
    } catch (...) {
        return false;
    }
}

int CBinMemOutStream::GetPosition()
{
    if (!m_stream->good())
        return -1;
    return static_cast<int>(m_stream->tellp());
}

int CBinMemOutStream::GetSize()
{
    int remembered = GetPosition();
    if (remembered < 0)
        return 0;
    m_stream->seekp(0, std::ios::beg);
    auto begin = m_stream->tellp();
    m_stream->seekp(0, std::ios::end);
    auto end = m_stream->tellp();
    m_stream->seekp(remembered);
    return static_cast<int>(end - begin);
}

bool CBinMemOutStream::Write(const unsigned char* data, int size)
{
    if (size < 0 || (size > 0 && data == nullptr))
        return false;
    try {
        if (m_stream->good())
            m_stream->write(reinterpret_cast<const char*>(data), size);
        return true;
    } catch (...) {
        return false;
    }
}

bool CBinMemOutStream::IsGood()
{
    return m_stream->good();
}

bool CBinMemOutStream::GetBuffer(unsigned char** out)
{
    unsigned char* copy = nullptr;
    try {
        int n = GetSize();
        // The extra byte holds the terminating zero, so an empty stream gives an array of one zero
        // byte.
        copy = new unsigned char[static_cast<std::size_t>(n) + 1];
        std::string_view content = m_stream->view();
        std::size_t taken = std::min(content.size(), static_cast<std::size_t>(n));
        std::memcpy(copy, content.data(), taken);
        // This zeroes whatever the view lacks up to n, plus the final byte.
        std::memset(copy + taken, 0, static_cast<std::size_t>(n) + 1 - taken);
        *out = copy;
        return true;
    } catch (...) {
        delete[] copy;
        return false;
    }
}

bool CBinMemOutStream::Reset()
{
    m_stream = NewInnerStream();
    return true;
}

// A binary output stream that keeps its bytes in memory.
#pragma once

#include <memory>
#include <sstream>

#include "buildsupport/BinaryOutputStream.h"

class CBinMemOutStream : public IBinaryOutputStream {
public:
    // Throws std::bad_alloc when no memory is left for the inner stream.
    CBinMemOutStream();
    ~CBinMemOutStream();
    CBinMemOutStream(const CBinMemOutStream&) = delete;
    CBinMemOutStream& operator=(const CBinMemOutStream&) = delete;

    bool Seek(int position) override;
    int GetPosition() override;
    int GetSize() override;
    bool Write(const unsigned char* data, int size) override;
    bool IsGood() override;
    bool GetBuffer(unsigned char** out) override;
    // Throws std::bad_alloc when no memory is left for the new inner stream;
    // the stream then keeps its former content and state.
    bool Reset() override;

private:
    // Reports failures only through its error state: no exceptions enabled.
    std::unique_ptr<std::ostringstream> m_stream;
};

// The interface of binary output streams.
#pragma once

// A stream of bytes with a write position. Every operation reports through
// its result; none throws. There is no virtual destructor: a stream is owned
// and destroyed through its concrete class.
class IBinaryOutputStream {
public:
    // Moves the write position to an absolute offset from 0 to the size; any
    // other offset puts the stream into its failed state. False only when an
    // exception reached the call.
    virtual bool Seek(int position) = 0;
    // The write position; -1 once the stream has failed.
    virtual int GetPosition() = 0;
    // The length of the content; 0 once the stream has failed. The write
    // position is left where it was.
    virtual int GetSize() = 0;
    // Writes size bytes at the write position, overwriting and then growing the
    // content. False only when an exception reached the call or the arguments
    // cannot describe bytes (negative size, missing data).
    virtual bool Write(const unsigned char* data, int size) = 0;
    // True while the stream has not failed.
    virtual bool IsGood() = 0;
    // Stores in *out a new array (free it with delete[]) holding a copy of the
    // content followed by one zero byte. False, with *out untouched, when the
    // copy cannot be made.
    virtual bool GetBuffer(unsigned char** out) = 0;
    // Empties the stream and clears its failed state; always true.
    virtual bool Reset() = 0;

protected:
    ~IBinaryOutputStream() = default;
};

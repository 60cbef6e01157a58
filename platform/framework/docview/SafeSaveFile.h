// Writing a document without risking the old file: the bytes go into a new
// file beside the target, which replaces the target only once everything has
// been written. A target that may not be written is refused, as writing it in
// place would be.
#pragma once

#include <string>

#include "platform/framework/core/File.h"

namespace platform::docview {

class SafeSaveFile {
public:
    SafeSaveFile() = default;
    ~SafeSaveFile();

    // FALSE with error filled when the target may not be written or no file
    // can be created for it.
    BOOL Open(LPCTSTR path, CFileException* error);
    CFile& File() { return m_file; }
    // Closes the new file and puts it in place of the target. Throws
    // CFileException on failure (the target is then unchanged).
    void Commit();
    // Drops what was written; the target is unchanged.
    void Discard();

private:
    CFile m_file;
    std::string m_target;
    std::string m_temporary;  // empty when writing the target in place
};

}  // namespace platform::docview

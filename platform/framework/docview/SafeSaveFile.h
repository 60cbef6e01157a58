// Writing a document without risking the old file: the bytes go into a
// scratch file beside the target, which replaces the target only once
// everything has been written. A target that may not be written, or is no
// regular file, is refused. Where the target itself must keep its inode
// (several names, an owner or attributes a new file cannot take, a folder
// that takes no new file), it is rewritten in place from the scratch, only
// once room for all of the new bytes has been reserved.
#pragma once

#include <string>

#include "platform/framework/core/File.h"

namespace platform::docview {

class SafeSaveFile {
public:
    SafeSaveFile() = default;
    ~SafeSaveFile();
    SafeSaveFile(const SafeSaveFile&) = delete;
    SafeSaveFile& operator=(const SafeSaveFile&) = delete;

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
    void CloseDescriptors();

    CFile m_file;  // writes into the scratch
    std::string m_target;
    std::string m_scratchPath;  // empty when the scratch is kept in memory
    int m_scratch = -1;         // the scratch (its lock, when it is a file beside the target)
    int m_inPlaceTarget = -1;   // the target, opened at once when no scratch could be made beside it
};

}  // namespace platform::docview

// Loading a file into the control and saving its text, byte for byte, in
// blocks through one fixed buffer.
#include <algorithm>

#include "core/FileAttributes.h"
#include "views/ScintillaView.h"

namespace {

constexpr UINT kBlockSize = 4096;
// One byte less than the buffer: the component ends each range with a NUL.
constexpr long kSaveChunk = kBlockSize - 1;

} // namespace

void CScintillaView::Serialize(CArchive& archive)
{
    CFile* file = archive.GetFile();
    if (!file)
        return;
    if (archive.IsLoading())
        LoadFromFile(*file);
    else
        SaveToFile(*file);
}

void CScintillaView::LoadFromFile(CFile& file)
{
    char buffer[kBlockSize];
    m_scintilla.Call(SCI_CANCEL);
    // The loaded text must not become an undoable edit.
    m_scintilla.Call(SCI_SETUNDOCOLLECTION, 0);
    for (;;) {
        const UINT count = file.Read(buffer, kBlockSize);
        if (count == 0)
            break;
        m_scintilla.Call(SCI_ADDTEXT, count, reinterpret_cast<sptr_t>(buffer));
    }
    BOOL readOnly = FALSE;
    if (m_readOnlyFromAttribute) {
        // A path whose attributes cannot be read also counts as read-only.
        const DWORD attributes = GetFileAttributesA(file.GetFilePath().c_str());
        readOnly = (attributes & FILE_ATTRIBUTE_READONLY) ? TRUE : FALSE;
    }
    m_scintilla.Call(SCI_SETREADONLY, readOnly);
    m_scintilla.Call(SCI_SETUNDOCOLLECTION, 1);
    m_scintilla.Call(SCI_EMPTYUNDOBUFFER);
    m_scintilla.Call(SCI_SETSAVEPOINT);
    m_scintilla.Call(SCI_GOTOPOS, 0);
}

void CScintillaView::SaveToFile(CFile& file)
{
    const long length = static_cast<long>(m_scintilla.Call(SCI_GETLENGTH));
    char buffer[kBlockSize];
    for (long offset = 0; offset < length; offset += kSaveChunk) {
        const long chunk = std::min(kSaveChunk, length - offset);
        Sci_TextRange range{{offset, offset + chunk}, buffer};
        m_scintilla.Call(SCI_GETTEXTRANGE, 0, reinterpret_cast<sptr_t>(&range));
        file.Write(buffer, static_cast<UINT>(chunk));
    }
}

// Loading a file into the control and saving its text, byte for byte, in
// blocks through one fixed buffer.
#include <algorithm>
#include <string_view>

#include <wx/scrolbar.h>
#include <wx/stc/stc.h>

#include "platform/framework/core/FileAttributes.h"
#include "Editor/views/ScintillaView.h"

namespace {

constexpr UINT kBlockSize = 4096;
// One byte less than the buffer: the component ends each range with a NUL.
constexpr long kSaveChunk = kBlockSize - 1;

// Stands in for the control's vertical scroll bar while a file loads: the
// component resets its scroll bar after every block that adds lines, which
// costs the toolkit a quarter of a big file's load. Afterwards the control's
// own bar is set once, from the whole text.
class ScrollBarParkedDuringLoad {
public:
    explicit ScrollBarParkedDuringLoad(CScintillaCtrl& control)
        : m_control(control), m_window(control.GetStyledTextCtrl())
    {
        if (m_window)
            m_window->SetVScrollBar(&m_standIn);
    }
    ~ScrollBarParkedDuringLoad()
    {
        if (!m_window)
            return;
        m_window->SetVScrollBar(nullptr);
        // Toggling the component's scroll-bar setting recomputes the bar.
        const bool visible = m_control.GetVScrollBar();
        m_control.SetVScrollBar(!visible);
        m_control.SetVScrollBar(visible);
    }
    ScrollBarParkedDuringLoad(const ScrollBarParkedDuringLoad&) = delete;
    ScrollBarParkedDuringLoad& operator=(const ScrollBarParkedDuringLoad&) = delete;

private:
    // Keeps what it is told; never made into a window.
    class StandIn : public wxScrollBar {
    public:
        int GetThumbPosition() const override { return m_position; }
        int GetThumbSize() const override { return m_thumb; }
        int GetPageSize() const override { return m_page; }
        int GetRange() const override { return m_range; }
        void SetThumbPosition(int position) override { m_position = position; }
        void SetScrollbar(int position, int thumb, int range, int page, bool) override
        {
            m_position = position;
            m_thumb = thumb;
            m_range = range;
            m_page = page;
        }

    private:
        int m_position = 0, m_thumb = 0, m_range = 0, m_page = 0;
    };

    CScintillaCtrl& m_control;
    wxStyledTextCtrl* m_window;
    StandIn m_standIn;
};

}  // namespace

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
    // A file the component cannot hold is refused before any of it is read.
    const unsigned long long size = file.GetLength();
    if (size > static_cast<unsigned long long>(CScintillaCtrl::kLongestText))
        throw CFileException::TooLarge(file.GetFilePath(), size, CScintillaCtrl::kLongestText);
    char buffer[kBlockSize];
    m_scintilla.Cancel();
    // The loaded text must not become an undoable edit.
    m_scintilla.SetUndoCollection(false);
    {
        // Nothing listens to the blocks one by one, and the toolkit would
        // build an event with a wide copy of each (most of a big file's load).
        const CScintillaCtrl::ModificationEventsOff quiet(m_scintilla);
        const ScrollBarParkedDuringLoad parked(m_scintilla);
        // Room for the whole file at once: grown block by block, the
        // component copies its text (and styles) over and over. One byte
        // more than the file, since the component grows its buffer (by a
        // sixth, copying both) when an insertion would fill the gap exactly.
        if (size > 0)
            m_scintilla.Allocate(static_cast<CScintillaCtrl::Position>(size + 1));
        for (;;) {
            const UINT count = file.Read(buffer, kBlockSize);
            if (count == 0)
                break;
            m_scintilla.AddText(std::string_view(buffer, count));
        }
    }
    bool readOnly = false;
    if (m_readOnlyFromAttribute) {
        // A path whose attributes cannot be read also counts as read-only.
        const DWORD attributes = GetFileAttributesA(file.GetFilePath().c_str());
        readOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    }
    m_scintilla.SetReadOnly(readOnly);
    m_scintilla.SetUndoCollection(true);
    m_scintilla.EmptyUndoBuffer();
    m_scintilla.SetSavePoint();
    m_scintilla.GotoPos(0);
}

void CScintillaView::SaveToFile(CFile& file)
{
    const long length = static_cast<long>(m_scintilla.GetLength());
    char buffer[kBlockSize];
    for (long offset = 0; offset < length; offset += kSaveChunk) {
        const long chunk = std::min(kSaveChunk, length - offset);
        Sci_TextRange range{{offset, offset + chunk}, buffer};
        m_scintilla.GetTextRange(range);
        file.Write(buffer, static_cast<UINT>(chunk));
    }
}

// A strip of equally sized images loaded from a bitmap resource (the class
// library's CMFCToolBarImages). The program supplies the pictures of its
// bitmap resources through SetProvider.
#pragma once

#include <functional>
#include <vector>

#include <wx/bitmap.h>

class CMFCToolBarImages {
public:
    using Provider = std::function<std::vector<wxBitmap>(unsigned resourceId, const wxSize& imageSize)>;
    static void SetProvider(Provider provider);

    void SetImageSize(const wxSize& size) { m_size = size; }
    const wxSize& GetImageSize() const { return m_size; }
    bool Load(unsigned resourceId);
    void Clear() { m_images.clear(); }

    int GetCount() const { return static_cast<int>(m_images.size()); }
    bool IsEmpty() const { return m_images.empty(); }
    // An index beyond the strip gives an invalid bitmap (no picture).
    wxBitmap GetImage(int index) const;

private:
    wxSize m_size{16, 16};
    std::vector<wxBitmap> m_images;
};

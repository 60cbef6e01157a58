/*
 * A provider shared by the whole process, set through SetProvider, turns a resource id and the
 * image size into bitmaps. Load replaces the strip with its answer.
 */
#include "platform/framework/ribbon/ToolBarImages.h"

namespace {

CMFCToolBarImages::Provider& GetProvider()
{
    static CMFCToolBarImages::Provider provider;
    return provider;
}

}  // namespace

void CMFCToolBarImages::SetProvider(Provider provider)
{
    GetProvider() = std::move(provider);
}

bool CMFCToolBarImages::Load(unsigned resourceId)
{
    m_images.clear();
    // Without a provider the strip stays empty and Load returns false.
    if (GetProvider())
        m_images = GetProvider()(resourceId, m_size);
    return !m_images.empty();
}

wxBitmap CMFCToolBarImages::GetImage(int index) const
{
    if (index < 0 || index >= GetCount())
        return wxBitmap();
    return m_images[static_cast<size_t>(index)];
}

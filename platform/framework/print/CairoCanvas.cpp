#include "platform/framework/print/CairoCanvas.h"

#include <wx/graphics.h>

namespace platform::print {

namespace {

struct SizedGraphicsContext : wxGraphicsContext {
    static void SetSize(wxGraphicsContext& context, wxSize size)
    {
        context.*(&SizedGraphicsContext::m_width) = size.x;
        context.*(&SizedGraphicsContext::m_height) = size.y;
    }
};

}  // namespace

std::unique_ptr<wxGCDC> CanvasOverCairo(void* cairo, wxSize deviceSize)
{
    wxGraphicsRenderer* renderer = wxGraphicsRenderer::GetCairoRenderer();
    if (!cairo || !renderer)
        return nullptr;
    wxGraphicsContext* context = renderer->CreateContextFromNativeContext(cairo);
    if (!context)
        return nullptr;
    SizedGraphicsContext::SetSize(*context, deviceSize);
    return std::make_unique<wxGCDC>(context);
}

}  // namespace platform::print

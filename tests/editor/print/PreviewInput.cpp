/*
 * Drives an open print preview with real mouse and key events and reads back what it shows. The
 * two input helpers raise the target window and pump events. They then check with
 * wxFindWindowAtPoint that this window is under its centre point. Input goes through
 * wxUIActionSimulator, and each helper blocks on an InputCounter until as many releases as were
 * sent have arrived. The readers search the preview's children: the canvas for a screen copy, and
 * the control bar for the page field and the count label.
 */
#include "tests/editor/print/PreviewInput.h"

#include <vector>

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "tests/editor/support/SimulatedInput.h"

namespace editor::test {

void ClickPreviewButton(wxPreviewFrame* preview, int id)
{
    wxWindow* button = preview && preview->GetControlBar() ? preview->GetControlBar()->FindWindow(id) : nullptr;
    // ASSERT_* returns from this void function when it fails, so no click is sent to a missing or
    // disabled button.
    ASSERT_NE(button, nullptr) << "no preview button " << id;
    ASSERT_TRUE(button->IsEnabled()) << "preview button " << id << " is disabled";
    preview->Raise();
    PumpEvents();
    const wxPoint target =
        button->ClientToScreen(wxPoint(button->GetClientSize().x / 2, button->GetClientSize().y / 2));
    // The check comes after Raise and PumpEvents, so the raise has been processed before the point
    // is tested.
    ASSERT_EQ(wxFindWindowAtPoint(target), button) << "something covers the preview's button";
    InputCounter released(wxEVT_LEFT_UP);
    wxUIActionSimulator mouse;
    mouse.MouseMove(target);
    mouse.MouseClick();
    released.WaitFor(1);
}

void TypeInto(wxWindow* window, const std::vector<std::pair<int, int>>& keys)
{
    ASSERT_NE(window, nullptr);
    wxGetTopLevelParent(window)->Raise();
    window->SetFocus();
    PumpEvents();
    const wxPoint target =
        window->ClientToScreen(wxPoint(window->GetClientSize().x / 2, window->GetClientSize().y / 2));
    ASSERT_EQ(wxFindWindowAtPoint(target), window) << "something covers the window typed into";
    wxUIActionSimulator user;
    user.MouseMove(target);
    PumpEvents();
    InputCounter released(wxEVT_KEY_UP);
    for (const auto& [code, modifiers] : keys)
        user.Char(code, modifiers);
    // One key release is awaited for each entry in keys.
    released.WaitFor(static_cast<int>(keys.size()));
}

wxImage PreviewCanvasPicture(wxPreviewFrame* preview)
{
    wxWindow* canvas = nullptr;
    for (wxWindow* child : preview->GetChildren())
        if (dynamic_cast<wxPreviewCanvas*>(child))
            canvas = child;
    if (!canvas)
        return {};
    // Update runs first, so pending paints reach the screen before the client area is copied into
    // the bitmap.
    canvas->Update();
    const wxSize size = canvas->GetClientSize();
    wxBitmap shot(size.x, size.y, 24);
    {
        wxClientDC screen(canvas);
        wxMemoryDC memory(shot);
        memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    }
    return shot.ConvertToImage();
}

std::string PreviewStatusText(wxPreviewFrame* preview)
{
    wxStatusBar* bar = preview ? preview->GetStatusBar() : nullptr;
    return bar ? bar->GetStatusText().utf8_string() : std::string();
}

std::string PreviewPageField(wxPreviewFrame* preview)
{
    if (preview && preview->GetControlBar())
        for (wxWindow* child : preview->GetControlBar()->GetChildren())
            if (auto* field = dynamic_cast<wxTextCtrl*>(child))
                return field->GetValue().utf8_string();
    return {};
}

std::string PreviewPageCountLabel(wxPreviewFrame* preview)
{
    if (preview && preview->GetControlBar())
        for (wxWindow* child : preview->GetControlBar()->GetChildren())
            if (auto* label = dynamic_cast<wxStaticText*>(child))
                if (label->GetLabel().StartsWith("/"))
                    return label->GetLabel().utf8_string();
    return {};
}

}  // namespace editor::test

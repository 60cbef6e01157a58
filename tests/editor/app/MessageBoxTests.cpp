// Message boxes as the user meets them, in the program's main loop: the icon
// their flags ask for, the buttons Yes, No, Cancel in that order with the
// first the default, no minimise or maximise box, a width that shows the
// whole caption; Enter and Escape answer; the script has the keyboard after.
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/statbmp.h>

#include "platform/framework/core/MessageBox.h"
#include "tests/editor/ribbon/TypingEditor.h"
#include "tests/editor/support/MainLoop.h"

namespace editor::test {

namespace {

struct ShownBox {
    std::vector<std::string> buttons;  // left to right
    std::string focused;               // the button with the keyboard
    bool iconMatches = false;
    bool hasIcon = false;
    long style = 0;
    int width = 0;
    int captionWidth = 0;
};

wxDialog* ShownDialog()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsShown() && dialog->IsModal())
            return dialog;
    return nullptr;
}

bool SameImage(const wxBitmap& a, const wxBitmap& b)
{
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return false;
    const wxImage x = a.ConvertToImage(), y = b.ConvertToImage();
    return std::equal(x.GetData(), x.GetData() + x.GetWidth() * x.GetHeight() * 3, y.GetData());
}

ShownBox Inspect(wxDialog* dialog, const wxArtID& icon)
{
    ShownBox box;
    std::vector<wxButton*> buttons;
    for (wxWindow* child : dialog->GetChildren()) {
        if (auto* button = dynamic_cast<wxButton*>(child))
            buttons.push_back(button);
        if (auto* picture = dynamic_cast<wxStaticBitmap*>(child)) {
            box.hasIcon = true;
            box.iconMatches = SameImage(picture->GetBitmap(), wxArtProvider::GetBitmap(icon, wxART_MESSAGE_BOX));
        }
    }
    std::sort(buttons.begin(), buttons.end(),
              [](wxButton* a, wxButton* b) { return a->GetPosition().x < b->GetPosition().x; });
    for (wxButton* button : buttons) {
        box.buttons.push_back(button->GetLabelText().utf8_string());
        if (wxWindow::FindFocus() == button)
            box.focused = box.buttons.back();
    }
    box.style = dialog->GetWindowStyleFlag();
    box.width = dialog->GetSize().x;
    wxClientDC dc(dialog);
    dc.SetFont(dialog->GetFont().Bold());
    box.captionWidth = dc.GetTextExtent(dialog->GetTitle()).x;
    return box;
}

class MessageBoxes : public TypingEditor {
protected:
    void SetUp() override
    {
        TypingEditor::SetUp();
        // The real box this time, not the recording the other tests use.
        m_recording = platform::core::SetMessageBoxHandler({});
    }
    void TearDown() override
    {
        platform::core::SetMessageBoxHandler(std::move(m_recording));
        TypingEditor::TearDown();
    }

    platform::core::MessageBoxHandler m_recording;
};

TEST_F(MessageBoxes, ShowTheirIconAndTheirButtonsInTheWindowsOrderWithTheFirstTheDefault)
{
    struct Case {
        UINT type;
        wxArtID icon;
        std::vector<std::string> buttons;
        int key;     // pressed in the box
        int answer;  // what the box gives for it
    };
    const Case cases[] = {
        {MB_YESNOCANCEL | MB_ICONEXCLAMATION, wxART_WARNING, {"Yes", "No", "Cancel"}, WXK_RETURN, IDYES},
        {MB_YESNOCANCEL | MB_ICONQUESTION, wxART_QUESTION, {"Yes", "No", "Cancel"}, WXK_ESCAPE, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, wxART_QUESTION, {"Yes", "No"}, 'n', IDNO},
        {MB_OKCANCEL | MB_ICONERROR, wxART_ERROR, {"OK", "Cancel"}, WXK_RETURN, IDOK},
        {MB_OK | MB_ICONINFORMATION, wxART_INFORMATION, {"OK"}, WXK_ESCAPE, IDOK},
    };
    StartForTyping();
    RunInMainLoop([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.type);
            Script()->ClearAll();
            ShownBox shown;
            int answer = 0;
            WhileModal(
                [&] {
                    answer = platform::core::ShowMessageBox("Move the ball?", "A caption longer than its text", c.type);
                },
                [&] {
                    wxDialog* dialog = ShownDialog();
                    if (!dialog)
                        return false;
                    shown = Inspect(dialog, c.icon);
                    wxUIActionSimulator().Char(c.key);
                    return true;
                });
            EXPECT_EQ(shown.buttons, c.buttons);
            EXPECT_EQ(shown.focused, c.buttons.front());
            EXPECT_TRUE(shown.hasIcon);
            EXPECT_TRUE(shown.iconMatches);
            EXPECT_EQ(shown.style & (wxMINIMIZE_BOX | wxMAXIMIZE_BOX), 0);
            EXPECT_GE(shown.width, shown.captionWidth + 64);
            EXPECT_EQ(answer, c.answer);
            // The keyboard is back in the script.
            Keys("abc");
            EXPECT_EQ(Script()->GetText().utf8_string(), "abc");
        }
    });
    Script()->SetSavePoint();
}

}  // namespace

}  // namespace editor::test

// With no script open, the ribbon's commands that work on a script's text
// (the clipboard's and the search's) are disabled, as their update handlers
// in the script's view would have them, and they look so on the screen; a
// new script enables them as its text allows.
#include <map>

#include <wx/dcmemory.h>
#include <wx/dcclient.h>
#include <wx/ribbon/buttonbar.h>

#include "Editor/app/EditorApp.h"
#include "Editor/resources/resource.h"
#include "platform/framework/core/CommandIds.h"
#include "tests/editor/ribbon/TypingEditor.h"
#include "tests/editor/support/MainLoop.h"

namespace editor::test {

namespace {

class NoScriptCommands : public TypingEditor {
protected:
    // The button of the command on the screen, as the user sees it.
    static wxImage ButtonOnScreen(int id)
    {
        auto* bar = dynamic_cast<wxRibbonButtonBar*>(Ribbon().GetElementWindow(static_cast<unsigned>(id)));
        if (!bar)
            return wxImage();
        static_cast<wxWindow*>(bar)->UpdateWindowUI(wxUPDATE_UI_NONE);
        bar->Refresh();
        bar->Update();
        Settle(150);
        const wxRect rect = bar->GetItemRect(id);
        wxBitmap picture(rect.GetSize(), 24);
        {
            wxClientDC shown(bar);
            wxMemoryDC memory(picture);
            memory.Blit(0, 0, rect.width, rect.height, &shown, rect.x, rect.y);
        }
        return picture.ConvertToImage();
    }
    static bool Same(const wxImage& a, const wxImage& b)
    {
        return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
               std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
    }
    // The pointer away from the ribbon, so that no button is drawn hovered.
    static void PointerOffTheRibbon()
    {
        MoveTo(Script() ? static_cast<wxWindow*>(Script()) : static_cast<wxWindow*>(Frame()), wxPoint(200, 300));
    }
};

TEST_F(NoScriptCommands, TextCommandsAreDisabledWithNoScriptAndLookSo)
{
    StartForTyping();
    // The buttons disabled in an empty script with nothing selected, and
    // those of them that its text enables.
    const int buttons[] = {ID_EDIT_FIND, ID_EDIT_REPLACE, ID_EDIT_CUT, ID_EDIT_COPY};
    const int search[] = {ID_EDIT_FIND, ID_EDIT_REPLACE};
    // Every command of the script's view: none has a handler without a script.
    const int viewCommands[] = {ID_EDIT_CUT,  ID_EDIT_COPY,       ID_EDIT_PASTE, ID_EDIT_CLEAR,   ID_EDIT_UNDO,
                                ID_EDIT_REDO, ID_EDIT_SELECT_ALL, ID_EDIT_FIND,  ID_EDIT_REPLACE, ID_EDIT_REPEAT};
    RunInMainLoop([&] {
        Script()->ClearAll();
        PointerOffTheRibbon();
        std::map<int, wxImage> disabled, enabled;
        for (int id : buttons) {
            ASSERT_FALSE(Frame()->QueryCommandState(static_cast<unsigned>(id)).enabled) << id;
            disabled[id] = ButtonOnScreen(id);
        }
        Keys("abc");
        PointerOffTheRibbon();
        for (int id : search) {
            ASSERT_TRUE(Frame()->QueryCommandState(static_cast<unsigned>(id)).enabled) << id;
            enabled[id] = ButtonOnScreen(id);
            ASSERT_FALSE(Same(enabled[id], disabled[id])) << id << ": enabled and disabled look alike";
        }

        // No script open.
        Script()->SetSavePoint();
        ASSERT_TRUE(theApp.GetDocManager()->CloseDocuments(true));
        Pump();
        ASSERT_EQ(Script(), nullptr);
        PointerOffTheRibbon();
        for (int id : viewCommands)
            EXPECT_FALSE(Frame()->QueryCommandState(static_cast<unsigned>(id)).enabled) << id;
        for (int id : buttons)
            EXPECT_TRUE(Same(ButtonOnScreen(id), disabled[id])) << id << ": the button does not look disabled";
        // Their keys open no dialog.
        Frame()->SetFocus();
        Pump();
        for (int key : {'F', 'H'}) {
            Key(key, wxMOD_CONTROL);
            for (wxWindow* window : wxTopLevelWindows)
                EXPECT_EQ(dynamic_cast<wxDialog*>(window), nullptr) << "Ctrl+" << char(key) << " opened a dialog";
        }

        // New: an empty script, so they stay disabled until it has text.
        Frame()->SendCommand(ID_FILE_NEW);
        Pump();
        ASSERT_NE(Script(), nullptr);
        PointerOffTheRibbon();
        for (int id : buttons)
            EXPECT_TRUE(Same(ButtonOnScreen(id), disabled[id])) << id;
        ClickAt(Script(), wxPoint(60, 40));
        Keys("abc");
        PointerOffTheRibbon();
        for (int id : search)
            EXPECT_TRUE(Same(ButtonOnScreen(id), enabled[id])) << id;
        Script()->SetSavePoint();
    });
}

}  // namespace

}  // namespace editor::test

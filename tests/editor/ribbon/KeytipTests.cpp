// Keytips of the started Editor's ribbon: Alt shows the first level (the
// application button, the tab, the quick access commands, the tab row), a
// tab's letter leads to its elements, a letter runs its element, Escape
// steps back.
#include "tests/editor/app/StartedEditor.h"
#include "Editor/resources/resource.h"
#include "platform/framework/ribbon/ApplicationMenu.h"
#include "tests/editor/ribbon/WindowsDialogProbe.h"

namespace editor::test {

namespace {

struct ExpectedKeytip {
    std::string keys;
    std::string target;

    bool operator==(const ExpectedKeytip&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ExpectedKeytip& tip)
{
    return out << "{" << tip.keys << " " << tip.target << "}";
}

class Keytips : public StartedEditor {
protected:
    static CMFCRibbonBar& Ribbon() { return Frame()->GetRibbon(); }

    static std::vector<ExpectedKeytip> Shown()
    {
        std::vector<ExpectedKeytip> shown;
        for (const auto& tip : Ribbon().GetVisibleKeytips())
            shown.push_back({tip.keys, tip.target});
        return shown;
    }

    // A key as the main frame hands it to the ribbon.
    static bool Press(int code, int modifiers = wxMOD_NONE)
    {
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = code;
        key.SetControlDown(modifiers & wxMOD_CONTROL);
        key.SetAltDown(code == WXK_ALT || (modifiers & wxMOD_ALT));
        bool taken = Ribbon().ProcessFrameKey(key);
        Pump();
        return taken;
    }
};

const std::vector<ExpectedKeytip> kFirstLevel = {
    {"f", "File"}, {"h", "Home"}, {"1", "New"}, {"2", "Open"}, {"3", "Save"}, {"4", "Quick Print"}, {"a", ""},
};
const std::vector<ExpectedKeytip> kHomeLevel = {
    {"v", "Paste"},
    {"x", "Cut"},
    {"c", "Copy"},
    {"i", "Windows"},
};

TEST_F(Keytips, AltShowsTheFirstLevelAndHomeLeadsToItsElements)
{
    ASSERT_TRUE(Start());
    Settle(200);
    EXPECT_TRUE(Press(WXK_ALT));
    ASSERT_TRUE(Ribbon().AreKeytipsShown());
    EXPECT_EQ(Shown(), kFirstLevel);
    // Every keytip of the first level sits on a window that shows.
    for (const auto& tip : Ribbon().GetVisibleKeytips())
        EXPECT_FALSE(tip.rect.IsEmpty()) << tip.keys;

    EXPECT_TRUE(Press('H'));
    EXPECT_EQ(Shown(), kHomeLevel);
    EXPECT_TRUE(Press(WXK_ESCAPE));
    EXPECT_EQ(Shown(), kFirstLevel);
    EXPECT_TRUE(Press(WXK_ESCAPE));
    EXPECT_FALSE(Ribbon().AreKeytipsShown());

    // F10 shows them too; Alt again hides them; a key with Ctrl passes by.
    EXPECT_TRUE(Press(WXK_F10));
    EXPECT_TRUE(Ribbon().AreKeytipsShown());
    EXPECT_TRUE(Press(WXK_ALT));
    EXPECT_FALSE(Ribbon().AreKeytipsShown());
    EXPECT_TRUE(Press(WXK_ALT));
    EXPECT_FALSE(Press('S', wxMOD_CONTROL));
    EXPECT_FALSE(Ribbon().AreKeytipsShown());
}

TEST_F(Keytips, LettersRunTheirElements)
{
    WriteSettings("[Settings]\nWebHost=http://help.example.invalid/quillaby\n");
    ASSERT_TRUE(Start());
    Settle(200);

    // "f": the application menu opens, showing the keytips of its items.
    Press(WXK_ALT);
    Press('F');
    ASSERT_NE(Ribbon().GetApplicationMenu(), nullptr);
    EXPECT_TRUE(Ribbon().GetApplicationMenu()->IsShown());
    EXPECT_EQ(Ribbon().GetKeytips().GetLevel(), CRibbonKeytips::Level::ApplicationMenu);
    Ribbon().CloseApplicationMenu();
    EXPECT_FALSE(Ribbon().AreKeytipsShown());

    // "a": the blank About button of the tab row opens the about page.
    Press(WXK_ALT);
    Press('A');
    EXPECT_EQ(OpenedTargets(),
              (std::vector<std::string>{"http://help.example.invalid/quillaby/index.php?art=help/about&ver=1.5"}));

    // "1": the first quick access command, New.
    const size_t before = Frame()->GetChildFrames().size();
    Press(WXK_ALT);
    Press('1');
    EXPECT_EQ(Frame()->GetChildFrames().size(), before + 1);

    // "h" then "i": the Windows button runs the windows dialog.
    bool dialogShown = false;
    Press(WXK_ALT);
    Press('H');
    WhileModal([] { Press('I'); }, CancelWindowsDialog(dialogShown));
    EXPECT_TRUE(dialogShown);
    EXPECT_FALSE(Ribbon().AreKeytipsShown());
}

}  // namespace

}  // namespace editor::test

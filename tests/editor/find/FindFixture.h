#pragma once
// Editor documents with text and selection set directly in the control, the
// shared find state reset around each test, and the beeps counted.

#include <string>

#include "tests/editor/support/EditorFixture.h"
#include "platform/framework/findreplace/Beep.h"
#include "Editor/scintilla/ScintillaCtrl.h"

class CScintillaView;

namespace editor::test {

class FindFixture : public EditorFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new document holding text, with the given selection (anchor, caret).
    CEditorDoc* Script(const std::string& text, long selStart = 0, long selEnd = 0);
    static std::string Text(CEditorDoc* document);
    static void Select(CEditorDoc* document, long start, long end);
    static long SelStart(CEditorDoc* document);
    static long SelEnd(CEditorDoc* document);

    int m_beeps = 0;

private:
    platform::findreplace::BeepObserver m_previousObserver;
};

}  // namespace editor::test

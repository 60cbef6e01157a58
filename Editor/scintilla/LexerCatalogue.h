// The component's lexer catalogue. The wx build links every Scintilla lexer
// into the component itself; this global stands where the catalogue is
// linked into the program, in its place in the start-up order.
#pragma once

namespace editor::scintilla {

class LexerCatalogue {
public:
    LexerCatalogue();
    bool IsLinked() const { return m_linked; }

private:
    bool m_linked = false;
};

extern LexerCatalogue theLexerCatalogue;

}  // namespace editor::scintilla

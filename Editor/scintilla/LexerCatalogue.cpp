#include "Editor/scintilla/LexerCatalogue.h"

#include "Editor/app/StartupOrder.h"

LexerCatalogue::LexerCatalogue() : m_linked(true) {}

LexerCatalogue theLexerCatalogue __attribute__((init_priority(QUILLABY_INIT_LEXER_CATALOGUE)));

/*
 * Defines the global catalogue: its constructor marks it linked, and init_priority runs that
 * constructor at QUILLABY_INIT_LEXER_CATALOGUE in the start-up order. Before then its
 * zero-initialised storage makes IsLinked read false.
 */
#include "Editor/scintilla/LexerCatalogue.h"

#include "Editor/app/StartupOrder.h"

namespace editor::scintilla {

LexerCatalogue::LexerCatalogue() : m_linked(true) {}

LexerCatalogue theLexerCatalogue __attribute__((init_priority(QUILLABY_INIT_LEXER_CATALOGUE)));

}  // namespace editor::scintilla

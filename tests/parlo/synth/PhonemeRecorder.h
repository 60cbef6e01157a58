#pragma once
// Test helper: translates a text and records the phoneme codes it gives.
#include <functional>
#include <string>

#include "Parlo/translator/Translation.h"

namespace parlo::test {

// The codes of a translation, each followed by one blank ("k AE t P4 P3 ").
std::string Translate(const std::string& text);

// Records the codes that the action plays through the translation it is given.
std::string Recorded(const std::function<void(Translation&)>& action);

// A phoneme string written as in the tables ("kAEt P4P3") split into the same
// blank-separated code form, so that expectations can be written compactly.
std::string Codes(const std::string& phonemes);

}  // namespace parlo::test

// Text rules of freedesktop.org desktop entries, MIME packages and
// mimeapps.list that the file-type registration writes.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::shell {

// One argument of an Exec key, quoted and escaped so that the desktop hands
// it to the program unchanged (a path with blanks, quotes, '$', '%' or '\\').
// Empty when the argument cannot be written (a line break or a control character).
std::optional<std::string> QuoteExecArgument(const std::string& argument);

// Escapes a text for an XML attribute or element.
std::string XmlEscape(const std::string& text);

// Edits the text of a mimeapps.list: in [Default Applications] sets
// mimeType=desktopId; when onlyWhenUnset, an existing default for another
// program is kept. In [Added Associations] the desktop id is listed first.
std::string UpdateMimeAppsList(const std::string& text, const std::string& mimeType, const std::string& desktopId,
                               bool onlyWhenUnset);

// The value of key in section of an INI-like text, if present.
std::optional<std::string> FindIniValue(const std::string& text, const std::string& section, const std::string& key);

}  // namespace platform::shell

// Text operations on paths. Both '/' and '\\' count as separators where a
// path is taken apart; quotes and apostrophes are dropped where noted.
#pragma once

#include <climits>
#include <string>

// Longest path text the helpers accept, counting a terminating zero: the
// system's own limit, not the 260 of the platform the design names.
inline constexpr std::size_t kMaxPathLength = PATH_MAX;

// A copy of text with every occurrence of find replaced by replacement;
// inserted text is never searched again. An empty find gives text unchanged
// (it would match everywhere and never advance).
std::string ReplaceAll(const std::string& text, const std::string& find, const std::string& replacement);

// The last component of the path's full form: the path without its quotes
// and apostrophes, completed against the current folder, with "." and ".."
// resolved, by text alone. The empty text when that form has no file name
// (it ends in a separator or is the root), when the path is empty, or when
// the cleaned path or its full form is kMaxPathLength characters or longer.
std::string GetFileName(const std::string& path);

// GetFileName without its last extension (the text from its last dot on).
std::string GetFileNameWithoutExt(const std::string& path);

// The folder part of the path as written (quotes and apostrophes removed), up
// to and including its last separator; the empty text when it has none.
std::string GetFileFolder(const std::string& path);

// GetFileFolder, then GetFileNameWithoutExt, then newExt (with its dot, or
// empty to drop the extension).
std::string ChangeFileExt(const std::string& path, const std::string& newExt);

// The path without its trailing backslashes, then without its trailing
// slashes; a text of separators of one kind only is left as it is.
std::string TrimTrailingSeparators(const std::string& path);

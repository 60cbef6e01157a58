// Unique names for the work files of a run.
#pragma once

#include <string>

// A new GUID as 36 lowercase characters: 8-4-4-4-12 hexadecimal digits
// separated by hyphens, no braces.
std::string CreateGuidString();

// 32 lowercase hexadecimal digits: the MD5 digest of a new GUID's text.
std::string CreateUniqueName();

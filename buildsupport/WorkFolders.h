// The program's folder and the temporary work folder of builds.
#pragma once

#include <string>

// The folder of the module CUtilityState names (the program itself), ending
// with '/'. The empty text when the module's path cannot be told.
std::string GetProgramFolder();

// $TEMP/ZRV/ when TEMP is set to a non-empty value (taken as it stands, read
// anew at each call); otherwise the program folder followed by "Temp/".
std::string GetTempWorkFolder();

// Folder text operations behind GetProgramFolder.
// The path without its last component; the root keeps its slash.
std::string RemoveLastComponent(const std::string& path);
// The path with a '/' appended unless it ends with one or is empty.
std::string EnsureTrailingSeparator(const std::string& path);

// Registration of a document type with the desktop, written at every start:
// a desktop entry with the open and print commands, a MIME type for the
// extension, and the association in mimeapps.list, all under $XDG_DATA_HOME.
#pragma once

#include <string>

namespace platform::shell {

struct ShellFileType {
    std::string fileTypeId;    // "CPP.Document"
    std::string fileTypeName;  // shown by the desktop
    std::string extension;     // ".cpp"
    std::string programPath;   // the program that opens and prints it
    std::string iconName;      // optional: an icon name or path
};

struct RegisteredFiles {
    std::string desktopFile;   // applications/<id>.desktop
    std::string mimePackage;   // mime/packages/<id>.xml
    std::string mimeAppsList;  // applications/mimeapps.list
    // The desktop's MIME cache was set to be rebuilt: only when the type's
    // package changed, since the rebuild costs every start a process.
    bool mimeCacheRebuilt = false;
};

// $XDG_DATA_HOME, or <home>/.local/share when it is unset or not absolute;
// empty when the user has no home folder (nothing is registered then).
std::string DataHome();

// "text/x-cpp-document" for "CPP.Document".
std::string MimeTypeOf(const ShellFileType& type);
// "quillaby-cpp-document.desktop" for "CPP.Document".
std::string DesktopIdOf(const ShellFileType& type);

// The desktop's existing type for the extension that is associated as well.
// Its default program is only set when it has none yet (or ours).
std::string KnownMimeTypeOf(const std::string& extension);

// The texts of the two files, for the type as given.
std::string DesktopEntryText(const ShellFileType& type, bool withPrintCommands);
std::string MimePackageText(const ShellFileType& type);

// Writes the three files below dataHome; our own entries are rewritten every
// time, the user's other associations are kept. withPrintCommands adds the
// print command and the icon. False when a file could not be written or the
// program path cannot be expressed in a desktop entry.
bool RegisterShellFileTypes(const ShellFileType& type, bool withPrintCommands, const std::string& dataHome,
                            RegisteredFiles* written = nullptr);
bool RegisterShellFileTypes(const ShellFileType& type, bool withPrintCommands);

}  // namespace platform::shell

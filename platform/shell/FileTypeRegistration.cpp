/*
 * Registers a file type for the current user by writing three files under the data home: a desktop
 * entry in applications, a MIME package in mime/packages and an updated mimeapps.list.
 * RegisterShellFileTypes builds the texts with DesktopEntryText and MimePackageText, writes each
 * only when its content differs, and starts a MIME cache rebuild when the package changed. The
 * MIME type, desktop id and package name all come from Slug of the file type id, so they stay in
 * step.
 */
#include "platform/shell/FileTypeRegistration.h"

#include "platform/shell/DesktopEntry.h"
#include "platform/shell/DetachedProcess.h"
#include "platform/os/Environment.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform::shell {
namespace {

// Letters and digits are kept, letters in lower case, and any other byte becomes '-': "My Type.2"
// gives "my-type-2". Different ids may give the same slug.
std::string Slug(const std::string& id)
{
    std::string slug;
    for (const char c : id)
        slug += std::isalnum(static_cast<unsigned char>(c))
                    ? static_cast<char>(std::tolower(static_cast<unsigned char>(c)))
                    : '-';
    return slug;
}

// Creates each prefix in turn: "/a/b" makes "/a/" then "/a/b/", the leading empty part adding only
// the '/'. A prefix that exists is accepted; the final stat checks that the end is a folder.
bool MakeFolders(const std::string& path)
{
    std::string partial;
    std::istringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        partial += part + "/";
        if (part.empty())
            continue;
        if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A missing or unreadable file reads as empty text.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes through a temporary file and a rename, so that the desktop never
// reads half a file. Unchanged files are not touched.
bool WriteFileIfChanged(const std::string& path, const std::string& text, bool* changed)
{
    if (changed)
        *changed = false;
    // A missing file is written even when the text is empty, so it always exists afterwards.
    if (::access(path.c_str(), F_OK) == 0 && ReadFile(path) == text)
        return true;
    // The temporary file sits beside the target, in the same folder, so the rename replaces the
    // file in one step.
    const std::string temp = path + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        // close flushes, so a failed write shows in the stream state here.
        if (!out) {
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    if (changed)
        *changed = true;
    return true;
}

}  // namespace

std::string DataHome()
{
    return platform::os::UserDataHome();
}

std::string MimeTypeOf(const ShellFileType& type)
{
    // E.g. id "Quill Doc" gives text/x-quill-doc.
    return "text/x-" + Slug(type.fileTypeId);
}

std::string DesktopIdOf(const ShellFileType& type)
{
    return "quillaby-" + Slug(type.fileTypeId) + ".desktop";
}

// Only C++ extensions map to a type the desktop already knows; the comparison is case-sensitive,
// so ".CPP" maps to nothing.
std::string KnownMimeTypeOf(const std::string& extension)
{
    if (extension == ".cpp" || extension == ".cxx" || extension == ".cc")
        return "text/x-c++src";
    return {};
}

std::string DesktopEntryText(const ShellFileType& type, bool withPrintCommands)
{
    // The path is quoted once for both Exec lines; an empty or unquotable path gives no entry,
    // which makes registration fail.
    const auto program = QuoteExecArgument(type.programPath);
    if (!program || type.programPath.empty())
        return {};
    std::string mimeTypes = MimeTypeOf(type) + ";";
    if (const auto known = KnownMimeTypeOf(type.extension); !known.empty())
        mimeTypes += known + ";";

    // NoDisplay keeps the entry out of menus while it still opens files; %F passes every selected
    // file.
    std::string text = "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Version=1.0\n"
                       "Name=" +
                       type.fileTypeName +
                       "\n"
                       "Exec=" +
                       *program +
                       " %F\n"
                       "MimeType=" +
                       mimeTypes +
                       "\n"
                       "NoDisplay=true\n"
                       "Terminal=false\n";
    // Icon and the Print action are written only with print commands; Print runs the program with
    // -p and a single file (%f).
    if (withPrintCommands) {
        if (!type.iconName.empty())
            text += "Icon=" + type.iconName + "\n";
        text += "Actions=Print;\n"
                "\n"
                "[Desktop Action Print]\n"
                "Name=Print\n"
                "Exec=" +
                *program + " -p %f\n";
    }
    return text;
}

std::string MimePackageText(const ShellFileType& type)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                       "  <mime-type type=\"" +
                       XmlEscape(MimeTypeOf(type)) +
                       "\">\n"
                       "    <comment>" +
                       XmlEscape(type.fileTypeName) + "</comment>\n";
    // Declares our type a subclass of the known one, so the desktop treats such files as both.
    if (const auto known = KnownMimeTypeOf(type.extension); !known.empty())
        text += "    <sub-class-of type=\"" + XmlEscape(known) + "\"/>\n";
    // The glob is "*" plus the extension, so ".qdoc" matches every name ending in .qdoc.
    text += "    <glob pattern=\"*" + XmlEscape(type.extension) +
            "\"/>\n"
            "  </mime-type>\n"
            "</mime-info>\n";
    return text;
}

bool RegisterShellFileTypes(const ShellFileType& type, bool withPrintCommands, const std::string& dataHome,
                            RegisteredFiles* written)
{
    // The extension needs a dot and at least one more character, e.g. ".q"; an empty data home
    // would put the files under the root folder.
    if (type.fileTypeId.empty() || type.extension.size() < 2 || type.extension[0] != '.' || dataHome.empty())
        return false;
    const std::string entry = DesktopEntryText(type, withPrintCommands);
    if (entry.empty())
        return false;

    const std::string applications = dataHome + "/applications";
    const std::string packages = dataHome + "/mime/packages";
    RegisteredFiles files{applications + "/" + DesktopIdOf(type),
                          packages + "/quillaby-" + Slug(type.fileTypeId) + ".xml", applications + "/mimeapps.list"};
    // The names reach the caller before any write, so they are known even when a later step fails.
    if (written)
        *written = files;
    if (!MakeFolders(applications) || !MakeFolders(packages))
        return false;

    bool packageChanged = false;
    // Every write is tried even after another fails, and ok stays false once any fails. Only the
    // package's change is tracked, since only it triggers the cache rebuild.
    bool ok = WriteFileIfChanged(files.desktopFile, entry, nullptr);
    ok = WriteFileIfChanged(files.mimePackage, MimePackageText(type), &packageChanged) && ok;

    // Our own type always opens with us; the desktop's existing type for the
    // extension only when the user has not chosen another program for it.
    std::string list = ReadFile(files.mimeAppsList);
    // Both updates edit the same text, which is written once.
    list = UpdateMimeAppsList(list, MimeTypeOf(type), DesktopIdOf(type), false);
    if (const auto known = KnownMimeTypeOf(type.extension); !known.empty())
        list = UpdateMimeAppsList(list, known, DesktopIdOf(type), true);
    ok = WriteFileIfChanged(files.mimeAppsList, list, nullptr) && ok;

    // The MIME database cache is rebuilt in the background when the type changed.
    if (ok && packageChanged && IsOnPath("update-mime-database")) {
        // Started only when every write succeeded and not waited for, so mimeCacheRebuilt means
        // the rebuild was started, not that it finished.
        SpawnDetached({"update-mime-database", dataHome + "/mime"});
        if (written)
            written->mimeCacheRebuilt = true;
    }
    return ok;
}

bool RegisterShellFileTypes(const ShellFileType& type, bool withPrintCommands)
{
    // Uses the user's data home and reports no written files.
    return RegisterShellFileTypes(type, withPrintCommands, DataHome());
}

}  // namespace platform::shell

#include "app/ProfileStore.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/wfstream.h>

#include <fstream>
#include <sstream>

namespace {

bool FileExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// mkdir -p with mode 0700, as settings are private to the user.
void MakeFolders(const std::string& folder)
{
    std::string partial;
    for (size_t i = 0; i < folder.size(); ++i) {
        partial += folder[i];
        if ((folder[i] == '/' && i > 0) || i + 1 == folder.size())
            ::mkdir(partial.c_str(), 0700);
    }
}

std::string ParentFolder(const std::string& path)
{
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string Trimmed(const std::string& text)
{
    size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string::npos)
        return {};
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(start, end - start + 1);
}

// Only the lines of a damaged file that say something: "[section]",
// "name=value", comments and blank lines. Everything else is dropped, as is
// text that is not UTF-8 (the file is ours and written as UTF-8).
std::string WellFormedLines(const std::string& text)
{
    std::string kept;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::string trimmed = Trimmed(line);
        bool keep = false;
        if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#')
            keep = true;
        else if (trimmed[0] == '[')
            keep = trimmed.back() == ']' && !Trimmed(trimmed.substr(1, trimmed.size() - 2)).empty();
        else if (auto equals = trimmed.find('='); equals != std::string::npos)
            keep = !Trimmed(trimmed.substr(0, equals)).empty();
        if (keep && wxString::FromUTF8(trimmed).utf8_string() == trimmed)
            kept += trimmed + "\n";
    }
    return kept;
}

}  // namespace

std::string UserConfigFolder()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.config";
}

CProfileStore::CProfileStore(std::string path) : m_path(std::move(path))
{
    Reload();
}

CProfileStore::~CProfileStore() = default;

void CProfileStore::Reload()
{
    wxLogNull quiet;  // a malformed file is read as far as it goes, silently
    m_protectedFromWrites = FileExists(m_path) && ::access(m_path.c_str(), R_OK) != 0;
    if (m_protectedFromWrites || !FileExists(m_path)) {
        m_config = std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, wxEmptyString,
                                                  wxEmptyString, 0);
        return;
    }
    std::ifstream file(m_path, std::ios::binary);
    std::stringstream content;
    if (file)
        content << file.rdbuf();
    if (!file || file.bad()) {
        m_protectedFromWrites = true;
        m_config = std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, wxEmptyString,
                                                  wxEmptyString, 0);
        return;
    }
    wxStringInputStream input(wxString::FromUTF8(WellFormedLines(content.str())));
    m_config = std::make_unique<wxFileConfig>(input);
}

std::string CProfileStore::Key(const std::string& section, const std::string& entry)
{
    return "/" + section + "/" + entry;
}

int CProfileStore::GetInt(const std::string& section, const std::string& entry, int defaultValue) const
{
    wxString text;
    if (!m_config->Read(wxString::FromUTF8(Key(section, entry)), &text))
        return defaultValue;
    text.Trim(true).Trim(false);
    long value = 0;
    if (!text.ToLong(&value) || value < INT32_MIN || value > INT32_MAX)
        return defaultValue;
    return static_cast<int>(value);
}

bool CProfileStore::WriteInt(const std::string& section, const std::string& entry, int value)
{
    return WriteString(section, entry, std::to_string(value));
}

std::string CProfileStore::GetString(const std::string& section, const std::string& entry,
                                     const std::string& defaultValue) const
{
    wxString text;
    if (!m_config->Read(wxString::FromUTF8(Key(section, entry)), &text))
        return defaultValue;
    return text.utf8_string();
}

bool CProfileStore::WriteString(const std::string& section, const std::string& entry,
                                const std::string& value)
{
    if (m_protectedFromWrites)
        return false;
    if (!m_config->Write(wxString::FromUTF8(Key(section, entry)), wxString::FromUTF8(value)))
        return false;
    return Flush();
}

bool CProfileStore::HasEntry(const std::string& section, const std::string& entry) const
{
    return m_config->HasEntry(wxString::FromUTF8(Key(section, entry)));
}

bool CProfileStore::DeleteEntry(const std::string& section, const std::string& entry)
{
    if (m_protectedFromWrites)
        return false;
    m_config->DeleteEntry(wxString::FromUTF8(Key(section, entry)), false);
    return Flush();
}

bool CProfileStore::DeleteSection(const std::string& section)
{
    if (m_protectedFromWrites)
        return false;
    m_config->DeleteGroup(wxString::FromUTF8("/" + section));
    return Flush();
}

std::vector<std::string> CProfileStore::GetEntryNames(const std::string& section) const
{
    std::vector<std::string> names;
    wxString old = m_config->GetPath();
    m_config->SetPath(wxString::FromUTF8("/" + section));
    wxString name;
    long cookie = 0;
    for (bool more = m_config->GetFirstEntry(name, cookie); more; more = m_config->GetNextEntry(name, cookie))
        names.push_back(name.utf8_string());
    m_config->SetPath(old);
    return names;
}

bool CProfileStore::Flush()
{
    wxLogNull quiet;
    MakeFolders(ParentFolder(m_path));
    // Write beside the file and rename, so a failed write never leaves half a file.
    std::string temporary = m_path + ".tmp";
    {
        wxFileOutputStream output(wxString::FromUTF8(temporary));
        if (!output.IsOk())
            return false;
        if (!m_config->Save(output))
            return false;
        if (!output.Close())
            return false;
    }
    ::chmod(temporary.c_str(), 0600);
    if (::rename(temporary.c_str(), m_path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

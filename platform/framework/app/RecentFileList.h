// The most-recently-used file list: newest first, at most N entries, stored
// as "File1".."FileN" in one section of the program's settings.
#pragma once

#include <string>
#include <vector>

#include <wx/filehistory.h>

class CProfileStore;

class CRecentFileList : public wxFileHistory {
public:
    CRecentFileList(std::string section, std::string entryFormat, size_t maxFiles);

    // Reads "File1".."FileN"; empty and missing values are skipped.
    void ReadList(const CProfileStore& store);
    // Rewrites the section: the entries in order, nothing else.
    void WriteList(CProfileStore& store) const;

    std::vector<std::string> GetFiles() const;
    // Takes `path` off the list (an entry that failed to open).
    void Remove(const std::string& path);
    std::string EntryName(size_t index) const;  // "File1" for index 0

    const std::string& GetSection() const { return m_section; }

private:
    std::string m_section;
    std::string m_entryFormat;
};

namespace platform::app {

// The names the list shows for `paths`: the file name, with as many of the
// folders above it as tell it apart from the other entries (".../a/x.cpp"
// beside ".../b/x.cpp"); the whole path when only that does.
std::vector<std::string> RecentFileDisplayNames(const std::vector<std::string>& paths);

}  // namespace platform::app

/*
 * Keeps the recent-file list in wxFileHistory, loads it from and saves it to one section of a
 * CProfileStore under names built from m_entryFormat, and gives the display names that tell paths
 * with the same file name apart.
 */
#include "platform/framework/app/RecentFileList.h"

#include <cstdio>

#include "platform/framework/app/ProfileStore.h"
#include "platform/framework/core/ExactText.h"

CRecentFileList::CRecentFileList(std::string section, std::string entryFormat, size_t maxFiles)
    : wxFileHistory(maxFiles), m_section(std::move(section)), m_entryFormat(std::move(entryFormat))
{
}

std::string CRecentFileList::EntryName(size_t index) const
{
    char name[64];
    // m_entryFormat must take one int, numbered from 1: "File%d" with index 0 gives "File1". Names
    // past 63 bytes are cut off.
    std::snprintf(name, sizeof name, m_entryFormat.c_str(), static_cast<int>(index + 1));
    return name;
}

void CRecentFileList::ReadList(const CProfileStore& store)
{
    // Oldest first, so that the newest ends at the top.
    std::vector<std::string> files;
    // Looks at GetMaxFiles entry names; gaps such as a missing File2 are skipped, not kept as
    // holes.
    for (size_t i = 0; i < static_cast<size_t>(GetMaxFiles()); ++i) {
        std::string file = store.GetString(m_section, EntryName(i));
        if (!file.empty())
            files.push_back(file);
    }
    // AddFileToHistory puts each file at the top, so adding the last one first leaves File1 at
    // index 0.
    for (auto it = files.rbegin(); it != files.rend(); ++it)
        AddFileToHistory(platform::core::TextFromBytes(*it));
}

void CRecentFileList::WriteList(CProfileStore& store) const
{
    // In one change of the file: a reader (or a crash) never meets half a list.
    CProfileStore::Entries entries;
    for (size_t i = 0; i < GetCount(); ++i)
        entries.emplace_back(EntryName(i), platform::core::BytesFromText(GetHistoryFile(i)));
    // Entries beyond the current count disappear, since the whole section is replaced.
    store.ReplaceSection(m_section, entries);
}

std::vector<std::string> CRecentFileList::GetFiles() const
{
    std::vector<std::string> files;
    for (size_t i = 0; i < GetCount(); ++i)
        files.push_back(platform::core::BytesFromText(GetHistoryFile(i)));
    return files;
}

void CRecentFileList::Remove(const std::string& path)
{
    for (size_t i = 0; i < GetCount(); ++i)
        if (GetHistoryFile(i).utf8_string() == path) {
            RemoveFileFromHistory(i);
            return;
        }
}

namespace platform::app {

namespace {

// The last `count` parts of path (file name first counted), and whether
// that is the whole path.
std::string LastParts(const std::string& path, size_t count, bool& whole)
{
    // Trace "/a/b/x.cpp": count 1 gives "x.cpp", count 2 gives "b/x.cpp", count 3 reaches the
    // leading slash with whole true, and count 4 returns the path itself.
    size_t start = path.size();
    for (size_t taken = 0; taken < count; ++taken) {
        const size_t slash = start == 0 ? std::string::npos : path.rfind('/', start - 1);
        if (slash == std::string::npos) {
            whole = true;
            return path;
        }
        start = slash;
    }
    whole = start == 0;
    return path.substr(start + 1);
}

}  // namespace

std::vector<std::string> RecentFileDisplayNames(const std::vector<std::string>& paths)
{
    std::vector<std::string> names;
    for (const std::string& path : paths) {
        // Takes one more folder at a time until no other path ends the same way or the whole path
        // is reached.
        for (size_t count = 1;; ++count) {
            bool whole = false;
            const std::string tail = LastParts(path, count, whole);
            bool clash = false;
            for (const std::string& other : paths) {
                bool otherWhole = false;
                // Compares by address to skip only the path itself, so two equal paths always
                // clash and both show as whole paths.
                clash = clash || (&other != &path && LastParts(other, count, otherWhole) == tail);
            }
            if (!clash || whole) {
                // Example "/p/a/x.cpp" and "/p/b/x.cpp" clash at count 1 and differ at count 2,
                // giving ".../a/x.cpp" and ".../b/x.cpp". A name that is unique at count 1 shows
                // bare.
                names.push_back(whole || count == 1 ? (whole ? path : tail) : ".../" + tail);
                break;
            }
        }
    }
    return names;
}

}  // namespace platform::app

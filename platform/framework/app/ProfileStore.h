// Settings of one program in an INI-style file (the stand-in for the
// registry key of the current user). Sections are groups, values keep their
// names. Like a registry write, every write changes only its own value in the
// file as it is on disk now: under an advisory lock (flock on "<file>.lock")
// the file is read again, the one entry changed and a new file renamed over
// it, so two processes sharing the settings never lose each other's values.
// Reads follow what another process stored.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

class wxFileConfig;

class CProfileStore {
public:
    // Opens (or prepares) the file at `path`; nothing is created until the
    // first write. A file that exists but cannot be read is never
    // overwritten: the store then serves defaults and refuses writes.
    explicit CProfileStore(std::string path);
    ~CProfileStore();

    CProfileStore(const CProfileStore&) = delete;
    CProfileStore& operator=(const CProfileStore&) = delete;

    const std::string& GetPath() const { return m_path; }
    bool IsWritable() const { return !m_protectedFromWrites; }

    // A missing value, or one that is not a whole number, gives `defaultValue`.
    int GetInt(const std::string& section, const std::string& entry, int defaultValue) const;
    bool WriteInt(const std::string& section, const std::string& entry, int value);

    std::string GetString(const std::string& section, const std::string& entry,
                          const std::string& defaultValue = {}) const;
    bool WriteString(const std::string& section, const std::string& entry, const std::string& value);

    bool HasEntry(const std::string& section, const std::string& entry) const;
    bool DeleteEntry(const std::string& section, const std::string& entry);
    bool DeleteSection(const std::string& section);
    std::vector<std::string> GetEntryNames(const std::string& section) const;

    // Re-reads the file now (reads also do so whenever it changed on disk).
    void Reload();

private:
    // What identifies one version of the file on disk.
    struct FileVersion {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long long modifiedNs = 0;
        bool operator==(const FileVersion&) const = default;
    };
    static FileVersion VersionOnDisk(const std::string& path);

    // Reads the file again when another writer replaced it.
    void Refresh() const;
    void ReadFile() const;
    // Changes the file under the lock: re-read, `change`, write and rename.
    bool Change(const std::function<bool(wxFileConfig&)>& change);
    bool WriteReplacement(wxFileConfig& config);
    static std::string Key(const std::string& section, const std::string& entry);

    std::string m_path;
    mutable std::unique_ptr<wxFileConfig> m_config;
    mutable FileVersion m_version;
    mutable bool m_protectedFromWrites = false;
};

namespace platform::app {

// Folder of the per-user settings: $XDG_CONFIG_HOME when it is an absolute
// path, otherwise $HOME/.config.
std::string UserConfigFolder();

}  // namespace platform::app

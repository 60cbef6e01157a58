// Settings of one program in an INI-style file (the stand-in for the
// registry key of the current user). Sections are groups, values keep their
// names. Like a registry write, every write changes only its own value in the
// file as it is on disk now: under an advisory lock (flock on "<file>.lock")
// the file is read again, the one entry changed and a new file renamed over
// it, so two processes sharing the settings never lose each other's values.
// Reads take no lock (the file only ever changes by rename) and follow what
// another process stored. A write waits for the lock a few seconds at most:
// when another program keeps it longer, the change is kept and stored with
// the next write that gets the lock, and standard error says so once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>
#include <utility>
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
    // The section holds exactly these entries afterwards, in one change of the file.
    using Entries = std::vector<std::pair<std::string, std::string>>;
    bool ReplaceSection(const std::string& section, const Entries& entries);
    std::vector<std::string> GetEntryNames(const std::string& section) const;

    // Re-reads the file now (reads also do so whenever it changed on disk).
    void Reload();

    // While one lives, writes are collected and then stored in one change of
    // the file, so that no reader ever sees only some of them.
    class CBatch {
    public:
        explicit CBatch(CProfileStore& store);
        ~CBatch();
        CBatch(const CBatch&) = delete;
        CBatch& operator=(const CBatch&) = delete;
        // Stores the writes so far; false when they could not be stored now.
        bool Commit();

    private:
        CProfileStore& m_store;
        bool m_committed = false;
    };

    // Stores changes still waiting for the lock, waiting for it again.
    bool StoreWaitingChanges();
    bool HasWaitingChanges() const { return !m_waiting.empty(); }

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
    // Reads the file, with the changes that are not stored yet on top.
    void ReadFile() const;
    using ChangeFunction = std::function<void(wxFileConfig&)>;
    // Keeps `change` and stores it (with those waiting) unless a batch collects it.
    bool Change(ChangeFunction change);
    // Under the lock: re-read, the waiting changes, write and rename.
    bool Store(bool waitForLock);
    bool WriteReplacement(wxFileConfig& config);
    static std::string Key(const std::string& section, const std::string& entry);

    std::string m_path;
    mutable std::unique_ptr<wxFileConfig> m_config;
    mutable FileVersion m_version;
    mutable bool m_protectedFromWrites = false;
    std::vector<ChangeFunction> m_waiting;  // changes not stored yet, in order
    int m_batches = 0;
    bool m_lockRefused = false;  // the last write could not get the lock
};

namespace platform::app {

// Folder of the per-user settings: $XDG_CONFIG_HOME when it is an absolute
// path, otherwise <home>/.config; empty when the user has no home folder.
std::string UserConfigFolder();

}  // namespace platform::app

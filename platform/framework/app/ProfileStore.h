// Settings of one program in an INI-style file (the stand-in for the
// registry key of the current user). Sections are groups, values keep their
// names. Every write is stored at once, like a registry write.
#pragma once

#include <memory>
#include <string>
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

    // Re-reads the file (the tests change it behind the store's back).
    void Reload();

private:
    bool Flush();
    static std::string Key(const std::string& section, const std::string& entry);

    std::string m_path;
    std::unique_ptr<wxFileConfig> m_config;
    bool m_protectedFromWrites = false;
};

// Folder of the per-user settings: $XDG_CONFIG_HOME when it is an absolute
// path, otherwise $HOME/.config.
std::string UserConfigFolder();

#include "platform/framework/app/ProfileStore.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/framework/core/ExactText.h"
#include "platform/os/Environment.h"

#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/wfstream.h>

#include <fstream>
#include <sstream>

namespace {

// mkdir -p with mode 0700, as settings are private to the user.
void MakeFolders(const std::string& folder)
{
    // Example "/a/b": mkdir runs on "/a/" and then "/a/b". Failures such as an existing folder are
    // ignored; a folder that truly cannot be made shows up later as a failed write.
    std::string partial;
    for (size_t i = 0; i < folder.size(); ++i) {
        partial += folder[i];
        if ((folder[i] == '/' && i > 0) || i + 1 == folder.size())
            ::mkdir(partial.c_str(), 0700);
    }
}

std::string ParentFolder(const std::string& path)
{
    // A path without '/' gives an empty folder, for which MakeFolders does nothing.
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string Trimmed(const std::string& text)
{
    size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string::npos)
        return {};
    size_t end = text.find_last_not_of(" \t\r");
    // Example "  x=1 \r" gives "x=1".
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
        // The kept line is the trimmed one, so indentation is lost. A line is kept only if its
        // bytes come back unchanged through UTF-8 decoding.
        if (keep && wxString::FromUTF8(trimmed).utf8_string() == trimmed)
            kept += trimmed + "\n";
    }
    return kept;
}

wxFileConfig* EmptyConfig()
{
    // Starts a config with no entries; it is only ever saved through WriteReplacement.
    return new wxFileConfig(wxEmptyString, wxEmptyString, wxEmptyString, wxEmptyString, 0);
}

// How long a write waits for another program to let go of the lock.
constexpr std::chrono::milliseconds kLockWait{3000};

// An exclusive advisory lock on "<file>.lock" for the life of the object,
// waited for `wait` at most.
class CSettingsLock {
public:
    CSettingsLock(const std::string& settingsPath, std::chrono::milliseconds wait)
    {
        // O_CLOEXEC keeps the descriptor out of launched programs, which would otherwise share the
        // lock and keep it after this object closes it.
        m_fd = ::open((settingsPath + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0)
            return;
        const auto deadline = std::chrono::steady_clock::now() + wait;
        // Polls without blocking every 10 ms until the deadline. With a wait of 0 the deadline has
        // already passed, so there is exactly one try.
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            // EINTR and a busy lock are retried; any other error gives up at once.
            if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) {
                ::close(m_fd);
                m_fd = -1;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~CSettingsLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);  // closing lets go of the lock
    }
    CSettingsLock(const CSettingsLock&) = delete;
    CSettingsLock& operator=(const CSettingsLock&) = delete;
    bool IsHeld() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

}  // namespace

namespace platform::app {

std::string UserConfigFolder()
{
    return platform::os::UserConfigHome();
}

}  // namespace platform::app

CProfileStore::CProfileStore(std::string path) : m_path(std::move(path))
{
    Reload();
}

CProfileStore::~CProfileStore() = default;

// When stat fails the result has exists false, so a missing file compares equal to another missing
// file.
CProfileStore::FileVersion CProfileStore::VersionOnDisk(const std::string& path)
{
    struct stat st {};
    FileVersion version;
    if (::stat(path.c_str(), &st) != 0)
        return version;
    version.exists = true;
    version.device = st.st_dev;
    version.inode = st.st_ino;
    version.size = st.st_size;
    // Nanoseconds tell apart two writes in the same second. The inode changes with every rename,
    // which the comparison also catches.
    version.modifiedNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return version;
}

void CProfileStore::Reload()
{
    ReadFile();
}

void CProfileStore::Refresh() const
{
    // Refresh is const; ReadFile changes only the mutable members.
    if (!(VersionOnDisk(m_path) == m_version))
        ReadFile();
}

void CProfileStore::ReadFile() const
{
    wxLogNull quiet;  // a malformed file is read as far as it goes, silently
    m_version = VersionOnDisk(m_path);
    // A file that exists but cannot be read is protected: writing it would throw away settings
    // this store never saw.
    m_protectedFromWrites = m_version.exists && ::access(m_path.c_str(), R_OK) != 0;
    if (m_protectedFromWrites || !m_version.exists) {
        // Queued changes are replayed only for a missing file, so reads still see writes not yet
        // stored. For a protected file they are not applied.
        m_config.reset(EmptyConfig());
        if (!m_protectedFromWrites)
            for (const auto& change : m_waiting)
                change(*m_config);
        return;
    }
    std::ifstream file(m_path, std::ios::binary);
    std::stringstream content;
    if (file)
        content << file.rdbuf();
    // A read that fails partway is treated like an unreadable file, so a half-read file is never
    // written back.
    if (!file || file.bad()) {
        m_protectedFromWrites = true;
        m_config.reset(EmptyConfig());
        return;
    }
    wxStringInputStream input(wxString::FromUTF8(WellFormedLines(content.str())));
    m_config = std::make_unique<wxFileConfig>(input);
    // The queued changes are replayed in the order they were made, so a later write to the same
    // key wins.
    for (const auto& change : m_waiting)
        change(*m_config);
}

std::string CProfileStore::Key(const std::string& section, const std::string& entry)
{
    // Example section "Recent", entry "File1" gives the key "/Recent/File1".
    return "/" + section + "/" + entry;
}

int CProfileStore::GetInt(const std::string& section, const std::string& entry, int defaultValue) const
{
    Refresh();
    wxString text;
    if (!m_config->Read(wxString::FromUTF8(Key(section, entry)), &text))
        return defaultValue;
    // Surrounding whitespace is allowed. "12abc" fails ToLong, and "3000000000" is outside int
    // range, so both give the default.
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
    Refresh();
    wxString text;
    if (!m_config->Read(wxString::FromUTF8(Key(section, entry)), &text))
        return defaultValue;
    return platform::core::BytesFromText(text);
}

bool CProfileStore::WriteString(const std::string& section, const std::string& entry, const std::string& value)
{
    const wxString key = wxString::FromUTF8(Key(section, entry));
    // Bytes that are no UTF-8 (file names) are kept as what stands for them.
    const wxString text = platform::core::TextFromBytes(value);
    // The lambda holds its own key and text, so the same change can be replayed after each reread.
    return Change([key, text](wxFileConfig& config) { config.Write(key, text); });
}

bool CProfileStore::HasEntry(const std::string& section, const std::string& entry) const
{
    Refresh();
    return m_config->HasEntry(wxString::FromUTF8(Key(section, entry)));
}

bool CProfileStore::DeleteEntry(const std::string& section, const std::string& entry)
{
    const wxString key = wxString::FromUTF8(Key(section, entry));
    // The false keeps the group even when this was its last entry.
    return Change([key](wxFileConfig& config) { config.DeleteEntry(key, false); });
}

bool CProfileStore::DeleteSection(const std::string& section)
{
    const wxString group = wxString::FromUTF8("/" + section);
    return Change([group](wxFileConfig& config) { config.DeleteGroup(group); });
}

bool CProfileStore::ReplaceSection(const std::string& section, const Entries& entries)
{
    const wxString group = wxString::FromUTF8("/" + section);
    std::vector<std::pair<wxString, wxString>> values;
    for (const auto& [entry, value] : entries)
        values.emplace_back(wxString::FromUTF8(Key(section, entry)), platform::core::TextFromBytes(value));
    // Delete and writes sit in one queued change, so a replay under the lock always leaves exactly
    // these entries.
    return Change([group, values](wxFileConfig& config) {
        config.DeleteGroup(group);
        for (const auto& [key, text] : values)
            config.Write(key, text);
    });
}

std::vector<std::string> CProfileStore::GetEntryNames(const std::string& section) const
{
    Refresh();
    std::vector<std::string> names;
    // The config's current path is changed to list one group, then restored.
    wxString old = m_config->GetPath();
    m_config->SetPath(wxString::FromUTF8("/" + section));
    wxString name;
    long cookie = 0;
    // Lists only the section's entries, not its subgroups.
    for (bool more = m_config->GetFirstEntry(name, cookie); more; more = m_config->GetNextEntry(name, cookie))
        names.push_back(name.utf8_string());
    m_config->SetPath(old);
    return names;
}

bool CProfileStore::Change(ChangeFunction change)
{
    Refresh();
    // On a protected file nothing is applied or queued.
    if (m_protectedFromWrites)
        return false;
    // Reads see the change at once, stored or not.
    change(*m_config);
    // The change stays queued until a store succeeds, so a failed or postponed store keeps it.
    m_waiting.push_back(std::move(change));
    // Inside a batch the change waits on disk for the outermost Commit.
    if (m_batches > 0)
        return true;
    // After a refused lock the window must not wait again at every write:
    // later writes only try, until one gets it.
    return Store(!m_lockRefused);
}

bool CProfileStore::Store(bool waitForLock)
{
    // With nothing queued, no lock is taken and the file is left untouched.
    if (m_waiting.empty())
        return true;
    // The queue is kept, so reads in this run still see the values.
    if (m_path.empty())
        return false;  // no folder to keep settings in: they last for this run
    MakeFolders(ParentFolder(m_path));
    CSettingsLock lock(m_path, waitForLock ? kLockWait : std::chrono::milliseconds(0));
    if (!lock.IsHeld()) {
        // The message is printed only at the first refusal in a run of them.
        if (!m_lockRefused)
            std::fprintf(stderr,
                         "Settings not stored yet: another program holds %s.lock; they are kept and stored with the "
                         "next change\n",
                         m_path.c_str());
        m_lockRefused = true;
        return false;
    }
    m_lockRefused = false;
    // What another process stored since our last look is the base of the changes.
    ReadFile();
    if (m_protectedFromWrites) {
        // The file became unreadable while the lock was held: the queued changes are dropped,
        // since they can never be stored.
        m_waiting.clear();
        return false;
    }
    // On a failed write the queue stays for the next store.
    if (!WriteReplacement(*m_config))
        return false;
    m_waiting.clear();
    return true;
}

bool CProfileStore::StoreWaitingChanges()
{
    return Store(true);
}

CProfileStore::CBatch::CBatch(CProfileStore& store) : m_store(store)
{
    // Batches nest: only the count is kept, and storing waits until it returns to zero.
    ++m_store.m_batches;
}

CProfileStore::CBatch::~CBatch()
{
    if (!m_committed)
        Commit();
}

bool CProfileStore::CBatch::Commit()
{
    // The count is lowered only once per batch, so a Commit followed by the destructor or a second
    // Commit does not lower it twice.
    if (!m_committed) {
        m_committed = true;
        --m_store.m_batches;
    }
    // A nested batch returns true without storing; the outermost one stores, waiting for the lock
    // only if the last attempt did not find it refused.
    return m_store.m_batches > 0 || m_store.Store(!m_store.m_lockRefused);
}

bool CProfileStore::WriteReplacement(wxFileConfig& config)
{
    wxLogNull quiet;
    // Write beside the file and rename, so a failed write never leaves half a
    // file and a reader sees either the old file or the new one.
    const std::string temporary = m_path + ".tmp";
    {
        wxFileOutputStream output(wxString::FromUTF8(temporary));
        if (!output.IsOk())
            return false;
        // Close is checked as well, since a failed flush would otherwise go unnoticed.
        if (!config.Save(output) || !output.Close()) {
            ::unlink(temporary.c_str());
            return false;
        }
    }
    ::chmod(temporary.c_str(), 0600);
    if (::rename(temporary.c_str(), m_path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // Records the version just written, so the next Refresh does not reread this store's own file.
    m_version = VersionOnDisk(m_path);
    return true;
}

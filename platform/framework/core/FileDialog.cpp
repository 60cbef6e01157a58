#include "platform/framework/core/FileDialog.h"

#include <fnmatch.h>

#include <memory>
#include <vector>

#include <wx/tokenzr.h>

#include "platform/framework/core/ExactText.h"
#include "platform/os/LibrarySymbols.h"

namespace platform::core {

namespace {

// What GTK gives a filter's own rule about a file (GtkFileFilterInfo).
struct FilterInfo {
    int contains;
    const char* filename;
    const char* uri;
    const char* displayName;
    const char* mimeType;
};
constexpr int kFilterFilename = 1 << 0;

using FilterRule = int (*)(const FilterInfo*, void*);

// The few GTK functions the dialog needs beyond the toolkit's, found in the
// running program (the toolkit links GTK; its development headers are not needed).
struct Gtk {
    using Object = void*;
    int (*setCurrentFolder)(Object, const char*) = nullptr;
    char* (*getFilename)(Object) = nullptr;
    int (*setFilename)(Object, const char*) = nullptr;
    Object (*listFilters)(Object) = nullptr;
    void (*addCustomRule)(Object, int, FilterRule, void*, void (*)(void*)) = nullptr;
    void (*listFree)(Object) = nullptr;
    void (*free)(Object) = nullptr;
};

// A GSList's node.
struct ListNode {
    void* data;
    ListNode* next;
};

const Gtk* LoadGtk()
{
    static const Gtk* const loaded = []() -> const Gtk* {
        static Gtk g;
        const bool complete = os::BindLoadedSymbol("gtk_file_chooser_set_current_folder", g.setCurrentFolder) &&
                              os::BindLoadedSymbol("gtk_file_chooser_get_filename", g.getFilename) &&
                              os::BindLoadedSymbol("gtk_file_chooser_set_filename", g.setFilename) &&
                              os::BindLoadedSymbol("gtk_file_chooser_list_filters", g.listFilters) &&
                              os::BindLoadedSymbol("gtk_file_filter_add_custom", g.addCustomRule) &&
                              os::BindLoadedSymbol("g_slist_free", g.listFree) &&
                              os::BindLoadedSymbol("g_free", g.free);
        return complete ? &g : nullptr;
    }();
    return loaded;
}

bool IsUtf8(const std::string& bytes)
{
    return bytes.empty() || !wxString::FromUTF8(bytes.data(), bytes.size()).empty();
}

// GTK matches a filter's patterns against a file's display name, which for a
// name that is no UTF-8 carries replacement characters and a note: such a
// file matches none. This rule matches the name's own bytes.
int MatchesNameBytes(const FilterInfo* info, void* data)
{
    if (!info || !(info->contains & kFilterFilename) || !info->filename)
        return 0;
    const std::string path = info->filename;
    const std::string name = path.substr(path.find_last_of('/') + 1);
    if (IsUtf8(name))
        return 0;  // the toolkit's own patterns decide
    for (const std::string& pattern : *static_cast<const std::vector<std::string>*>(data))
        if (::fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0)
            return 1;
    return 0;
}

void DeletePatterns(void* data)
{
    delete static_cast<std::vector<std::string>*>(data);
}

// Gives every filter of the chooser the rule above, with the patterns of its
// part of the wildcard ("Name|*.a;*.b|...").
void MatchNameBytes(const Gtk& gtk, void* chooser, const wxString& wildcard)
{
    wxArrayString descriptions;
    wxArrayString patterns;
    const int count = wxParseCommonDialogsFilter(wildcard, descriptions, patterns);
    void* list = gtk.listFilters(chooser);
    int index = 0;
    for (auto* node = static_cast<ListNode*>(list); node && index < count; node = node->next, ++index) {
        auto own = std::make_unique<std::vector<std::string>>();
        for (const wxString& pattern : wxStringTokenize(patterns[index], ";"))
            own->push_back(BytesFromText(pattern.Strip(wxString::both)));
        gtk.addCustomRule(node->data, kFilterFilename, MatchesNameBytes, own.release(), DeletePatterns);
    }
    gtk.listFree(list);
}

}  // namespace

CFileDialog::CFileDialog(wxWindow* parent, const wxString& title, const std::string& folder, const std::string& name,
                         const wxString& wildcard, long style)
    : wxFileDialog(parent, title, wxEmptyString, IsUtf8(name) ? wxString::FromUTF8(name) : wxString(), wildcard, style)
{
    const Gtk* gtk = LoadGtk();
    void* chooser = GetHandle();
    if (!gtk || !chooser) {
        SetDirectory(TextFromBytes(folder));
        return;
    }
    if (!folder.empty())
        gtk->setCurrentFolder(chooser, folder.c_str());
    // A name the entry cannot show as it is: the existing file is selected.
    if (!name.empty() && !IsUtf8(name))
        gtk->setFilename(chooser, (folder.empty() ? name : folder + "/" + name).c_str());
    MatchNameBytes(*gtk, chooser, wildcard);
}

std::string CFileDialog::GetPathBytes() const
{
    const Gtk* gtk = LoadGtk();
    void* chooser = GetHandle();
    if (!gtk || !chooser)
        return BytesFromText(GetPath());
    char* chosen = gtk->getFilename(chooser);
    if (!chosen)
        return {};
    std::string path = chosen;
    gtk->free(chosen);
    return path;
}

}  // namespace platform::core

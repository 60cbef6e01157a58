/*
 * Reads and drives the GTK file chooser behind a wxFileDialog by looking up GTK and GLib functions
 * at run time with dlsym, each kept in a function-local static; a missing one fails the test.
 * FindShown walks the widget tree to the visible tree view, which the row count and double-click
 * use. AnswerFileDialog pairs a FileDialogCatcher, which records the dialog as it goes modal, with
 * a 100 ms timer that waits for the dialog to show, reads it and calls the answer.
 */
#include "tests/editor/support/FileChooser.h"

#include <dlfcn.h>

#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

namespace editor::test {

ChooserView ReadChooser(wxFileDialog& dialog)
{
    // GTK is loaded with wx.
    using TitleFunction = const char* (*)(void*);
    using FolderFunction = char* (*)(void*);
    using FilterFunction = void* (*)(void*);
    using FreeFunction = void (*)(void*);
    // Each lookup runs once per process; the statics keep the first result, so a null here stays
    // null for every later call.
    static auto title = reinterpret_cast<TitleFunction>(::dlsym(RTLD_DEFAULT, "gtk_window_get_title"));
    static auto folder = reinterpret_cast<FolderFunction>(::dlsym(RTLD_DEFAULT, "gtk_file_chooser_get_current_folder"));
    static auto filter = reinterpret_cast<FilterFunction>(::dlsym(RTLD_DEFAULT, "gtk_file_chooser_get_filter"));
    static auto filterName = reinterpret_cast<TitleFunction>(::dlsym(RTLD_DEFAULT, "gtk_file_filter_get_name"));
    static auto release = reinterpret_cast<FreeFunction>(::dlsym(RTLD_DEFAULT, "g_free"));
    ChooserView view;
    void* widget = dialog.GetHandle();
    if (!widget || !title || !folder || !filter || !filterName || !release) {
        ADD_FAILURE() << "the file chooser cannot be read";
        return view;
    }
    if (const char* text = title(widget))
        view.title = text;
    // The folder text is newly allocated by GTK, so it is freed with g_free after copying; the
    // title and filter name are borrowed and only copied.
    if (char* text = folder(widget)) {
        view.folder = text;
        release(text);
    }
    if (void* current = filter(widget))
        if (const char* text = filterName(current))
            view.filter = text;
    return view;
}

namespace {

// The first shown widget of GTK's class `className` in `widget`'s tree.
void* FindShown(void* widget, const char* className)
{
    using NameFunction = const char* (*)(void*);
    using ChildrenFunction = void* (*)(void*);
    using TestFunction = int (*)(void*);
    using IsAFunction = int (*)(void*, unsigned long);
    using TypeFunction = unsigned long (*)();
    using FreeFunction = void (*)(void*);
    // Mirrors the first two fields of a GLib list node, data and next, which is enough to walk the
    // list that gtk_container_get_children returns.
    struct ListNode {
        void* data;
        ListNode* next;
    };
    static auto name = reinterpret_cast<NameFunction>(::dlsym(RTLD_DEFAULT, "gtk_widget_get_name"));
    static auto children = reinterpret_cast<ChildrenFunction>(::dlsym(RTLD_DEFAULT, "gtk_container_get_children"));
    static auto mapped = reinterpret_cast<TestFunction>(::dlsym(RTLD_DEFAULT, "gtk_widget_get_mapped"));
    static auto isA = reinterpret_cast<IsAFunction>(::dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
    static auto containerType = reinterpret_cast<TypeFunction>(::dlsym(RTLD_DEFAULT, "gtk_container_get_type"));
    static auto release = reinterpret_cast<FreeFunction>(::dlsym(RTLD_DEFAULT, "g_list_free"));
    if (!name || !children || !mapped || !isA || !containerType || !release || !widget)
        return nullptr;
    // GTK's widget name defaults to the class name, for example GtkTreeView; a matching widget
    // that is not mapped falls through, and its children are searched.
    if (mapped(widget) && std::string(name(widget)) == className)
        return widget;
    if (!isA(widget, containerType()))
        return nullptr;
    // Depth-first: the loop stops at the first child subtree that gives a match, and only the
    // list, not the widgets, is freed.
    void* found = nullptr;
    void* list = children(widget);
    for (auto* node = static_cast<ListNode*>(list); node && !found; node = node->next)
        found = FindShown(node->data, className);
    release(list);
    return found;
}

}  // namespace

int ChooserFileCount(wxFileDialog& dialog)
{
    using ModelFunction = void* (*)(void*);
    using CountFunction = int (*)(void*, void*);
    static auto model = reinterpret_cast<ModelFunction>(::dlsym(RTLD_DEFAULT, "gtk_tree_view_get_model"));
    static auto count = reinterpret_cast<CountFunction>(::dlsym(RTLD_DEFAULT, "gtk_tree_model_iter_n_children"));
    void* list = FindShown(dialog.GetHandle(), "GtkTreeView");
    void* rows = list && model ? model(list) : nullptr;
    if (!rows || !count) {
        ADD_FAILURE() << "the file chooser's list is not found";
        return -1;
    }
    // A null iterator asks for the number of top-level rows of the model.
    return count(rows, nullptr);
}

void DoubleClickChooserFile(wxFileDialog& dialog, int row)
{
    struct Area {
        int x, y, width, height;
    };
    using PathFunction = void* (*)(int, int);
    using AreaFunction = void (*)(void*, void*, void*, Area*);
    using ConvertFunction = void (*)(void*, int, int, int*, int*);
    using WindowFunction = void* (*)(void*);
    using OriginFunction = int (*)(void*, int*, int*);
    using FreeFunction = void (*)(void*);
    static auto path = reinterpret_cast<PathFunction>(::dlsym(RTLD_DEFAULT, "gtk_tree_path_new_from_indices"));
    static auto area = reinterpret_cast<AreaFunction>(::dlsym(RTLD_DEFAULT, "gtk_tree_view_get_background_area"));
    static auto toWidget =
        reinterpret_cast<ConvertFunction>(::dlsym(RTLD_DEFAULT, "gtk_tree_view_convert_bin_window_to_widget_coords"));
    static auto window = reinterpret_cast<WindowFunction>(::dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static auto origin = reinterpret_cast<OriginFunction>(::dlsym(RTLD_DEFAULT, "gdk_window_get_origin"));
    static auto freePath = reinterpret_cast<FreeFunction>(::dlsym(RTLD_DEFAULT, "gtk_tree_path_free"));
    void* list = FindShown(dialog.GetHandle(), "GtkTreeView");
    if (!path || !area || !toWidget || !window || !origin || !freePath || !list || !window(list)) {
        ADD_FAILURE() << "the file chooser's list is not found";
        return;
    }
    void* rowPath = path(row, -1);
    Area cell{};
    // The background area is in bin-window coordinates; it is converted to widget coordinates,
    // then to screen coordinates by adding the origin of the widget's GDK window.
    area(list, rowPath, nullptr, &cell);
    freePath(rowPath);
    int x = 0;
    int y = 0;
    // For example, a row at cell y 48 with height 24 gives a point at bin y 60, 40 pixels in from
    // the row's left edge.
    toWidget(list, cell.x + 40, cell.y + cell.height / 2, &x, &y);
    int left = 0;
    int top = 0;
    origin(window(list), &left, &top);
    wxUIActionSimulator user;
    // The server takes the events in order; the chooser handles them once the answer returns.
    user.MouseMove(left + x, top + y);
    user.MouseDblClick();
}

int FileDialogCatcher::Enter(wxDialog* dialog)
{
    if (auto* fileDialog = dynamic_cast<wxFileDialog*>(dialog)) {
        // The toolkit's dialog enters twice (its own ShowModal, then the base's).
        if (fileDialog != this->dialog)
            ++showings;
        this->dialog = fileDialog;
    }
    return wxID_NONE;  // show it
}

SeenDialog AnswerFileDialog(const std::function<void()>& command, const std::function<void(wxFileDialog&)>& answer)
{
    FileDialogCatcher catcher;
    SeenDialog seen;
    enum { Waiting, Answered } state = Waiting;
    int ticks = 0;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxFileDialog* dialog = catcher.dialog;
        ++ticks;
        if (state == Waiting) {
            // Let the chooser map, list its folder and take the keyboard first.
            if (!dialog || !dialog->IsShown() || ticks < 4) {
                if (ticks > 100) {
                    timer.Stop();
                    ADD_FAILURE() << "the file dialog did not show";
                    if (dialog)
                        dialog->EndModal(wxID_CANCEL);
                }
                return;
            }
            seen.chooser = ReadChooser(*dialog);
            seen.wildcard = dialog->GetWildcard();
            state = Answered;
            // ticks restarts so that closing after the answer gets its own 50-tick limit (about 5
            // s) below.
            ticks = 0;
            answer(*dialog);
        } else if (ticks > 50) {
            timer.Stop();
            ADD_FAILURE() << "the file dialog did not take the answer";
            if (dialog)
                dialog->EndModal(wxID_CANCEL);
        }
    });
    timer.Start(100);
    // command runs the dialog's modal loop here; the timer fires inside that loop, so the answer
    // is given before command returns.
    command();
    timer.Stop();
    // showings counts distinct dialogs, so 2 means the command showed two file dialogs.
    seen.showings = catcher.showings;
    return seen;
}

void TypeLocation(const std::string& path)
{
    wxUIActionSimulator user;
    if (path.empty()) {
        user.Char(WXK_ESCAPE);
        return;
    }
    user.Char('l', wxMOD_CONTROL);  // the location box
    // Yielding lets the location box appear and take the keyboard before the path is typed, and
    // lets the typed text arrive before Enter.
    wxTheApp->Yield(true);
    user.Text(path.c_str());
    wxTheApp->Yield(true);
    user.Char(WXK_RETURN);
}

}  // namespace editor::test

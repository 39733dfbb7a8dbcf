/*
 * Looks into dialogs that GTK itself draws, by calling the toolkit through function pointers
 * looked up at run time, and acts on them with simulated mouse and keyboard input. A search starts
 * at the mapped top-level windows, picks one by its GTK type name and walks down its containers,
 * noting texts and screen rectangles. What comes back is a snapshot: rectangles and widget
 * pointers hold as long as the dialog stays up and is not laid out anew. The actor and the colour
 * chooser routine build on these searches, waiting for a dialog and then working it while its own
 * loop runs.
 */
#include "GtkDialogProbe.h"

#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>

#include <gtest/gtest.h>
#include <wx/time.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "WxTestLoop.h"

namespace kztest {

namespace {

// The few GTK and GLib calls the probe makes, found in the loaded toolkit.
struct GList {
    // The order of the fields must match GLib's own list node, because the loops below read data
    // and next straight from nodes that GTK allocated.
    void* data;
    GList* next;
    GList* prev;
};
// Filled in by GDK through a pointer, so it has to stay four ints in this order.
struct GdkRect {
    int x, y, width, height;
};
using GType = unsigned long;
using WidgetCallback = void (*)(void* widget, void* data);

template <typename F>
F Symbol(const char* name)
{
    // RTLD_DEFAULT searches the libraries already loaded into the process, so the calls reach the
    // same GTK that wxWidgets runs on. A name that is not there fails the running test and yields
    // a null pointer.
    void* f = dlsym(RTLD_DEFAULT, name);
    EXPECT_NE(f, nullptr) << name;
    return reinterpret_cast<F>(f);
}

// Each member looks up its own function when the struct is constructed. The signatures are written
// by hand and the cast hides any mismatch, so they must agree with the C declarations.
struct Gtk {
    GList* (*listToplevels)() = Symbol<GList* (*)()>("gtk_window_list_toplevels");
    void (*freeList)(GList*) = Symbol<void (*)(GList*)>("g_list_free");
    int (*isMapped)(void*) = Symbol<int (*)(void*)>("gtk_widget_get_mapped");
    const char* (*typeName)(void*) = Symbol<const char* (*)(void*)>("g_type_name_from_instance");
    int (*isA)(void*, GType) = Symbol<int (*)(void*, GType)>("g_type_check_instance_is_a");
    GType (*containerType)() = Symbol<GType (*)()>("gtk_container_get_type");
    GType (*labelType)() = Symbol<GType (*)()>("gtk_label_get_type");
    void (*forall)(void*, WidgetCallback, void*) =
        Symbol<void (*)(void*, WidgetCallback, void*)>("gtk_container_forall");
    const char* (*labelText)(void*) = Symbol<const char* (*)(void*)>("gtk_label_get_text");
    const char* (*windowTitle)(void*) = Symbol<const char* (*)(void*)>("gtk_window_get_title");
    void* (*gdkWindow)(void*) = Symbol<void* (*)(void*)>("gtk_widget_get_window");
    void (*frameExtents)(void*, GdkRect*) = Symbol<void (*)(void*, GdkRect*)>("gdk_window_get_frame_extents");
    GType (*typeFromName)(const char*) = Symbol<GType (*)(const char*)>("g_type_from_name");
    GType (*entryType)() = Symbol<GType (*)()>("gtk_entry_get_type");
    const char* (*entryText)(void*) = Symbol<const char* (*)(void*)>("gtk_entry_get_text");
    void* (*toplevel)(void*) = Symbol<void* (*)(void*)>("gtk_widget_get_toplevel");
    int (*translate)(void*, void*, int, int, int*, int*) =
        Symbol<int (*)(void*, void*, int, int, int*, int*)>("gtk_widget_translate_coordinates");
    int (*origin)(void*, int*, int*) = Symbol<int (*)(void*, int*, int*)>("gdk_window_get_origin");
    int (*width)(void*) = Symbol<int (*)(void*)>("gtk_widget_get_allocated_width");
    int (*height)(void*) = Symbol<int (*)(void*)>("gtk_widget_get_allocated_height");
    GType (*comboType)() = Symbol<GType (*)()>("gtk_combo_box_get_type");
    void* (*comboModel)(void*) = Symbol<void* (*)(void*)>("gtk_combo_box_get_model");
    void (*comboSetActiveIter)(void*, void*) = Symbol<void (*)(void*, void*)>("gtk_combo_box_set_active_iter");
    GType (*columnType)(void*, int) = Symbol<GType (*)(void*, int)>("gtk_tree_model_get_column_type");
    int (*iterFirst)(void*, void*) = Symbol<int (*)(void*, void*)>("gtk_tree_model_get_iter_first");
    int (*iterNext)(void*, void*) = Symbol<int (*)(void*, void*)>("gtk_tree_model_iter_next");
    void (*modelGet)(void*, void*, ...) = Symbol<void (*)(void*, void*, ...)>("gtk_tree_model_get");
    GType (*pageSetupType)() = Symbol<GType (*)()>("gtk_page_setup_get_type");
    void* (*pageSetupPaper)(void*) = Symbol<void* (*)(void*)>("gtk_page_setup_get_paper_size");
    const char* (*paperName)(void*) = Symbol<const char* (*)(void*)>("gtk_paper_size_get_name");
    void (*unref)(void*) = Symbol<void (*)(void*)>("g_object_unref");
};

const Gtk& G()
{
    // Built on the first call and not at program start, so the lookups run when a probe first
    // needs them, and once per process.
    static const Gtk gtk;
    return gtk;
}

// What CollectTexts needs besides the widget, passed through GTK's untyped data pointer: where to
// write, and how to turn widget positions into screen positions.
struct Walk {
    GtkDialogSeen* seen;
    void* top;
    wxPoint origin;  // of the top-level window on the screen
};

wxRect ScreenRect(const Walk& walk, void* widget)
{
    const Gtk& g = G();
    int x = 0, y = 0;
    // Gives the widget's corner relative to the top-level window. With the window's origin at
    // (200, 100) and the corner at (30, 40), the result starts at (230, 140).
    g.translate(widget, walk.top, 0, 0, &x, &y);
    return wxRect(walk.origin.x + x, walk.origin.y + y, g.width(widget), g.height(widget));
}

// Calls itself for the children of a container through gtk_container_forall, which also visits
// internal children. Labels are taken whether or not they are mapped; empty ones are skipped.
void CollectTexts(void* widget, void* data)
{
    const Gtk& g = G();
    auto& walk = *static_cast<Walk*>(data);
    if (g.isA(widget, g.labelType())) {
        if (const char* text = g.labelText(widget); text && *text) {
            walk.seen->texts.push_back(text);
            walk.seen->labelRects.emplace_back(text, ScreenRect(walk, widget));
        }
    } else if (std::string(g.typeName(widget)) == "GtkEntry") {
        walk.seen->entries.push_back(ScreenRect(walk, widget));
    } else if (g.isA(widget, g.containerType())) {
        g.forall(widget, CollectTexts, data);
    }
}

// The texts of the labels inside the widget, joined by spaces.
std::string LabelsIn(void* widget)
{
    GtkDialogSeen seen;
    // The origin stays (0, 0) because the rectangles gathered here are thrown away; the top-level
    // window is still needed for the translation.
    Walk walk{&seen, G().toplevel(widget), wxPoint()};
    CollectTexts(widget, &walk);
    std::string joined;
    for (const std::string& t : seen.texts)
        joined += (joined.empty() ? "" : " ") + t;
    return joined;
}

struct WidgetWalk {
    std::vector<GtkWidgetSeen>* seen;
};

// Adds a widget before its children, so a button comes ahead of the label inside it, and both
// carry the same text. An unmapped widget is left out together with everything below it.
void CollectWidgets(void* widget, void* data)
{
    const Gtk& g = G();
    if (!g.isMapped(widget))
        return;
    GtkWidgetSeen w;
    w.widget = widget;
    w.type = g.typeName(widget);
    if (g.isA(widget, g.entryType())) {
        const char* text = g.entryText(widget);
        w.text = text ? text : "";
    } else {
        w.text = LabelsIn(widget);
    }
    void* top = g.toplevel(widget);
    int x = 0, y = 0, ox = 0, oy = 0;
    g.translate(widget, top, 0, 0, &x, &y);
    g.origin(g.gdkWindow(top), &ox, &oy);
    w.rect = wxRect(ox + x, oy + y, g.width(widget), g.height(widget));
    static_cast<WidgetWalk*>(data)->seen->push_back(w);
    if (g.isA(widget, g.containerType()))
        g.forall(widget, CollectWidgets, data);
}

void* ShownDialog(const std::string& type)
{
    const Gtk& g = G();
    void* found = nullptr;
    GList* windows = g.listToplevels();
    for (GList* w = windows; w && !found; w = w->next)
        if (type == g.typeName(w->data) && g.isMapped(w->data))
            found = w->data;
    // Frees the list nodes alone; the windows belong to GTK, so the pointer found stays usable.
    g.freeList(windows);
    return found;
}

}  // namespace

// The dialog's own window is not in the result, which is empty when no such dialog is shown.
std::vector<GtkWidgetSeen> GtkWidgetsOf(const std::string& dialogType)
{
    std::vector<GtkWidgetSeen> seen;
    if (void* dialog = ShownDialog(dialogType)) {
        WidgetWalk walk{&seen};
        G().forall(dialog, CollectWidgets, &walk);
    }
    return seen;
}

std::optional<GtkWidgetSeen> FindGtkWidget(const std::string& dialogType, const std::string& widgetType,
                                           const std::string& text, bool suffix)
{
    const Gtk& g = G();
    // Zero when GTK has not registered a type of that name yet; then nothing can match.
    const GType type = g.typeFromName(widgetType.c_str());
    for (const GtkWidgetSeen& w : GtkWidgetsOf(dialogType)) {
        if (!type || !g.isA(w.widget, type))
            continue;
        // With suffix, "Datei öffnen" matches "öffnen". The length is compared first because the
        // unsigned subtraction would wrap for a shorter text.
        const bool shows = suffix ? w.text.size() >= text.size() &&
                                        w.text.compare(w.text.size() - text.size(), text.size(), text) == 0
                                  : w.text == text;
        if (shows)
            return w;
    }
    return std::nullopt;
}

void ClickGtkWidget(const GtkWidgetSeen& widget)
{
    wxUIActionSimulator sim;
    // Aims at the middle: a widget at (100, 50) of size 80 by 20 is clicked at (140, 60).
    sim.MouseMove(widget.rect.GetPosition() + widget.rect.GetSize() / 2);
    Settle(5000);  // the pointer is over it before the click
    sim.MouseClick();
}

// Selects the row through the combo box's model instead of clicking. False when no dialog is shown
// or no row has that paper name.
bool ChoosePaperInPageSetup(const std::string& dialogType, const std::string& paperName)
{
    const Gtk& g = G();
    for (const GtkWidgetSeen& w : GtkWidgetsOf(dialogType)) {
        if (!g.isA(w.widget, g.comboType()))
            continue;
        void* model = g.comboModel(w.widget);
        // The paper list holds a page setup per row; the printer list holds names.
        if (!model || !g.isA(model, g.typeFromName("GtkTreeModel")) ||
            g.columnType(model, 0) != g.typeFromName("GObject"))
            continue;
        // Room for a GtkTreeIter, which the caller must supply: an int and three pointers, well
        // under 64 bytes.
        alignas(16) unsigned char iter[64] = {};
        for (bool more = g.iterFirst(model, iter); more; more = g.iterNext(model, iter)) {
            void* setup = nullptr;
            // The -1 ends the variable argument list. For an object column the call hands over a
            // reference, which the unref below gives back.
            g.modelGet(model, iter, 0, &setup, -1);
            if (!setup)
                continue;
            // Compared before the unref, since the name belongs to the page setup's paper size.
            const bool match = g.isA(setup, g.pageSetupType()) && paperName == g.paperName(g.pageSetupPaper(setup));
            g.unref(setup);
            if (match) {
                g.comboSetActiveIter(w.widget, iter);
                return true;
            }
        }
    }
    return false;
}

bool GtkDialogSeen::Shows(const std::string& text) const
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// An empty rectangle means that no label has exactly this text; callers test for that with
// IsEmpty.
wxRect GtkDialogSeen::LabelRect(const std::string& text) const
{
    for (const auto& [label, rect] : labelRects)
        if (label == text)
            return rect;
    return wxRect();
}

std::optional<GtkDialogSeen> FindGtkDialog(const std::string& type)
{
    const Gtk& g = G();
    std::optional<GtkDialogSeen> found;
    GList* windows = g.listToplevels();
    for (GList* w = windows; w && !found; w = w->next) {
        if (type != g.typeName(w->data) || !g.isMapped(w->data))
            continue;
        GtkDialogSeen seen;
        seen.type = type;
        const char* title = g.windowTitle(w->data);
        seen.title = title ? title : "";
        GdkRect r{};
        // The frame extents include the window manager's decorations, while the origin fetched
        // below is that of the GDK window, which the widget positions count from.
        g.frameExtents(g.gdkWindow(w->data), &r);
        seen.rect = wxRect(r.x, r.y, r.width, r.height);
        Walk walk{&seen, w->data, wxPoint()};
        g.origin(g.gdkWindow(w->data), &walk.origin.x, &walk.origin.y);
        g.forall(w->data, CollectTexts, &walk);
        found = seen;
    }
    g.freeList(windows);
    return found;
}

namespace {

// A text the shown GTK font chooser gives through that call, which hands it over.
std::string FontChooserText(char* (*read)(void*))
{
    const Gtk& g = G();
    static const auto release = Symbol<void (*)(void*)>("g_free");
    std::string text;
    GList* windows = g.listToplevels();
    for (GList* w = windows; w && text.empty(); w = w->next) {
        if (std::string("GtkFontChooserDialog") != g.typeName(w->data) || !g.isMapped(w->data))
            continue;
        if (char* given = read(w->data)) {
            text = given;
            // The caller owns the string GTK returns, so it is released once copied.
            release(given);
        }
    }
    g.freeList(windows);
    return text;
}

}  // namespace

std::string ChosenGtkFont()
{
    static const auto font = Symbol<char* (*)(void*)>("gtk_font_chooser_get_font");
    return FontChooserText(font);
}

std::string GtkFontPreviewText()
{
    static const auto preview = Symbol<char* (*)(void*)>("gtk_font_chooser_get_preview_text");
    return FontChooserText(preview);
}

// The dialog is looked up again when the action runs, and nothing is done if it has gone by then.
// Both lambdas hold their own copy of the type, as they outlive the constructor's arguments.
GtkDialogActor::GtkDialogActor(std::string type, std::function<void(const GtkDialogSeen&)> act)
    : m_watchdog(
          type, [type] { return FindGtkDialog(type).has_value(); },
          [type, act = std::move(act)] {
              if (const std::optional<GtkDialogSeen> seen = FindGtkDialog(type))
                  act(*seen);
          },
          kWaitBoundMs, true)
{
}

void PressKeyIn(const GtkDialogSeen& dialog, int key)
{
    wxUIActionSimulator sim;
    sim.MouseMove(dialog.rect.GetPosition() + wxPoint(dialog.rect.width / 2, 10));
    sim.Char(key);
}

bool ChooseColourInGtkChooser(const std::function<void()>& open, const std::string& typed, const std::string& shot,
                              std::string* openedOn)
{
    // busy guards against re-entry: Settle handles events, so the timer can tick again inside its
    // own handler.
    bool found = false, busy = false;
    int clicks = 0;
    wxLongLong lastClick;
    wxTimer confirm;
    GtkDialogActor chooser("GtkColorSelectionDialog", [&](const GtkDialogSeen& dialog) {
        const wxRect ok = dialog.LabelRect("Auswählen");
        const wxRect name = dialog.LabelRect("Farbname:");
        // The field beside "Farbname:".
        wxRect entry;
        // Takes a field to the right of the label whose vertical centre is less than its own
        // height away. With centres at 210 and 211 and a height of 30 it matches.
        for (const wxRect& e : dialog.entries)
            if (e.x > name.x && std::abs(e.GetTop() + e.height / 2 - (name.GetTop() + name.height / 2)) < e.height)
                entry = e;
        // Escape dismisses the chooser so that open can return; found stays false, and so does the
        // result.
        if (entry.IsEmpty() || ok.IsEmpty() || name.IsEmpty()) {
            PressKeyIn(dialog, WXK_ESCAPE);
            return;
        }
        // Read before the typing below replaces the text. The entry is recognised by its
        // rectangle, which both walks compute alike.
        if (openedOn)
            for (const GtkWidgetSeen& w : GtkWidgetsOf("GtkColorSelectionDialog"))
                if (w.rect == entry)
                    *openedOn = w.text;
        // The colour's name typed into its field, which takes it when left; then
        // "Auswählen".
        found = true;
        wxUIActionSimulator sim;
        sim.MouseMove(entry.GetPosition() + wxPoint(entry.width / 2, entry.height / 2));
        sim.MouseClick();
        // Home, then Shift+End, selects the old content, so the typed name replaces it.
        sim.Char(WXK_HOME);
        sim.Char(WXK_END, wxMOD_SHIFT);
        sim.Text(typed.c_str());
        sim.Char(WXK_RETURN);
        // Once the dialog has taken the colour (everything sent to it handled),
        // "Auswählen"; clicked again when the chooser is still up after that.
        confirm.Bind(wxEVT_TIMER, [&, ok, entry, shot](wxTimerEvent&) {
            if (busy)
                return;
            busy = true;
            Settle(10000);
            busy = false;
            if (!FindGtkDialog("GtkColorSelectionDialog")) {
                confirm.Stop();
                return;
            }
            // Gives a click two seconds to close the chooser before trying again.
            if (clicks > 0 && wxGetLocalTimeMillis() - lastClick < 2000)
                return;
            if (clicks == 0 && !shot.empty())
                ScreenShot(entry.x - 300, entry.y - 300, 600, 420, shot);
            ++clicks;
            lastClick = wxGetLocalTimeMillis();
            wxUIActionSimulator click;
            click.MouseMove(ok.GetPosition() + wxPoint(ok.width / 2, ok.height / 2));
            click.MouseClick();
        });
        confirm.Start(100);
    });
    // The actor is already waiting at this point, so it can act even if open does not return until
    // the chooser closes.
    open();
    const bool closed = chooser.WaitGone();
    // Stopped before Settle handles further events, so no late tick clicks where the button used
    // to be.
    confirm.Stop();
    Settle();
    return found && closed;
}

}  // namespace kztest

#include "GtkDialogProbe.h"

#include <algorithm>
#include <dlfcn.h>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

namespace kztest {

namespace {

// The few GTK and GLib calls the probe makes, found in the loaded toolkit.
struct GList {
    void* data;
    GList* next;
    GList* prev;
};
struct GdkRect {
    int x, y, width, height;
};
using GType = unsigned long;
using WidgetCallback = void (*)(void* widget, void* data);

template <typename F>
F Symbol(const char* name)
{
    void* f = dlsym(RTLD_DEFAULT, name);
    EXPECT_NE(f, nullptr) << name;
    return reinterpret_cast<F>(f);
}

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
    int (*translate)(void*, void*, int, int, int*, int*) =
        Symbol<int (*)(void*, void*, int, int, int*, int*)>("gtk_widget_translate_coordinates");
    int (*origin)(void*, int*, int*) = Symbol<int (*)(void*, int*, int*)>("gdk_window_get_origin");
    int (*width)(void*) = Symbol<int (*)(void*)>("gtk_widget_get_allocated_width");
    int (*height)(void*) = Symbol<int (*)(void*)>("gtk_widget_get_allocated_height");
};

const Gtk& G()
{
    static const Gtk gtk;
    return gtk;
}

struct Walk {
    GtkDialogSeen* seen;
    void* top;
    wxPoint origin;  // of the top-level window on the screen
};

wxRect ScreenRect(const Walk& walk, void* widget)
{
    const Gtk& g = G();
    int x = 0, y = 0;
    g.translate(widget, walk.top, 0, 0, &x, &y);
    return wxRect(walk.origin.x + x, walk.origin.y + y, g.width(widget), g.height(widget));
}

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

}  // namespace

bool GtkDialogSeen::Shows(const std::string& text) const
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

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

GtkDialogActor::GtkDialogActor(std::string type, std::function<void(const GtkDialogSeen&)> act)
    : m_type(std::move(type)), m_act(std::move(act))
{
    m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        const std::optional<GtkDialogSeen> seen = FindGtkDialog(m_type);
        if (!seen) {
            if (m_done)
                m_timer.Stop();
            return;
        }
        if (!m_done) {
            m_done = true;
            m_act(*seen);
        } else if (++m_ticksAfter % 40 == 0) {
            ADD_FAILURE() << m_type << " stayed open";
            PressKeyIn(*seen, WXK_ESCAPE);
        }
    });
    m_timer.Start(50);
}

void PressKeyIn(const GtkDialogSeen& dialog, int key)
{
    wxUIActionSimulator sim;
    sim.MouseMove(dialog.rect.GetPosition() + wxPoint(dialog.rect.width / 2, 10));
    sim.Char(key);
}

}  // namespace kztest

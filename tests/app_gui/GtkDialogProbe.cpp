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
};

const Gtk& G()
{
    static const Gtk gtk;
    return gtk;
}

struct Walk {
    std::vector<std::string>* texts;
};

void CollectTexts(void* widget, void* data)
{
    const Gtk& g = G();
    auto* texts = static_cast<Walk*>(data)->texts;
    if (g.isA(widget, g.labelType())) {
        if (const char* text = g.labelText(widget); text && *text)
            texts->push_back(text);
    } else if (g.isA(widget, g.containerType())) {
        g.forall(widget, CollectTexts, data);
    }
}

}  // namespace

bool GtkDialogSeen::Shows(const std::string& text) const
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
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
        Walk walk{&seen.texts};
        g.forall(w->data, CollectTexts, &walk);
        found = seen;
    }
    g.freeList(windows);
    return found;
}

std::string ChosenGtkFont()
{
    const Gtk& g = G();
    static const auto font = Symbol<char* (*)(void*)>("gtk_font_chooser_get_font");
    static const auto release = Symbol<void (*)(void*)>("g_free");
    std::string name;
    GList* windows = g.listToplevels();
    for (GList* w = windows; w && name.empty(); w = w->next) {
        if (std::string("GtkFontChooserDialog") != g.typeName(w->data) || !g.isMapped(w->data))
            continue;
        if (char* chosen = font(w->data)) {
            name = chosen;
            release(chosen);
        }
    }
    g.freeList(windows);
    return name;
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

#pragma once
// The engine the host embeds: a project (entry-point arguments and the application library),
// a view that loads the application into itself and emits "first-frame" once the application
// has attached its root, and a plugin registry handing out one registrar per plugin.

#include <gtk/gtk.h>

#include "engine/messenger.h"

G_BEGIN_DECLS

G_DECLARE_FINAL_TYPE(EngineProject, engine_project, ENGINE, PROJECT, GObject)
G_DECLARE_FINAL_TYPE(EngineView, engine_view, ENGINE, VIEW, GtkBin)
G_DECLARE_FINAL_TYPE(EnginePluginRegistrar, engine_plugin_registrar, ENGINE, PLUGIN_REGISTRAR,
                     GObject)

typedef struct _EnginePluginRegistry EnginePluginRegistry;

// The project loads lib/libapp_library.so beside the running program unless told otherwise;
// an empty path loads nothing.
EngineProject* engine_project_new(void);
void engine_project_set_entrypoint_arguments(EngineProject* project, char** arguments);
void engine_project_set_library_path(EngineProject* project, const char* path);

// Starts loading the default application library on a thread of its own, so that the loading
// overlaps the toolkit's set-up; a view's load then finds it loaded (or waits for the rest).
// While it loads, other threads wait to open a module or start a thread: called once the
// toolkit is initialised, before it parses its theme. Later calls do nothing.
void engine_preload_application(void);

// The toolkit's look kept for the next start, so that its theme is parsed once, in the variant
// the member chose, instead of in the default variant first. For main, before the toolkit
// starts and before any thread: makes the kept settings file one the toolkit reads.
void engine_use_saved_toolkit_look(void);
// Keeps the dark (1) or light (0) variant for the next start; -1 keeps none (the desktop's own
// choice applies). Writes only when the kept value differs; false when it cannot be written.
gboolean engine_save_toolkit_look(int prefer_dark);

EngineView* engine_view_new(EngineProject* project);
void engine_view_set_background_color(EngineView* view, const GdkRGBA* color);
EnginePluginRegistry* engine_view_get_registry(EngineView* view);

// A new reference; the caller releases it with g_object_unref.
EnginePluginRegistrar* engine_plugin_registry_get_registrar_for_plugin(
    EnginePluginRegistry* registry, const gchar* plugin_name);

GtkWidget* engine_plugin_registrar_get_view(EnginePluginRegistrar* registrar);

G_END_DECLS

namespace engine {

Messenger& messengerOf(EnginePluginRegistrar* registrar);
Messenger& messengerOf(EngineView* view);

// A registrar outside any view, for plugins driven by tests: same messenger, no widget.
EnginePluginRegistrar* newDetachedRegistrar(Messenger& messenger, const char* pluginName);

}  // namespace engine

/*
 * Shows GTK's native file chooser and answers the request when the user closes it. handle() builds
 * the dialog, hands the reply to its "response" signal and returns at once, so the answer comes
 * later from onResponse(), which also lets the dialog go. The remaining helpers turn the JSON
 * filters into GTK ones and realize widgets that the chooser focuses too early.
 */
#include "plugins/file_selector/file_selector_plugin.h"

#include <memory>
#include <string>

#include "plugins/common/method_args.h"
#include "plugins/common/view_ref.h"
#include "plugins/file_selector/file_pattern.h"

namespace {

using engine::MethodResult;
using nlohmann::json;

constexpr char kChannel[] = "vantyr/file_selector";

// Entries of the wrong type are skipped rather than reported, so a malformed filter never keeps
// the dialog from opening.
void addFilters(GtkFileChooser* chooser, const json& args) {
  const json* filters = plugins::member(args, "filters");
  if (!filters || !filters->is_array()) return;
  for (const json& entry : *filters) {
    if (!entry.is_object()) continue;
    GtkFileFilter* filter = gtk_file_filter_new();  // floating; the chooser takes it
    if (auto name = plugins::stringArg(entry, "name"))
      gtk_file_filter_set_name(filter, name->c_str());
    bool any = false;
    if (const json* patterns = plugins::member(entry, "patterns");
        patterns && patterns->is_array()) {
      for (const json& pattern : *patterns) {
        if (!pattern.is_string()) continue;
        gtk_file_filter_add_pattern(
            filter, plugins::caseInsensitivePattern(pattern.get<std::string>()).c_str());
        any = true;
      }
    }
    if (const json* types = plugins::member(entry, "mimeTypes"); types && types->is_array()) {
      for (const json& type : *types) {
        if (!type.is_string()) continue;
        gtk_file_filter_add_mime_type(filter, type.get<std::string>().c_str());
        any = true;
      }
    }
    // A filter without a single rule would match no file and show an empty list. The chooser never
    // took this one, so its floating reference is sunk and dropped here.
    if (!any) {
      g_object_ref_sink(filter);
      g_object_unref(filter);
      continue;
    }
    gtk_file_chooser_add_filter(chooser, filter);
  }
}

// Gives up the caller's reference from a one-shot idle callback, once the running signal handler
// has returned to the main loop.
void releaseLater(gpointer object) {
  g_idle_add_full(
      G_PRIORITY_DEFAULT_IDLE,
      [](gpointer data) -> gboolean {
        g_object_unref(data);
        return G_SOURCE_REMOVE;
      },
      object, nullptr);
}

// Ctrl+L makes the toolkit's chooser build its location entry and focus it on a page not yet
// realized; the keys released in that same frame reach an unrealized widget and the toolkit
// complains. A widget the dialog focuses is realized at once.
void realizeFocused(GtkWindow* window, GtkWidget* focus, gpointer) {
  // Realizing a widget also realizes its parents, so this waits until the window itself is
  // realized.
  if (focus && gtk_widget_get_realized(GTK_WIDGET(window)) && !gtk_widget_get_realized(focus))
    gtk_widget_realize(focus);
}

// The native dialog does not expose its inner GTK window, so that is searched for among the
// toplevels by type and parent. Finding none is fine.
void realizeWhatTheChooserFocuses(GtkWindow* parent) {
  GList* windows = gtk_window_list_toplevels();
  for (GList* item = windows; item; item = item->next) {
    auto* window = GTK_WINDOW(item->data);
    if (GTK_IS_FILE_CHOOSER_DIALOG(window) && gtk_window_get_transient_for(window) == parent &&
        !g_object_get_data(G_OBJECT(window), "vantyr-realize-focus")) {
      // Marks the window as connected, so that a second search does not attach the handler twice.
      g_object_set_data(G_OBJECT(window), "vantyr-realize-focus", window);
      g_signal_connect_after(window, "set-focus", G_CALLBACK(realizeFocused), nullptr);
    }
  }
  // Frees the list only; the windows in it are not owned here.
  g_list_free(windows);
}

// Takes ownership of the heap-allocated reply and frees it on return. Any response other than
// ACCEPT answers null.
void onResponse(GtkNativeDialog* dialog, gint response, gpointer data) {
  std::unique_ptr<engine::Reply> reply(static_cast<engine::Reply*>(data));
  json value = nullptr;
  if (response == GTK_RESPONSE_ACCEPT) {
    g_autofree gchar* path = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
    // File names on Linux are plain bytes, but a JSON string must be UTF-8; serialising other
    // bytes would throw.
    if (path && !g_utf8_validate(path, -1, nullptr)) {
      releaseLater(dialog);
      return (*reply)(MethodResult::error("unsupported_path", "The chosen path is not UTF-8"));
    }
    if (path) value = path;
  }
  releaseLater(dialog);  // not during its own signal
  (*reply)(MethodResult::success(std::move(value)));
}

class FileSelectorPlugin {
 public:
  explicit FileSelectorPlugin(EnginePluginRegistrar* registrar) : view_(registrar) {}

  void handle(const std::string& method, const json& args, engine::Reply reply) {
    GtkFileChooserAction action;
    if (method == "openFile")
      action = GTK_FILE_CHOOSER_ACTION_OPEN;
    else if (method == "saveFile")
      action = GTK_FILE_CHOOSER_ACTION_SAVE;
    else
      return reply(plugins::unknownMethod(method));
    // Checked before any GTK object is made, since a dialog cannot be created without a display.
    if (!gdk_display_get_default())
      return reply(MethodResult::error("unavailable", "There is no display for a dialog"));

    const std::string title = plugins::stringArg(args, "title").value_or("");
    GtkFileChooserNative* dialog =
        gtk_file_chooser_native_new(title.c_str(), view_.window(), action, nullptr, nullptr);
    auto* chooser = GTK_FILE_CHOOSER(dialog);
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
    // Restricts the choice to local files, for which onResponse() can get a file name.
    gtk_file_chooser_set_local_only(chooser, TRUE);
    if (action == GTK_FILE_CHOOSER_ACTION_SAVE) {
      gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
      const auto name = plugins::stringArg(args, "suggestedName");
      if (name && !name->empty()) gtk_file_chooser_set_current_name(chooser, name->c_str());
      // Without a folder the chooser starts in the process's working folder.
      const auto folder = plugins::stringArg(args, "folder");
      // A folder that does not exist is ignored and the dialog still opens.
      if (folder && g_file_test(folder->c_str(), G_FILE_TEST_IS_DIR))
        gtk_file_chooser_set_current_folder(chooser, folder->c_str());
    }
    addFilters(chooser, args);
    // The dialog owns the answer from here; it outlives this plugin if it has to.
    g_signal_connect(dialog, "response", G_CALLBACK(onResponse),
                     new engine::Reply(std::move(reply)));
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
    // Comes after the show because the search goes by the dialog's parent window.
    realizeWhatTheChooserFocuses(view_.window());
  }

 private:
  plugins::ViewRef view_;
};

}  // namespace

// The handler's shared pointer owns the plugin. An open dialog does not depend on it, as
// onResponse() uses only the dialog and the reply.
void file_selector_plugin_register_with_registrar(EnginePluginRegistrar* registrar) {
  auto plugin = std::make_shared<FileSelectorPlugin>(registrar);
  engine::messengerOf(registrar).setMethodHandler(
      kChannel, [plugin](const std::string& method, const json& args, engine::Reply reply) {
        plugin->handle(method, args, std::move(reply));
      });
}

/*
 * Queues a function to run once, at idle priority, on the calling thread's default main context.
 */
#include "platform/run_later.h"

#include <glib.h>

namespace platform {

void runLater(std::function<void()> fn) {
  GSource* source = g_idle_source_new();
  g_source_set_callback(
      source,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(fn)),
      [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
  GMainContext* context = g_main_context_ref_thread_default();
  g_source_attach(source, context);
  g_main_context_unref(context);
  // The context now holds the source; removing it frees the copied function.
  g_source_unref(source);
}

}  // namespace platform

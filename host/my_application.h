#pragma once
// The desktop program's GTK application: one window hosting the engine view.

#include <gtk/gtk.h>

G_DECLARE_FINAL_TYPE(MyApplication, my_application, MY, APPLICATION, GtkApplication)

// `unset_gl_after_init`: the toolkit's GL setting in the environment is the program's own, taken
// out again once the toolkit has read it, so programs it starts do not inherit it.
MyApplication* my_application_new(bool unset_gl_after_init);

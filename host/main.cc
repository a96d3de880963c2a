#include <pango/pangocairo.h>

#include "engine/engine.h"
#include "my_application.h"

int main(int argc, char** argv) {
  // Before any thread: the toolkit's theme is parsed once, in the variant chosen last.
  engine_use_saved_toolkit_look();
  // Nothing here draws with OpenGL; without this the toolkit loads the display's GL driver (on a
  // software display the whole LLVM compiler) only to choose visuals. A member's own setting
  // stands. The variable goes again once the toolkit has read it (my_application.cc).
  const bool gl_disabled_here = !g_getenv("GDK_GL") && g_setenv("GDK_GL", "disable", TRUE);
  // Creating the font map starts fontconfig's set-up on a thread of its own: begun here, it runs
  // while the toolkit and the application load instead of holding up the first frame.
  pango_cairo_font_map_get_default();
  g_autoptr(MyApplication) app = my_application_new(gl_disabled_here);
  return g_application_run(G_APPLICATION(app), argc, argv);
}

#include <pango/pangocairo.h>

#include "engine/engine.h"
#include "my_application.h"

int main(int argc, char** argv) {
  // Before any thread: the toolkit's theme is parsed once, in the variant chosen last.
  engine_use_saved_toolkit_look();
  // Creating the font map starts fontconfig's set-up on a thread of its own: begun here, it runs
  // while the toolkit and the application load instead of holding up the first frame.
  pango_cairo_font_map_get_default();
  g_autoptr(MyApplication) app = my_application_new();
  return g_application_run(G_APPLICATION(app), argc, argv);
}

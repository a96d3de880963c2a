#pragma once
// The fonts a window's first frame drew its text with, kept for the next start.
//
// The toolkit's text library matches every font it meets for the first time on two threads of
// its own, and the main thread waits for the match before it measures: one font after another
// while the first page is built and laid out, each font twice (as asked, then as found, when its
// metrics are measured). On a busy machine each wait lasts until such a thread is given a
// processor, a few milliseconds apiece. Begun together as soon as the window exists, the fonts the
// last start used are matched by the time the page asks for them.

#include <gtk/gtk.h>

namespace engine {

// Begins matching, without waiting, the fonts the last start kept, each in the context the
// toolkit will ask in. Once a run; call when the window exists and the toolkit's settings are
// read (they set the font options a match depends on).
void matchKeptFirstFrameFonts(GtkWidget* window);

// Keeps the fonts the window's shown text widgets use for the next start; writes only when they
// differ from what this start read.
void keepFirstFrameFonts(GtkWidget* window);

}  // namespace engine

/*
 * Works a running program from outside as a person would: it reads what is shown through the
 * AT-SPI accessibility tree and sends pointer and key events through the X server's XTest
 * extension. An Element owns one reference to an accessible object, and DesktopUser finds such
 * elements once attach() has tied it to a process. Searches walk the tree anew, and the waits
 * repeat them until a deadline, with settle() running the GLib main context in between so that
 * accessibility events arrive. Input is flushed to the server and then given time to settle, since
 * the program answers in its own time. Pictures and brightness come from the root window's pixels,
 * independent of the tree.
 */
#include "e2e/desktop_user.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <signal.h>

#include <algorithm>
#include <cmath>
#include <thread>

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

// Takes over a string that AT-SPI allocated and frees it. Null, which a failed call gives, becomes
// an empty string, so a name that can't be read looks the same as no name.
std::string taken(gchar* text) {
  std::string out = text ? text : "";
  g_free(text);
  return out;
}

// Controls a person acts on; each needs a name a screen reader can say.
bool isControl(AtspiRole role) {
  // Plain text is not listed because the same role covers text that can't be edited;
  // unlabelledControls() tests that case by its state.
  switch (role) {
    case ATSPI_ROLE_PUSH_BUTTON:
    case ATSPI_ROLE_TOGGLE_BUTTON:
    case ATSPI_ROLE_CHECK_BOX:
    case ATSPI_ROLE_RADIO_BUTTON:
    case ATSPI_ROLE_COMBO_BOX:
    case ATSPI_ROLE_ENTRY:
    case ATSPI_ROLE_PASSWORD_TEXT:
    case ATSPI_ROLE_SPIN_BUTTON:
    case ATSPI_ROLE_SLIDER:
    case ATSPI_ROLE_MENU_ITEM:
    case ATSPI_ROLE_CHECK_MENU_ITEM:
    case ATSPI_ROLE_RADIO_MENU_ITEM:
    case ATSPI_ROLE_LINK:
    case ATSPI_ROLE_PAGE_TAB:
      return true;
    default:
      return false;
  }
}

// Lists a parent before its children, in tree order, which decides what "first match" means in the
// searches. A child that is not showing is dropped with everything below it.
void collectShowing(const Element& element, std::vector<Element>& out, int depth) {
  // Bounds the recursion should the tree be very deep or lead back into itself while it changes.
  if (depth > 60) return;
  for (auto& child : element.children()) {
    if (!child.showing()) continue;
    out.push_back(child);
    collectShowing(child, out, depth + 1);
  }
}

}  // namespace

// Each copy holds a reference of its own, which its destructor gives back. Building an Element
// from a raw pointer adds none: it adopts the one it is given.
Element::Element(const Element& other)
    : object_(other.object_ ? static_cast<AtspiAccessible*>(g_object_ref(other.object_))
                            : nullptr) {}

Element& Element::operator=(const Element& other) {
  if (this != &other) {
    // The new reference is taken before the old one is let go: after the swap, `copy` releases the
    // old object as it leaves the block.
    Element copy(other);
    std::swap(object_, copy.object_);
  }
  return *this;
}

Element& Element::operator=(Element&& other) noexcept {
  // The former object moves into `other` and is released when that is destroyed.
  std::swap(object_, other.object_);
  return *this;
}

Element::~Element() {
  if (object_) g_object_unref(object_);
}

std::string Element::name() const {
  return object_ ? taken(atspi_accessible_get_name(object_, nullptr)) : "";
}

AtspiRole Element::role() const {
  return object_ ? atspi_accessible_get_role(object_, nullptr) : ATSPI_ROLE_INVALID;
}

std::string Element::description() const {
  return object_ ? taken(atspi_accessible_get_description(object_, nullptr)) : "";
}

std::string Element::roleName() const {
  return object_ ? taken(atspi_accessible_get_role_name(object_, nullptr)) : "";
}

bool Element::has(AtspiStateType state) const {
  if (!object_) return false;
  AtspiStateSet* states = atspi_accessible_get_state_set(object_);
  if (!states) return false;
  const bool yes = atspi_state_set_contains(states, state);
  g_object_unref(states);
  return yes;
}

// In screen pixels, the same coordinates that the pointer events take, so a place read here can be
// pressed without conversion. Empty when the object has no component interface or gives no
// extents.
std::optional<ScreenBox> Element::box() const {
  if (!object_) return std::nullopt;
  AtspiComponent* component = atspi_accessible_get_component_iface(object_);
  if (!component) return std::nullopt;
  AtspiRect* rect = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, nullptr);
  g_object_unref(component);
  if (!rect) return std::nullopt;
  ScreenBox out{rect->x, rect->y, rect->width, rect->height};
  g_free(rect);
  return out;
}

std::string Element::text() const {
  if (!object_) return "";
  AtspiText* text = atspi_accessible_get_text_iface(object_);
  if (!text) return "";
  // Counted in characters, not bytes, as the range of the next call is: "语言" is 2 characters
  // though it takes 6 bytes in UTF-8.
  const gint count = atspi_text_get_character_count(text, nullptr);
  std::string out = taken(atspi_text_get_text(text, 0, count, nullptr));
  g_object_unref(text);
  return out;
}

std::optional<double> Element::value() const {
  if (!object_) return std::nullopt;
  AtspiValue* value = atspi_accessible_get_value_iface(object_);
  if (!value) return std::nullopt;
  // The error has to be asked for, since a failed call also returns a number and 0 can be a real
  // value.
  GError* error = nullptr;
  const double current = atspi_value_get_current_value(value, &error);
  g_object_unref(value);
  if (error) {
    g_error_free(error);
    return std::nullopt;
  }
  return current;
}

std::vector<Element> Element::children() const {
  std::vector<Element> out;
  if (!object_) return out;
  // A negative count yields no children, and at most 2000 are read, so one huge list can't stall a
  // search. A child that vanishes during the loop comes back null and is passed over.
  const gint count = atspi_accessible_get_child_count(object_, nullptr);
  for (gint i = 0; i < count && i < 2000; ++i)
    if (AtspiAccessible* child = atspi_accessible_get_child_at_index(object_, i, nullptr))
      out.emplace_back(child);
  return out;
}

// Begins at the parent, so the element itself never matches. The climb ends at a null parent or
// after 200 levels.
Element Element::ancestor(AtspiRole role) const {
  if (!object_) return {};
  Element at(atspi_accessible_get_parent(object_, nullptr));
  for (int depth = 0; at && depth < 200; ++depth) {
    if (at.role() == role) return at;
    at = Element(atspi_accessible_get_parent(at.raw(), nullptr));
  }
  return {};
}

std::string Element::describe() const { return roleName() + " '" + name() + "'"; }

// The listener keeps a plain pointer to this object, so the object must stay at its address while
// registered. XOpenDisplay gives null when it can't connect; the input methods test for that
// before they send anything.
DesktopUser::DesktopUser(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
  atspi_init();
  focusListener_ = atspi_event_listener_new(&DesktopUser::focusTold, this, nullptr);
  atspi_event_listener_register(focusListener_, "object:state-changed:focused", nullptr);
}

DesktopUser::~DesktopUser() {
  if (focusListener_) {
    // Deregistered before it is released, so that no later event calls focusTold with an object
    // that is gone.
    atspi_event_listener_deregister(focusListener_, "object:state-changed:focused", nullptr);
    g_object_unref(focusListener_);
  }
  if (display_) XCloseDisplay(display_);
}

void DesktopUser::focusTold(AtspiEvent* event, void* self) {
  // A detail1 of 1 means focus gained. A loss is not recorded, so toldFocus_ may be out of date
  // and focused() checks it again. The source belongs to the event, which is freed here, so the
  // Element needs an added reference.
  if (event->detail1 == 1 && event->source)
    static_cast<DesktopUser*>(self)->toldFocus_ =
        Element(static_cast<AtspiAccessible*>(g_object_ref(event->source)));
  g_boxed_free(ATSPI_TYPE_EVENT, event);
}

// Looks for the application of this process on the accessibility desktop and keeps it in
// application_, where the searches begin. At least one look is made, even with a limit of zero.
bool DesktopUser::attach(pid_t pid, std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  do {
    Element desktop(atspi_get_desktop(0));
    for (auto& app : desktop.children()) {
      if (atspi_accessible_get_process_id(app.raw(), nullptr) != static_cast<guint>(pid)) continue;
      if (app.children().empty()) continue;  // no window yet
      application_ = app;
      return true;
    }
    // Signal 0 delivers nothing and only asks whether the process exists, which ends the wait
    // early for a program that has exited.
    if (kill(pid, 0) != 0) return false;  // it ended
    settle(std::chrono::milliseconds(100));
  } while (Clock::now() < deadline);
  return false;
}

std::vector<Element> DesktopUser::showing() const {
  std::vector<Element> out;
  if (!application_) return out;
  // Takes in one waiting accessibility event without blocking, so that the walk doesn't start from
  // needlessly old state.
  g_main_context_iteration(nullptr, FALSE);
  collectShowing(application_, out, 0);
  return out;
}

// An empty name matches every name, so this can also ask for the first showing element of a role.
Element DesktopUser::find(AtspiRole role, std::string_view name) const {
  for (auto& element : showing())
    if (element.role() == role && (name.empty() || element.name() == name)) return element;
  return {};
}

// Searches at least once and then after each pause. The limit is tested between searches, so a
// slow walk of the tree can run past it.
Element DesktopUser::waitFor(AtspiRole role, std::string_view name,
                             std::chrono::milliseconds limit) const {
  const auto deadline = Clock::now() + limit;
  do {
    if (auto found = find(role, name)) return found;
    settle(std::chrono::milliseconds(50));
  } while (Clock::now() < deadline);
  return {};
}

Element DesktopUser::waitForContaining(AtspiRole role, std::string_view fragment,
                                       std::chrono::milliseconds limit) const {
  const auto deadline = Clock::now() + limit;
  do {
    for (auto& element : showing())
      if (element.role() == role && element.name().find(fragment) != std::string::npos)
        return element;
    settle(std::chrono::milliseconds(50));
  } while (Clock::now() < deadline);
  return {};
}

// True as well for something that was never there, or when nothing is attached. To prove that an
// element left, a caller must have seen it first.
bool DesktopUser::waitGone(AtspiRole role, std::string_view name,
                           std::chrono::milliseconds limit) const {
  const auto deadline = Clock::now() + limit;
  do {
    if (!find(role, name)) return true;
    settle(std::chrono::milliseconds(50));
  } while (Clock::now() < deadline);
  return false;
}

Element DesktopUser::focused() const {
  for (auto& element : showing())
    if (element.has(ATSPI_STATE_FOCUSED)) return element;
  // The tree may not reach the focused element, so the one last told by an event is the second
  // choice. It counts only if it still has the focus and still shows.
  if (toldFocus_ && toldFocus_.has(ATSPI_STATE_FOCUSED) && toldFocus_.showing()) return toldFocus_;
  return {};
}

Element DesktopUser::waitForFocus(AtspiRole role, std::string_view name,
                                  std::chrono::milliseconds limit) const {
  const auto deadline = Clock::now() + limit;
  do {
    auto now = focused();
    if (now && now.role() == role && (name.empty() || now.name() == name)) return now;
    settle(std::chrono::milliseconds(50));
  } while (Clock::now() < deadline);
  return {};
}

std::optional<ScreenBox> DesktopUser::windowBox() const {
  for (auto& window : application_.children())
    if (window.role() == ATSPI_ROLE_FRAME && window.showing()) return window.box();
  return std::nullopt;
}

std::vector<std::string> DesktopUser::unlabelledControls() const {
  std::vector<std::string> out;
  // Editable text needs a name as the other controls do. As an example, an unnamed button is
  // reported in the form "push button at 40,120".
  for (auto& element : showing())
    if ((isControl(element.role()) ||
         (element.role() == ATSPI_ROLE_TEXT && element.has(ATSPI_STATE_EDITABLE))) &&
        element.name().empty()) {
      auto box = element.box();
      out.push_back(
          element.roleName() +
          (box ? " at " + std::to_string(box->x) + "," + std::to_string(box->y) : std::string()));
    }
  return out;
}

namespace {

// Every showing element of each showing window of `application`, with that window's box.
template <class Visit>
void eachShowingInItsWindow(const Element& application, Visit&& visit) {
  for (auto& window : application.children()) {
    if (!window.showing()) continue;
    // Each element is measured against its own window, so one in a dialog is not compared with the
    // main frame. A window without a box gives nothing to measure by and is skipped.
    const auto outer = window.box();
    if (!outer) continue;
    std::vector<Element> inside;
    collectShowing(window, inside, 0);
    for (auto& element : inside) visit(element, *outer);
  }
}

}  // namespace

std::vector<std::string> DesktopUser::offScreen(AtspiRole role) const {
  std::vector<std::string> out;
  eachShowingInItsWindow(application_, [&](const Element& element, const ScreenBox& outer) {
    if (element.role() != role) return;
    const auto box = element.box();
    // An element that sticks out in part is reported too, because its whole box must lie inside. A
    // box without width is left out.
    if (box && box->width > 0 && !outer.contains(*box)) out.push_back(element.describe());
  });
  return out;
}

namespace {

// The right edge of the last character of an element's text, in screen pixels.
std::optional<int> lastCharacterEnd(const Element& element) {
  AtspiText* text = atspi_accessible_get_text_iface(element.raw());
  if (!text) return std::nullopt;
  std::optional<int> end;
  const gint count = atspi_text_get_character_count(text, nullptr);
  // The last character has index count - 1, so an empty text must be ruled out first.
  if (count > 0) {
    if (AtspiRect* rect =
            atspi_text_get_character_extents(text, count - 1, ATSPI_COORD_TYPE_SCREEN, nullptr)) {
      if (rect->width > 0) end = rect->x + rect->width;
      g_free(rect);
    }
  }
  g_object_unref(text);
  return end;
}

}  // namespace

std::vector<std::string> DesktopUser::cutTexts() const {
  std::vector<std::string> out;
  eachShowingInItsWindow(application_, [&](const Element& element, const ScreenBox& outer) {
    const auto role = element.role();
    if (role != ATSPI_ROLE_LABEL && role != ATSPI_ROLE_PUSH_BUTTON && role != ATSPI_ROLE_LINK)
      return;
    const auto box = element.box();
    if (!box || box->width <= 0 || element.name().empty()) return;
    // Only the left and right sides are compared here; a text above or below the window is not
    // reported as cut.
    if (box->x < outer.x || box->x + box->width > outer.x + outer.width) {
      out.push_back(element.describe() + " past the window's edge");
      return;
    }
    if (role != ATSPI_ROLE_LABEL) return;
    // One pixel of slack is allowed. For a label at x 100 with width 80, a last character ending
    // at 181 passes and one ending at 182 is reported.
    if (const auto end = lastCharacterEnd(element); end && *end > box->x + box->width + 1)
      out.push_back(element.describe() + " runs past its box");
  });
  return out;
}

namespace {

// The focused element anywhere in the tree, showing or not: where keystrokes go.
Element focusedIn(const Element& element, int depth) {
  if (depth > 60) return {};
  for (auto& child : element.children()) {
    if (child.has(ATSPI_STATE_FOCUSED)) return child;
    if (auto found = focusedIn(child, depth + 1)) return found;
  }
  return {};
}

}  // namespace

Element DesktopUser::focusedAnywhere() const {
  if (!application_) return {};
  g_main_context_iteration(nullptr, FALSE);
  return focusedIn(application_, 0);
}

std::string DesktopUser::describeShowing() const {
  std::string out;
  // The hidden focus is reported only when no showing element has it, which explains keystrokes
  // that seem to go nowhere.
  if (!focused())
    if (auto hidden = focusedIn(application_, 0))
      out += "the focus is on " + hidden.describe() + ", which is not showing\n";
  for (auto& element : showing()) {
    out += element.describe();
    if (element.role() == ATSPI_ROLE_TEXT || element.role() == ATSPI_ROLE_PASSWORD_TEXT)
      out += " holding '" + element.text() + "'";
    if (element.has(ATSPI_STATE_FOCUSED)) out += " (focused)";
    if (element.has(ATSPI_STATE_ACTIVE)) out += " (active)";
    out += "\n";
  }
  return out.empty() ? "nothing is showing\n" : out;
}

void DesktopUser::key(unsigned long keysym, bool down) {
  const KeyCode code = XKeysymToKeycode(display_, keysym);
  // Code 0 means that no key carries the symbol. Press and release both stop here, so nothing is
  // left held down.
  if (code == 0) return;
  XTestFakeKeyEvent(display_, code, down, CurrentTime);
}

// Takes X keysym names joined by '+', with short forms for three modifiers. "ctrl+a" presses
// Control_L and then a, and releases a before Control_L, so the modifier is down for as long as
// the key is. Since '+' separates the parts, it can't itself be written as a key.
void DesktopUser::press(std::string_view chord) {
  if (!display_) return;
  std::vector<unsigned long> keys;
  size_t start = 0;
  while (start <= chord.size()) {
    const size_t end = chord.find('+', start);
    std::string part(chord.substr(start, end == std::string_view::npos ? chord.npos : end - start));
    if (part == "shift") part = "Shift_L";
    if (part == "ctrl") part = "Control_L";
    if (part == "alt") part = "Alt_L";
    keys.push_back(XStringToKeysym(part.c_str()));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  for (auto sym : keys) key(sym, true);
  for (auto it = keys.rbegin(); it != keys.rend(); ++it) key(*it, false);
  XSync(display_, False);
  settle();
}

void DesktopUser::type(std::string_view text) {
  if (!display_) return;
  for (char c : text) {
    // The keysym of a printable ASCII character equals its code, so the byte can be used directly.
    // The text goes in byte by byte and must be ASCII: a longer UTF-8 character would be taken as
    // several symbols.
    const unsigned long sym = c == ' ' ? XK_space : static_cast<unsigned char>(c);
    const KeyCode code = XKeysymToKeycode(display_, sym);
    // A character that no key carries is left out and the rest is still typed.
    if (code == 0) continue;
    // Compares the key's symbol without Shift to the one wanted: for 'A' the key gives 'a', so
    // Shift is held around it; for 'a' it isn't.
    const bool shifted = XkbKeycodeToKeysym(display_, code, 0, 0) != sym;
    if (shifted) key(XK_Shift_L, true);
    key(sym, true);
    key(sym, false);
    if (shifted) key(XK_Shift_L, false);
    XSync(display_, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  settle();
}

bool DesktopUser::click(const Element& element) { return clickAt(element, 0.5, 0.5); }

// `across` and `down` are fractions of the element's box: 0.25 across a box at x 100 with width 80
// puts the pointer at 120. False means that nothing was pressed. True means that the press was
// sent, not that the program acted on it, so callers wait for the effect.
bool DesktopUser::clickAt(const Element& element, double across, double down) {
  auto box = element.box();
  if (!display_ || !box || box->width <= 0) return false;
  // A banner or a late load can move the control between reading its place and pressing: the
  // press goes where the control still is after the pointer arrived.
  for (int tries = 0; tries < 20; ++tries) {
    XTestFakeMotionEvent(display_, -1, box->x + static_cast<int>(box->width * across),
                         box->y + static_cast<int>(box->height * down), CurrentTime);
    XSync(display_, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const auto now = element.box();
    if (!now || now->width <= 0) return false;
    // Place and size must both be unchanged. Otherwise the new box is aimed at in the next try;
    // after 20 tries the press goes out where the pointer last went.
    if (now->x == box->x && now->y == box->y && now->width == box->width &&
        now->height == box->height)
      break;
    box = now;
    settle(std::chrono::milliseconds(50));
  }
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XSync(display_, False);
  settle();
  return true;
}

// Reads the place once and sends motion and press with no pause between, so it does not follow a
// control that moves as clickAt does.
bool DesktopUser::hurriedClick(const Element& element) {
  const auto box = element.box();
  if (!display_ || !box || box->width <= 0) return false;
  XTestFakeMotionEvent(display_, -1, box->x + box->width / 2, box->y + box->height / 2,
                       CurrentTime);
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XSync(display_, False);
  settle();
  return true;
}

// Holds the button and drags sideways from the element's centre, to the right for a positive dx.
// The pauses let the program take the motions as a movement, not as one jump.
bool DesktopUser::pan(const Element& element, int dx) {
  const auto box = element.box();
  if (!display_ || !box || box->width <= 0) return false;
  const int x0 = box->x + box->width / 2, y = box->y + box->height / 2;
  XTestFakeMotionEvent(display_, -1, x0, y, CurrentTime);
  XSync(display_, False);
  settle(std::chrono::milliseconds(30));
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XSync(display_, False);
  settle(std::chrono::milliseconds(30));
  constexpr int kStep = 4;
  for (int moved = 0; moved != dx;) {
    // The clamp makes the last step land exactly on dx, which the loop's != test relies on: 10
    // goes 4, 8, 10 and -6 goes -4, -6. With 0 the loop is skipped and only a press and release
    // remain.
    moved += std::clamp(dx - moved, -kStep, kStep);
    XTestFakeMotionEvent(display_, -1, x0 + moved, y, CurrentTime);
    XSync(display_, False);
    settle(std::chrono::milliseconds(16));
  }
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XSync(display_, False);
  settle();
  return true;
}

bool DesktopUser::pointAt(const Element& element) {
  const auto box = element.box();
  if (!display_ || !box || box->width <= 0) return false;
  // Two steps, so the program sees a motion inside the element and not only an entry.
  for (int dx : {-10, 0}) {
    XTestFakeMotionEvent(display_, -1, box->x + box->width / 2 + dx, box->y + box->height / 2,
                         CurrentTime);
    XSync(display_, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
  settle();
  return true;
}

namespace {

// Xlib's default handler ends the process on an error, which would happen here whenever a window
// closes between being listed and being asked about.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

// The toolkit's drag image: a mapped window of its own, marked for drag and drop, that the
// program moves to each pointer position it takes in a drag (a window it may be closing as
// this asks is passed over).
std::optional<ScreenBox> dragImage(Display* display) {
  const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
  const Atom dnd = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DND", False);
  const auto previous = XSetErrorHandler(ignoreXError);
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  std::optional<ScreenBox> found;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    for (unsigned int i = 0; i < count && !found; ++i) {
      XWindowAttributes a;
      // The cheap tests come first: a drag image is on screen and not managed by the window
      // manager, so other windows are dropped before their type is fetched.
      if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable ||
          !a.override_redirect)
        continue;
      Atom actual = 0;
      int format = 0;
      unsigned long n = 0, after = 0;
      unsigned char* data = nullptr;
      if (XGetWindowProperty(display, children[i], type, 0, 8, False, XA_ATOM, &actual, &format, &n,
                             &after, &data) == Success &&
          data) {
        // Xlib hands back 32-bit properties as an array of longs, which is what Atom is, so the
        // cast fits. A window may list several types, hence the search through all n.
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        if (std::find(atoms, atoms + n, dnd) != atoms + n)
          found = ScreenBox{a.x, a.y, a.width, a.height};
        XFree(data);
      }
    }
    if (children) XFree(children);
  }
  // Errors arrive later than the requests that cause them. The sync brings them in while
  // ignoreXError is still installed; restoring the handler first would let a late one reach the
  // previous handler.
  XSync(display, False);
  XSetErrorHandler(previous);
  return found;
}

}  // namespace

// True only if the drag image followed every step and the pointer ended on the target. After the
// press there is no early return, so the button is let go in every case.
bool DesktopUser::drag(const Element& from, const Element& to) {
  const auto a = from.box();
  const auto b = to.box();
  if (!display_ || !a || !b || a->width <= 0 || b->width <= 0) return false;
  const int x0 = a->x + a->width / 2, y0 = a->y + a->height / 2;
  const int x1 = b->x + b->width / 2, y1 = b->y + b->height / 2;
  const auto moveTo = [this](int x, int y) {
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XSync(display_, False);
  };
  const auto waitUntil = [this](auto&& seen, std::chrono::milliseconds limit) {
    // The condition is tested before the time, so it is asked at least once even when the limit
    // has passed.
    const auto deadline = Clock::now() + limit;
    while (!seen()) {
      if (Clock::now() >= deadline) return false;
      settle(std::chrono::milliseconds(10));
    }
    return true;
  };
  const auto release = [this] {
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
  };
  // An earlier drag's image may still be on its way out.
  waitUntil([this] { return !dragImage(display_); }, std::chrono::seconds(5));
  moveTo(x0, y0);
  settle(std::chrono::milliseconds(30));
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XSync(display_, False);
  // A busy program takes a burst of motions and the release in one go, and lets go before it
  // has told the panel under the pointer where the drag is: the drop then misses. So every
  // step waits until the drag image stands where the pointer went, as a person watches it.
  // The toolkit's own image (the program sets none) has its hot spot at its top left corner.
  const auto follow = [&](int x, int y) {
    const auto followed = [&] {
      const auto image = dragImage(display_);
      return image && image->x == x && image->y == y;
    };
    moveTo(x, y);
    if (waitUntil(followed, std::chrono::seconds(5))) return true;
    // Once more by a pixel off and back, should the toolkit have put its image aside.
    moveTo(x + 1, y);
    moveTo(x, y);
    return waitUntil(followed, std::chrono::seconds(5));
  };
  // First a step past the toolkit's drag threshold: the image shows once the press and this
  // motion are taken.
  const double length = std::max(1.0, std::hypot(x1 - x0, y1 - y0));
  const int xs = x0 + static_cast<int>(std::lround(16 * (x1 - x0) / length));
  const int ys = y0 + static_cast<int>(std::lround(16 * (y1 - y0) / length));
  bool followed = follow(xs, ys);
  // Steps of a few pixels to the target's centre where it stands at each step (the page may
  // move under the pointer, as when a notice shows above the panels), then one more on it:
  // when the program has shown that last one, it has answered the one before, and the target
  // knows where the drop falls.
  constexpr int kSteps = 20;
  int x = xs, y = ys, tx = x1, ty = y1;
  // Refreshes the goal from where the target stands now. If it has no box for the moment, the last
  // known centre stays the goal, and the returned box tells the caller so.
  const auto aim = [&] {
    const auto now = to.box();
    if (now && now->width > 0) tx = now->x + now->width / 2, ty = now->y + now->height / 2;
    return now;
  };
  bool onTarget = false;
  // Up to three approaches, in case the target moved away after the last step. Once the image
  // fails to follow, both loops end.
  for (int round = 0; round < 3 && followed && !onTarget; ++round) {
    for (int left = kSteps; left > 0 && followed; --left) {
      aim();
      // Dividing what is left by the steps left takes up both rounding and a moving target: from
      // 110 to 400 the first step is 290 / 20 = 14, and the last one divides by 1 and lands on the
      // goal itself.
      x += (tx - x) / left, y += (ty - y) / left;
      followed = follow(x, y);
    }
    // Moves y for good, by one pixel, because the image can be seen to follow only if the position
    // changes. The test below uses this final point.
    if (followed) followed = follow(x, ++y);
    const auto target = aim();
    onTarget = target && target->contains({x, y, 1, 1});
  }
  // Lets go even when the drag went wrong, or the button would stay down for whatever input comes
  // next.
  release();
  // The image goes once the program takes the drop.
  waitUntil([this] { return !dragImage(display_); }, std::chrono::seconds(5));
  settle();
  return followed && onTarget;
}

// Runs the element's first accessible action and sends no pointer event, so it needs neither a
// display nor a box. False when the element offers no action or the action is refused.
bool DesktopUser::activate(const Element& element) {
  if (!element) return false;
  AtspiAction* action = atspi_accessible_get_action_iface(element.raw());
  if (!action) return false;
  const bool done = atspi_action_do_action(action, 0, nullptr);
  g_object_unref(action);
  settle();
  return done;
}

// Waits the full duration, whatever happens meanwhile, and keeps handling events, which is how
// focusTold gets called during a wait. A plain sleep would leave those events in the queue.
void DesktopUser::settle(std::chrono::milliseconds duration) const {
  const auto until = Clock::now() + duration;
  while (Clock::now() < until) {
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// The caller owns the returned picture and must release it. It is null without a display, for a
// part that is empty or reaches off the screen, and when the server gives no image.
GdkPixbuf* DesktopUser::capture(std::optional<ScreenBox> part) const {
  if (!display_) return nullptr;
  const Window root = DefaultRootWindow(display_);
  XWindowAttributes attributes;
  XGetWindowAttributes(display_, root, &attributes);
  // The program's window (menus that reach past it are cut), else the whole screen.
  ScreenBox area{0, 0, attributes.width, attributes.height};
  if (part) {
    // XGetImage fails with an X error on an area beyond the root window, so the part is checked
    // before it is asked for.
    if (!area.contains(*part) || part->width <= 0 || part->height <= 0) return nullptr;
    area = *part;
  } else if (auto window = windowBox(); window && area.contains(*window) && window->width > 0) {
    area = *window;
  }
  XImage* image =
      XGetImage(display_, root, area.x, area.y, area.width, area.height, AllPlanes, ZPixmap);
  if (!image) return nullptr;
  GdkPixbuf* picture = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, area.width, area.height);
  guchar* pixels = gdk_pixbuf_get_pixels(picture);
  const int stride = gdk_pixbuf_get_rowstride(picture);
  for (int y = 0; y < area.height; ++y)
    for (int x = 0; x < area.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      guchar* at = pixels + y * stride + x * 3;
      // The fixed shifts expect eight bits per colour with red highest: 0xFF8040 becomes 255, 128,
      // 64. A screen with another pixel layout would need shifts worked out from the masks.
      at[0] = (pixel & image->red_mask) >> 16;
      at[1] = (pixel & image->green_mask) >> 8;
      at[2] = pixel & image->blue_mask;
    }
  XDestroyImage(image);
  return picture;
}

bool DesktopUser::screenshot(const std::string& path) const {
  GdkPixbuf* picture = capture();
  if (!picture) return false;
  const bool saved = gdk_pixbuf_save(picture, path.c_str(), "png", nullptr, nullptr);
  g_object_unref(picture);
  return saved;
}

namespace {

// Mean luminance of a picture, 0 to 1 (takes the picture).
std::optional<double> meanLuminance(GdkPixbuf* picture) {
  // No picture gives no value, so a failed capture stays distinct from a black one, which gives 0.
  if (!picture) return std::nullopt;
  const guchar* pixels = gdk_pixbuf_get_pixels(picture);
  const int stride = gdk_pixbuf_get_rowstride(picture);
  const int width = gdk_pixbuf_get_width(picture), height = gdk_pixbuf_get_height(picture);
  double sum = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const guchar* at = pixels + y * stride + x * 3;
      // The three weights add up to 1, so a white pixel counts 255 and the division below brings
      // the mean to 1. Half white and half black gives 0.5.
      sum += 0.2126 * at[0] + 0.7152 * at[1] + 0.0722 * at[2];
    }
  g_object_unref(picture);
  return width * height > 0 ? std::optional(sum / (255.0 * width * height)) : std::nullopt;
}

}  // namespace

// Measures the whole screen when no window box lies fully on it, because capture() falls back to
// that.
std::optional<double> DesktopUser::windowBrightness() const { return meanLuminance(capture()); }

std::optional<double> DesktopUser::brightnessOf(const ScreenBox& area) const {
  return meanLuminance(capture(area));
}

}  // namespace e2e

#pragma once
// A person at the program's window on a private display: sees what is showing through the
// accessibility tree (AT-SPI), finds controls by role and accessible name, and acts only with
// real key and pointer events (XTest), as someone with a keyboard and a mouse does.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <atspi/atspi.h>

struct _XDisplay;
struct _GdkPixbuf;

namespace e2e {

struct ScreenBox {
  int x = 0, y = 0, width = 0, height = 0;
  bool contains(const ScreenBox& inner) const {
    return inner.x >= x && inner.y >= y && inner.x + inner.width <= x + width &&
           inner.y + inner.height <= y + height;
  }
  bool operator==(const ScreenBox&) const = default;
};

// One object of the accessibility tree (holds a reference).
class Element {
 public:
  Element() = default;
  explicit Element(AtspiAccessible* adopted) : object_(adopted) {}
  Element(const Element& other);
  Element& operator=(const Element& other);
  Element(Element&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
  Element& operator=(Element&& other) noexcept;
  ~Element();

  explicit operator bool() const { return object_ != nullptr; }
  AtspiAccessible* raw() const { return object_; }

  std::string name() const;
  std::string description() const;
  AtspiRole role() const;
  std::string roleName() const;
  bool has(AtspiStateType state) const;
  // Showing and visible: on screen as far as the toolkit knows.
  bool showing() const { return has(ATSPI_STATE_SHOWING) && has(ATSPI_STATE_VISIBLE); }
  std::optional<ScreenBox> box() const;
  // The text of an entry or a label; empty for others.
  std::string text() const;
  // The current value of a scrollbar, slider or spin button; none for others.
  std::optional<double> value() const;
  std::vector<Element> children() const;
  // The nearest ancestor with `role` (a control's scrolled list: ATSPI_ROLE_SCROLL_PANE), if any.
  Element ancestor(AtspiRole role) const;
  // "role 'name'" for messages.
  std::string describe() const;

 private:
  AtspiAccessible* object_ = nullptr;
};

class DesktopUser {
 public:
  // Connects to the display's X server (for key and pointer events and pictures) and to the
  // accessibility bus of the process environment's session bus.
  explicit DesktopUser(const std::string& display);
  ~DesktopUser();
  DesktopUser(const DesktopUser&) = delete;
  DesktopUser& operator=(const DesktopUser&) = delete;
  bool ok() const { return display_ != nullptr; }

  // Follows the program `pid` once its toolkit has registered it; false after `limit`.
  bool attach(pid_t pid, std::chrono::milliseconds limit);
  const Element& application() const { return application_; }

  // Every showing element of the program, in tree order (which is reading order for the
  // toolkit's boxes); hidden branches are not entered.
  std::vector<Element> showing() const;
  // The first showing element with `role` whose name is `name` (any name when empty).
  Element find(AtspiRole role, std::string_view name) const;
  // find(), asked again until it answers or `limit` passes.
  Element waitFor(AtspiRole role, std::string_view name,
                  std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
  // The first showing element with `role` whose name holds `fragment`, waiting up to `limit`.
  Element waitForContaining(AtspiRole role, std::string_view fragment,
                            std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
  // Until nothing showing matches; false when something still does after `limit`.
  bool waitGone(AtspiRole role, std::string_view name,
                std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
  // The showing element that has the keyboard focus, if any: found in the tree, else the last
  // object the focus was told on (a chooser's inner button stands outside the tree, as a
  // screen reader, which follows the focus events, still meets it).
  Element focused() const;
  // The focused element, showing or not. GTK 3 reports a scrolled list's viewport, and with it
  // every row, as not showing once the list is scrolled by more than its own height; where
  // the row is drawn is then told by its box.
  Element focusedAnywhere() const;
  // Until the focused element has `role` (and `name` when not empty); the element or none.
  Element waitForFocus(AtspiRole role, std::string_view name,
                       std::chrono::milliseconds limit = std::chrono::seconds(5)) const;
  // The program's top-level window on screen.
  std::optional<ScreenBox> windowBox() const;

  // Showing controls a person can act on that have no accessible name.
  std::vector<std::string> unlabelledControls() const;
  // Showing elements whose box reaches outside the window that holds them.
  std::vector<std::string> offScreen(AtspiRole role) const;
  // Showing texts a person cannot read whole: a label, button or link past the left or right
  // edge of its window, or a label whose text runs past its own box (an ellipsis is fine).
  std::vector<std::string> cutTexts() const;
  // One line per showing element, for failure messages.
  std::string describeShowing() const;

  // A key with modifiers, as "Tab", "shift+Tab", "alt+Left", "Escape", "Return", "Down".
  void press(std::string_view chord);
  // Types text (ASCII), a key at a time.
  void type(std::string_view text);
  // Moves the pointer to the element's centre and clicks the first button.
  bool click(const Element& element);
  // The same at a point given as fractions of the element's box (0.95, 0.5: near its right
  // end), for a control whose middle does nothing, such as a scrollbar's slider.
  bool clickAt(const Element& element, double across, double down);
  // Moves the pointer over the element's centre without pressing, as a mouse does.
  bool pointAt(const Element& element);
  // A click as a quick hand makes it: the pointer moves there and presses in one go, before the
  // program has seen it arrive (whatever it shows under the pointer then takes the press).
  bool hurriedClick(const Element& element);
  // Presses the first button on `from`'s centre, moves in small steps to `to`'s centre and lets
  // go there, as a person drags with a mouse: each step waits for the drag image to follow, and
  // the steps aim at `to` where it stands then. False when the program starts no drag, its
  // image stops following or the pointer does not come to rest on `to`.
  bool drag(const Element& from, const Element& to);
  // Presses the first button on the element's centre, moves `dx` pixels across in small steps,
  // each given time to be drawn, and lets go: a person panning a chart with a mouse.
  bool pan(const Element& element, int dx);
  // The element's own first action, through the accessibility bus (as a screen reader's user
  // does), for menu entries whose place on screen the toolkit reports before it moves them.
  bool activate(const Element& element);
  // Lets the program take the events and draw (real time: it is another process).
  void settle(std::chrono::milliseconds duration = std::chrono::milliseconds(150)) const;

  // A picture of the whole screen under `folder`/`fileName`.
  bool screenshot(const std::string& path) const;
  // The mean luminance of the program's window, 0 (black) to 1 (white): which theme shows.
  std::optional<double> windowBrightness() const;
  // The mean luminance of a part of the screen, 0 to 1.
  std::optional<double> brightnessOf(const ScreenBox& area) const;

 private:
  // The program's window as it shows now, or the given part of the screen (the caller unrefs).
  _GdkPixbuf* capture(std::optional<ScreenBox> part = std::nullopt) const;
  void key(unsigned long keysym, bool down);

  static void focusTold(AtspiEvent* event, void* self);

  ::_XDisplay* display_ = nullptr;
  Element application_;
  AtspiEventListener* focusListener_ = nullptr;
  Element toldFocus_;
};

}  // namespace e2e

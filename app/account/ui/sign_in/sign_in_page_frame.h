#pragma once
// The page of every sign-in-side screen, laid out as the company's sign-in design says: centred,
// split with a picture panel (a band above the form when narrower than 900 px), a card over a
// full picture, or minimal; with its logo, background picture, colours, button look and radius
// in a style scope of its own, the design's title and subtitle, and the visible elements at
// their places in their styles. Parts carry the names "auth_layout_<layout>", "auth_title",
// "auth_subtitle", "auth_logo", "auth_card", "auth_background", "auth_panel", "auth_band" and
// "auth_element_<key>".

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "account/sign_in/sign_in_design.h"
#include "account/sign_in/sign_in_theme.h"
#include "account/ui/sign_in/design_pictures.h"

namespace account::ui {

// Builds one page element in a style; nullptr when it shows nothing.
using ElementBuilder = std::function<Gtk::Widget*(AuthElementStyle)>;
using ElementBuilders = std::map<std::string, ElementBuilder>;

inline constexpr int kWideSplitWidth = 900;

struct SignInPageFrameArgs {
  std::string title;            // shown when the design has no title in the member's language
  Gtk::Widget* form = nullptr;  // not owned; added to the page
  ElementBuilders builders;
  bool offersBack = false;  // set by pages opened over the sign-in page
  std::function<void()> onBack;
  std::string backLabel{};         // the way back's name in the member's language
  std::string localeTag{};         // the member's language, for the design's texts
  std::string companyName{};       // what the logo says to a screen reader
  DesignPictureSource pictures{};  // none: the page draws no pictures
  // The theme the design builds on; none: the application's, followed as it changes.
  std::optional<AppThemeColours> baseTheme{};
};

// The application theme's roles for the current brightness.
AppThemeColours currentAppThemeColours();

class SignInPageFrame : public Gtk::Box {
 public:
  SignInPageFrame(SignInDesign design, SignInPageFrameArgs args);
  ~SignInPageFrame() override;

  const SignInTheme& theme() const { return theme_; }
  bool wideSplit() const { return wide_; }
  // Takes `design` in place when it differs from the page's only in its look (brightness,
  // colours, button look, radius): the page keeps its widgets and takes the new style, laid out
  // anew only where a painted part or the card changes. False, changing nothing, otherwise.
  bool restyle(const SignInDesign& design);

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;

 private:
  struct Slot {
    SignInElement element;
    std::unique_ptr<Gtk::Box> box;
  };
  SignInTheme deriveTheme() const;
  void applyTheme();
  void layOut();
  void relayOutKeepingFocus();
  void detachParts();
  // The page's style reaches every widget in it through the widget's own style context, never
  // through the screen: a new style restyles this page alone.
  void styleWidgets();
  void unstyleForm();
  Gtk::Widget* formBlock(bool withHeading);
  Gtk::Widget* slotRow(AuthPosition position, bool wrap);
  Gtk::Widget* heading(const char* titleName, const char* subtitleName, bool inPanel);
  Gtk::Widget* picture(const std::string& id, bool cover, int overlay, int height,
                       const char* name);

  SignInDesign design_;
  SignInPageFrameArgs args_;
  SignInTheme theme_;
  std::string title_;
  std::optional<std::string> subtitle_;
  std::vector<Slot> slots_;
  Glib::RefPtr<Gtk::CssProvider> style_;
  std::string scopeClass_;
  Gtk::Widget* body_ = nullptr;  // managed by this box
  bool wide_ = false;
  sigc::connection pendingLayout_;
  sigc::connection pendingStyle_;
  sigc::connection themeWatch_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A new page (managed by the caller).
std::unique_ptr<SignInPageFrame> buildSignInPageFrame(const SignInDesign& design,
                                                      SignInPageFrameArgs args);

// The control of one page element: a plain-text link for "link", an outlined button for
// "button", a flat button that reads as text for "text".
Gtk::Button* buildSignInElementControl(AuthElementStyle style, const std::string& label,
                                       std::function<void()> action, const std::string& name = {});

}  // namespace account::ui

#pragma once
// The page of every sign-in-side screen, laid out by the site's sign-in design: the design's
// visible elements go, in their order, to the top row, above the form, below the form's button
// or to the footer, each built by its builder in the element's style. Every layout of the design
// is drawn centred for now; the designed layouts take this seam when their document lands.

#include <functional>
#include <map>
#include <string>

#include <gtkmm.h>

#include "account/sign_in/sign_in_design.h"

namespace account::ui {

// Builds one page element in a style; nullptr when it shows nothing.
using ElementBuilder = std::function<Gtk::Widget*(ElementStyle)>;
using ElementBuilders = std::map<std::string, ElementBuilder>;

struct SignInPageFrameArgs {
  std::string title;
  Gtk::Widget* form = nullptr;  // not owned; added to the page
  ElementBuilders builders;
  bool offersBack = false;  // set by pages opened over the sign-in page
  std::function<void()> onBack;
  std::string backLabel{};  // the way back's name in the member's language
};

// A new page (managed by the caller) named "sign-in-frame".
std::unique_ptr<Gtk::Box> buildSignInPageFrame(const SignInDesign& design,
                                               SignInPageFrameArgs args);

// The control of one page element: a plain-text button for "link", an outlined button for
// "button", a flat label-like button for "text".
Gtk::Button* buildSignInElementControl(ElementStyle style, const std::string& label,
                                       std::function<void()> action, const std::string& name = {});

}  // namespace account::ui

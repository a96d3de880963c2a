#include "company/ui/designer/designer_preview.h"

#include <algorithm>
#include <array>
#include <utility>

#include "account/sign_in/sign_in_texts.h"
#include "account/ui/sign_in/sign_in_page_frame.h"
#include "common/texts/placeholder_format.h"

namespace company::ui {
namespace {

namespace st = account::sign_in_texts;
using account::AuthElementStyle;

// Pictures of controls: the preview is looked at, never used.
Gtk::Widget* still(Gtk::Widget* widget) {
  widget->set_can_focus(false);
  if (auto* container = dynamic_cast<Gtk::Container*>(widget))
    for (auto* child : container->get_children()) still(child);
  return widget;
}

Gtk::Widget* chip(const std::string& words, const char* icon = nullptr) {
  auto* button = Gtk::make_managed<Gtk::Button>(words);
  if (icon) {
    button->set_image_from_icon_name(icon);
    button->set_always_show_image(true);
  }
  button->set_halign(Gtk::ALIGN_CENTER);
  return still(button);
}

Gtk::Widget* control(AuthElementStyle style, const std::string& words) {
  return still(account::ui::buildSignInElementControl(style, words, {}));
}

// What each element looks like on the sample sign-in page, in the member's language; the
// language and server chips and Telegram read the same in every language.
account::ui::ElementBuilders sampleElements(const account::SignInDesign& design,
                                            const std::string& tag, texts::Language language) {
  const auto word = [language](const texts::TextRow& row) {
    return std::string(row.form(language));
  };
  const auto own = [&design, tag, word](const char* key, const texts::TextRow& standard) {
    return account::signInDesignText(design, tag, key).value_or(word(standard));
  };
  account::ui::ElementBuilders out;
  out["language"] = [](AuthElementStyle) {
    return chip("English", "preferences-desktop-locale-symbolic");
  };
  out["server"] = [](AuthElementStyle) { return chip("Server: Automatic"); };
  out["welcome"] = [welcome = account::signInDesignText(design, tag, "welcome")](
                       AuthElementStyle) -> Gtk::Widget* {
    if (!welcome) return nullptr;
    auto* label = Gtk::make_managed<Gtk::Label>(*welcome);
    label->set_line_wrap(true);
    label->set_justify(Gtk::JUSTIFY_CENTER);
    return label;
  };
  out["remember"] = [remember = word(st::kRememberMe)](AuthElementStyle) {
    auto* check = Gtk::make_managed<Gtk::CheckButton>(remember);
    check->set_active(true);
    return still(check);
  };
  const std::array provider{texts::TextParam("provider", "Google")};
  out["google"] = [google = texts::fillPlaceholders(st::kContinueWith.form(language), provider)](
                      AuthElementStyle) { return control(AuthElementStyle::Button, google); };
  out["reset"] = [reset = own("reset_label", st::kReset)](AuthElementStyle style) {
    return control(style, reset);
  };
  out["register"] = [words = own("register_label", st::kRegister)](AuthElementStyle style) {
    return control(style, words);
  };
  out["legal"] = [links = std::array{word(st::kPrivacyPolicy), word(st::kTermsOfService),
                                     word(st::kAccountDeletionHelp)}](AuthElementStyle style) {
    auto* row = Gtk::make_managed<Gtk::FlowBox>();
    row->set_selection_mode(Gtk::SELECTION_NONE);
    row->set_halign(Gtk::ALIGN_CENTER);
    row->set_max_children_per_line(3);
    for (const auto& link : links) row->add(*control(style, link));
    return still(row);
  };
  out["support"] = [support = word(st::kContactUs)](AuthElementStyle style) {
    return control(style, support);
  };
  out["telegram"] = [](AuthElementStyle style) { return control(style, "Telegram"); };
  return out;
}

}  // namespace

DesignerPreview::DesignerPreview(account::ui::DesignPictureSource pictures)
    : pictures_(std::move(pictures)) {
  set_name("auth_design_preview");
  set_hexpand(true);
  set_vexpand(true);
  set_size_request(-1, 240);
  offscreen_.signal_damage_event().connect([this](GdkEventExpose*) {
    queue_draw();
    return false;
  });
}

DesignerPreview::~DesignerPreview() {
  if (frame_) offscreen_.remove();
}

void DesignerPreview::show(const account::SignInDesign& design, int width,
                           const std::string& localeTag, texts::Language language) {
  // A new colour or radius restyles the page in place: no widget made again.
  if (page_ && width == width_ && localeTag == localeTag_ && language == language_ &&
      page_->restyle(design)) {
    // Put back at once so every widget's style is made anew now, not on the window's next
    // frame: the pane's next paint shows the new look.
    offscreen_.remove();
    offscreen_.add(*frame_);
    offscreen_.check_resize();
    queue_draw();
    return;
  }
  auto form = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  for (const auto* hint :
       {&account::sign_in_texts::kEmailLabel, &account::sign_in_texts::kPasswordLabel}) {
    // A picture of the form: never focused, named for whoever reads the tree.
    auto* entry = Gtk::make_managed<Gtk::Entry>();
    entry->set_placeholder_text(std::string(hint->form(language)));
    entry->get_accessible()->set_name(std::string(hint->form(language)));
    entry->set_can_focus(false);
    form->pack_start(*entry, Gtk::PACK_SHRINK);
  }
  auto builders = sampleElements(design, localeTag, language);
  auto frame = std::make_unique<account::ui::SignInPageFrame>(
      design, account::ui::SignInPageFrameArgs{.title = account::productNameForLocale(localeTag),
                                               .form = form.get(),
                                               .builders = std::move(builders),
                                               .offersBack = false,
                                               .onBack = {},
                                               .backLabel = {},
                                               .localeTag = localeTag,
                                               .companyName = {},
                                               .pictures = pictures_});
  frame->set_name("auth_design_preview_frame");
  if (frame_) offscreen_.remove();
  page_ = frame.get();
  width_ = width;
  localeTag_ = localeTag;
  language_ = language;
  frame_ = std::move(frame);
  form_ = std::move(form);
  frame_->set_size_request(width, kPreviewHeight);
  offscreen_.add(*frame_);
  offscreen_.show_all();
  // Laid out now, not on the offscreen window's next frame: the pane's next paint shows it.
  offscreen_.check_resize();
  queue_draw();
}

bool DesignerPreview::paintScaled(const Cairo::RefPtr<Cairo::Context>& cr, int width, int height) {
  // The frame drawn straight at the pane's scale: no picture of it in between, never an older
  // one, and sharp at any scale.
  if (!frame_ || !frame_->get_mapped()) return false;
  offscreen_.check_resize();  // the frame's own second pass (its width chose its layout)
  const int frameWidth = frame_->get_allocated_width();
  const int frameHeight = frame_->get_allocated_height();
  if (frameWidth <= 1 || frameHeight <= 1) return false;
  const double scale = std::min({1.0, width / double(frameWidth), height / double(frameHeight)});
  const double left = (width - frameWidth * scale) / 2;
  cr->save();
  cr->translate(std::max(0.0, left), 0);
  cr->scale(scale, scale);
  cr->rectangle(0, 0, frameWidth, frameHeight);
  cr->clip();
  gtk_widget_draw(frame_->gobj(), cr->cobj());
  cr->restore();
  return true;
}

bool DesignerPreview::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  return paintScaled(cr, get_allocated_width(), get_allocated_height());
}

}  // namespace company::ui

#include "company/ui/designer/designer_preview.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "account/sign_in/sign_in_texts.h"
#include "account/ui/sign_in/sign_in_page_frame.h"
#include "common/texts/placeholder_format.h"
#include "common/ui/controls/shared_control_texts.h"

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
                                            const std::string& tag, texts::Language language,
                                            const std::vector<std::string>& offered) {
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
  std::erase_if(out, [&offered](const auto& entry) {
    return std::find(offered.begin(), offered.end(), entry.first) == offered.end();
  });
  return out;
}

// The page's sample form: its fields 12 px apart, then its submit button, which does nothing.
std::unique_ptr<Gtk::Widget> sampleForm(const PreviewSample& sample) {
  auto form = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 12);
  for (const auto& label : sample.fields) {
    // A picture of the form: never focused, named for whoever reads the tree.
    auto* entry = Gtk::make_managed<Gtk::Entry>();
    entry->set_placeholder_text(label);
    entry->get_accessible()->set_name(label);
    entry->set_can_focus(false);
    form->pack_start(*entry, Gtk::PACK_SHRINK);
  }
  auto* submit = Gtk::make_managed<Gtk::Button>(sample.submit);
  submit->set_name("auth_design_preview_submit");
  submit->get_style_context()->add_class("suggested-action");
  submit->set_can_focus(false);
  form->pack_start(*submit, Gtk::PACK_SHRINK);
  return form;
}

// A theme of the preview's brightness on the application's brand colour: the application's own
// in its brightness, grown from its primary in the other.
account::AppThemeColours baseTheme(bool dark) {
  const auto app = account::ui::currentAppThemeColours();
  return app.dark == dark ? app : account::generatedScheme(app.primary, dark);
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
  show(design,
       PreviewSettings{
           .width = width, .localeTag = localeTag, .language = language, .companyName = {}});
}

void DesignerPreview::show(const account::SignInDesign& design, const PreviewSettings& settings) {
  // A new colour or radius restyles the page in place: no widget made again.
  if (page_ && made_ == settings && page_->restyle(design)) {
    // Put back at once so every widget's style is made anew now, not on the window's next
    // frame: the pane's next paint shows the new look.
    offscreen_.remove();
    offscreen_.add(*frame_);
    offscreen_.check_resize();
    queue_draw();
    return;
  }
  const auto sample = previewSample(settings.page, design, settings.companyName, settings.localeTag,
                                    settings.language);
  auto form = sampleForm(sample);
  auto builders = sampleElements(design, settings.localeTag, settings.language, sample.elements);
  auto frame = std::make_unique<account::ui::SignInPageFrame>(
      design,
      account::ui::SignInPageFrameArgs{
          .title = sample.defaultTitle,
          .form = form.get(),
          .builders = std::move(builders),
          .offersBack = sample.secondary,
          .onBack = {},
          .backLabel = std::string(common::ui::control_texts::kBack.form(settings.language)),
          .localeTag = settings.localeTag,
          .companyName = settings.companyName.value_or(std::string()),
          .pictures = pictures_,
          .baseTheme = baseTheme(settings.dark)});
  frame->set_name("auth_design_preview_frame");
  if (frame_) offscreen_.remove();
  page_ = frame.get();
  made_ = settings;
  frame_ = std::move(frame);
  form_ = std::move(form);
  frame_->set_size_request(settings.width, kPreviewHeight);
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
  // In a frame with a thin border and rounded corners that clip the page.
  const double w = frameWidth * scale, h = frameHeight * scale, r = std::min({12.0, w / 2, h / 2});
  const auto rounded = [&] {
    cr->begin_new_sub_path();
    cr->arc(w - r, r, r, -M_PI / 2, 0);
    cr->arc(w - r, h - r, r, 0, M_PI / 2);
    cr->arc(r, h - r, r, M_PI / 2, M_PI);
    cr->arc(r, r, r, M_PI, 3 * M_PI / 2);
    cr->close_path();
  };
  cr->save();
  cr->translate(std::max(0.0, left), 0);
  cr->save();
  rounded();
  cr->clip();
  cr->scale(scale, scale);
  gtk_widget_draw(frame_->gobj(), cr->cobj());
  cr->restore();
  rounded();
  cr->set_source_rgba(0.5, 0.5, 0.5, 0.6);
  cr->set_line_width(1);
  cr->stroke();
  cr->restore();
  return true;
}

bool DesignerPreview::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  return paintScaled(cr, get_allocated_width(), get_allocated_height());
}

}  // namespace company::ui

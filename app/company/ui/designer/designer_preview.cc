#include "company/ui/designer/designer_preview.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "account/sign_in/sign_in_texts.h"
#include "account/ui/sign_in/sign_in_page_frame.h"

namespace company::ui {
namespace {

// What an element looks like in the preview: its key as words, in its style.
Gtk::Widget* previewElement(const std::string& key, account::AuthElementStyle style) {
  std::string words = key;
  std::replace(words.begin(), words.end(), '_', ' ');
  if (!words.empty()) words[0] = static_cast<char>(std::toupper(words[0]));
  if (style == account::AuthElementStyle::Button) return Gtk::make_managed<Gtk::Button>(words);
  auto* label = Gtk::make_managed<Gtk::Label>(words);
  if (style == account::AuthElementStyle::Link) label->get_style_context()->add_class("link");
  return label;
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
  account::ui::ElementBuilders builders;
  for (const auto& element : design.elements)
    builders[element.key] = [key = element.key](account::AuthElementStyle style) {
      return previewElement(key, style);
    };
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

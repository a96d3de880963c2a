/*
 * Shows the stored icon as a cropped square and lets the member replace or remove it. Clicks go to
 * state_, whose observer calls follow(), and that redraws the preview, labels and buttons from
 * state_ and picking_. An upload runs from the file dialog through readFileStart() into
 * state_.upload(). The constructor subscribes before it asks for the load, so the first answer is
 * not missed.
 */
#include "company/ui/setup/app_icon_screen.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "common/texts/app_localizations.h"
#include "company/setup/app_icon_texts.h"

namespace company::ui {
namespace {

namespace it = icon_texts;
constexpr int kPreview = 128;

::texts::Language languageOf(common::ui::AppScope& scope) {
  return common::ui::localizationsOf(scope).language();
}

// At most one byte past the limit: enough to refuse a larger file without reading it whole.
std::optional<std::string> readFileStart(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(kAppIconLimit + 1, '\0');
  // A file shorter than the buffer sets the stream's fail bit, so gcount() tells how much arrived
  // and resize() drops the unused zeros. An empty file gives an empty string, not none.
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// Scales the shorter side to kPreview and cuts the longer one evenly at both ends: 512 by 256 gets
// scale 0.5, becomes 256 by 128, and the crop starts at x = 64, y = 0. Bytes the PNG loader
// rejects raise Glib::Error and give an empty pointer.
Glib::RefPtr<Gdk::Pixbuf> coverSquare(const std::string& png) {
  try {
    auto loader = Gdk::PixbufLoader::create("png");
    loader->write(reinterpret_cast<const guint8*>(png.data()), png.size());
    loader->close();
    auto picture = loader->get_pixbuf();
    if (!picture) return {};
    const int w = picture->get_width(), h = picture->get_height();
    const double scale = static_cast<double>(kPreview) / std::min(w, h);
    auto scaled =
        picture->scale_simple(std::max(1, static_cast<int>(w * scale)),
                              std::max(1, static_cast<int>(h * scale)), Gdk::INTERP_BILINEAR);
    // The cast to int can leave the shorter side at 127 (128.0 / 49 * 49 falls just under 128), so
    // offset and size are clamped to stay inside the scaled picture.
    const int x = (scaled->get_width() - kPreview) / 2, y = (scaled->get_height() - kPreview) / 2;
    return Gdk::Pixbuf::create_subpixbuf(scaled, std::max(0, x), std::max(0, y),
                                         std::min(kPreview, scaled->get_width()),
                                         std::min(kPreview, scaled->get_height()));
  } catch (const Glib::Error&) {
    return {};
  }
}

}  // namespace

AppIconScreen::AppIconScreen(common::ui::AppScope& scope, PickFile pickFile)
    : CompanyFormPage(scope, "company_app_icon", std::string(it::kTitle.form(languageOf(scope)))),
      language_(languageOf(scope)),
      pickFile_(std::move(pickFile)),
      state_(core::SessionApi(scope.states.session), language_, [&scope](const std::string& text) {
        account::ui::showAreaMessage(scope, text, true);
      }) {
  addLine(std::string(it::kIntro.form(language_)));
  preview_.set_name("company_app_icon_preview");
  preview_.set_halign(Gtk::ALIGN_CENTER);
  preview_.set_size_request(kPreview, kPreview);
  preview_.get_style_context()->add_class("app-icon-preview");
  noIcon_.set_text(std::string(it::kNoIcon.form(language_)));
  noIcon_.set_line_wrap(true);
  noIcon_.set_justify(Gtk::JUSTIFY_CENTER);
  previewBody_.add(noIcon_, "none");
  previewBody_.add(image_, "icon");
  preview_.add(previewBody_);
  form_.pack_start(preview_, Gtk::PACK_SHRINK);
  auto* buttons = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  upload_.set_name("company_app_icon_upload");
  upload_.set_image_from_icon_name("document-send-symbolic");
  upload_.set_always_show_image(true);
  upload_.signal_clicked().connect([this] { pickAndUpload(); });
  remove_.set_name("company_app_icon_remove");
  remove_.set_label(std::string(it::kRemove.form(language_)));
  remove_.set_image_from_icon_name("user-trash-symbolic");
  remove_.set_always_show_image(true);
  remove_.signal_clicked().connect([this] { state_.remove(); });
  buttons->pack_start(upload_, Gtk::PACK_SHRINK);
  buttons->pack_start(remove_, Gtk::PACK_SHRINK);
  form_.pack_start(*buttons, Gtk::PACK_SHRINK);
  auto* siteCaption = Gtk::make_managed<Gtk::Label>(std::string(it::kSite.form(language_)));
  siteCaption->set_xalign(0);
  siteCaption->get_style_context()->add_class("dim-label");
  form_.pack_start(*siteCaption, Gtk::PACK_SHRINK);
  site_.set_name("company_app_icon_site");
  site_.set_xalign(0);
  site_.set_line_wrap(true);
  form_.pack_start(site_, Gtk::PACK_SHRINK);
  auto* idCaption = Gtk::make_managed<Gtk::Label>(std::string(it::kAppId.form(language_)));
  idCaption->set_xalign(0);
  idCaption->get_style_context()->add_class("dim-label");
  form_.pack_start(*idCaption, Gtk::PACK_SHRINK);
  appId_.set_name("company_app_icon_app_id");
  appId_.set_xalign(0);
  appId_.set_selectable(true);
  form_.pack_start(appId_, Gtk::PACK_SHRINK);
  show_all();
  // Set after show_all(), so that a later show_all() on a container cannot bring Remove back while
  // there is no icon.
  remove_.set_no_show_all(true);
  changes_ = state_.observe([this] { follow(); });
  follow();
  startWith([this] { state_.load(); });
}

void AppIconScreen::pickAndUpload() {
  // One dialog at a time, and none while an upload runs.
  if (picking_ || state_.busy() || !pickFile_) return;
  // Set before the dialog opens because the answer may come at once, as it does when the desktop
  // services are gone; set afterwards, it would stay true and block further picks.
  picking_ = true;
  follow();
  pickFile_({.name = "PNG", .patterns = {"*.png"}, .mimeTypes = {"image/png"}},
            [this, alive = lifetime_.watch()](std::optional<std::string> path) {
              // The dialog can outlive the screen, so the token is checked before any member is
              // touched. picking_ is cleared ahead of the other returns, so a cancelled dialog
              // enables the buttons again.
              if (alive.expired()) return;
              picking_ = false;
              follow();
              if (!path) return;
              auto bytes = readFileStart(*path);
              if (!bytes) return;
              state_.upload(*path, std::move(*bytes));
            });
}

void AppIconScreen::follow() {
  if (!state_.loading()) showForm();
  const auto& info = state_.info();
  const auto& icon = state_.icon();
  Glib::RefPtr<Gdk::Pixbuf> picture = icon ? coverSquare(*icon) : Glib::RefPtr<Gdk::Pixbuf>();
  if (picture) {
    image_.set(picture);
    previewBody_.set_visible_child("icon");
  } else {
    previewBody_.set_visible_child("none");
  }
  // Asks whether an icon is stored, not whether it can be drawn: one that coverSquare() cannot
  // decode shows the "none" page but can still be replaced or removed.
  const bool has = icon.has_value();
  upload_.set_label(std::string((has ? it::kReplace : it::kUpload).form(language_)));
  remove_.set_visible(has);
  upload_.set_sensitive(!state_.busy() && !picking_);
  remove_.set_sensitive(!state_.busy() && !picking_);
  site_.set_text(info.siteUrl ? *info.siteUrl : std::string(it::kSiteNotSet.form(language_)));
  appId_.set_text(info.appId ? *info.appId : "-");
}

}  // namespace company::ui

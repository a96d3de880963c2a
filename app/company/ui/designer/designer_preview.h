#pragma once
// The sign-in designer's preview: the page frame of a design for one of the pages before sign-in,
// with that page's sample form and elements, on a light or dark base theme, laid out offscreen
// at a device width and 800 px high, so the page's own width rules see that width, then painted
// scaled down into whatever space the pane has, in a thin rounded border.

#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "account/sign_in/sign_in_design.h"
#include "account/ui/sign_in/design_pictures.h"
#include "common/texts/language.h"
#include "company/designer/designer_sections.h"

namespace account::ui {
class SignInPageFrame;
}

namespace company::ui {

inline constexpr int kPreviewHeight = 800;

// What the preview draws besides the design.
struct PreviewSettings {
  PreviewPage page = PreviewPage::SignIn;
  int width = 390;
  bool dark = false;
  std::string localeTag;  // the member's language, not the Text section's
  texts::Language language{};
  std::optional<std::string> companyName;
  bool operator==(const PreviewSettings&) const = default;
};

class DesignerPreview : public Gtk::DrawingArea {
 public:
  explicit DesignerPreview(account::ui::DesignPictureSource pictures = {});
  ~DesignerPreview() override;

  // The frame of `design` as `settings` say.
  void show(const account::SignInDesign& design, const PreviewSettings& settings);
  // The sign-in page at `width`, light, texts in the member's language and locale.
  void show(const account::SignInDesign& design, int width, const std::string& localeTag,
            texts::Language language);
  // The frame as last laid out.
  Gtk::Widget* frame() const { return frame_.get(); }
  // The frame's picture scaled to fit `width` × `height`, centred across; false before the
  // frame has been drawn.
  bool paintScaled(const Cairo::RefPtr<Cairo::Context>& cr, int width, int height);

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;

 private:
  account::ui::DesignPictureSource pictures_;
  Gtk::OffscreenWindow offscreen_;
  std::unique_ptr<Gtk::Widget> form_;  // the frame holds it: it goes after the frame
  std::unique_ptr<Gtk::Widget> frame_;
  account::ui::SignInPageFrame* page_ = nullptr;  // frame_ as the page it is
  // What the frame was made for: an edit of the look alone keeps it.
  std::optional<PreviewSettings> made_;
};

}  // namespace company::ui

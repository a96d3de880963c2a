#pragma once
// The sign-in designer's preview: the sign-in page frame of a design laid out offscreen at a
// device width and 800 px high, so the page's own width rules see that width, then painted
// scaled down into whatever space the pane has.

#include <memory>
#include <string>

#include <gtkmm.h>

#include "account/sign_in/sign_in_design.h"
#include "account/ui/sign_in/design_pictures.h"
#include "common/texts/language.h"

namespace account::ui {
class SignInPageFrame;
}

namespace company::ui {

inline constexpr int kPreviewHeight = 800;
inline constexpr int kPreviewWidths[] = {390, 768, 1200};

class DesignerPreview : public Gtk::DrawingArea {
 public:
  explicit DesignerPreview(account::ui::DesignPictureSource pictures = {});
  ~DesignerPreview() override;

  // The frame of `design` at `width`, texts in the member's language and locale.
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
  int width_ = 0;
  std::string localeTag_;
  texts::Language language_{};
};

}  // namespace company::ui

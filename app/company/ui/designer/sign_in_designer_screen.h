#pragma once
// The sign-in designer's screen ("auth_design"): the four actions beside the title, the
// sections (layout and pictures, theme, elements moved by named up and down buttons, the six page
// texts per language) and a preview: the chosen page before sign-in in the page frame, laid out
// offscreen at the chosen device's width and 800 px high on a light or dark base, painted scaled
// into the space beside the sections (below them under 1000 px).

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "account/ui/sign_in/design_pictures.h"
#include "cards/ui/busy_indicator.h"
#include "common/lifetime_token.h"
#include "common/texts/text_row.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/page_header.h"
#include "company/designer/sign_in_designer.h"
#include "company/ui/designer/designer_preview.h"

namespace company::ui {

// What the designer takes from the desktop: the file dialog of the picture types (its title told
// in the member's language as the dialog opens) and the design's pictures. Either may be empty:
// no dialog opens, no picture is drawn.
struct DesignerDesktop {
  std::function<void(const ::texts::TextRow& title,
                     std::function<void(std::optional<std::string>)> chosen)>
      openPicture{};
  account::ui::DesignPictureSource pictures{};
};

class SignInDesignerScreen : public Gtk::Box {
 public:
  explicit SignInDesignerScreen(common::ui::AppScope& scope, DesignerDesktop desktop = {});
  ~SignInDesignerScreen() override;

  SignInDesigner& designer() { return *designer_; }
  // The frame as last laid out, for tests and the painter.
  Gtk::Widget* previewFrame() const { return preview_.frame(); }
  int previewWidth() const { return previewWidth_; }
  void setPreviewWidth(int width);
  PreviewPage previewPage() const { return previewPage_; }
  bool previewDark() const { return previewDark_; }

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;

 private:
  // The label and the four actions in the title bar, or narrower in the bottom bar.
  void placeActions(bool narrow);
  void render();
  void renderSections();
  // The six boxes of the Text section's language, made afresh when the language changes.
  void renderTexts();
  void renderPreview();
  void buildPreviewControls(texts::Language language);
  void buildLayoutCards(Gtk::Box& section, texts::Language language);
  void buildPictures(Gtk::Box& section, texts::Language language);
  void buildTheme(Gtk::Box& section, texts::Language language);
  // One element's card: handle, label, switch, moves, then its position and style.
  Gtk::Widget* elementCard(const account::SignInElement& element, std::size_t index,
                           std::size_t count, texts::Language language);
  void renderPictures();
  void renderTheme();
  void confirm(std::string question, std::function<void(bool)> answer);
  void chooseVersion(const PublishedVersions& versions,
                     std::function<void(std::optional<PublishedVersion>)> chosen);

  common::ui::AppScope& scope_;
  DesignerDesktop desktop_;
  std::unique_ptr<SignInDesigner> designer_;
  common::ui::PageHeader header_;
  Gtk::Label unpublished_;
  Gtk::Button history_, reset_, save_, publish_;
  Gtk::Box bottomBar_{Gtk::ORIENTATION_VERTICAL, 4};
  Gtk::Box bottomRow_{Gtk::ORIENTATION_HORIZONTAL, 6};
  Gtk::Box bottomMain_{Gtk::ORIENTATION_HORIZONTAL, 6};
  bool narrow_ = false;
  sigc::connection replacing_;
  Gtk::Stack body_;
  cards::ui::BusyIndicator spinner_{"auth_design_loading", 24};
  Gtk::Label error_;
  Gtk::Paned editor_{Gtk::ORIENTATION_HORIZONTAL};
  Gtk::ScrolledWindow sectionsScroller_;
  Gtk::Box sections_{Gtk::ORIENTATION_VERTICAL, 10};
  // The four layout cards, one group: Tab reaches the chosen one, the arrows the others.
  std::array<Gtk::RadioButton*, 4> layoutCards_{};
  std::array<Gtk::Image*, 4> layoutChecks_{};
  Glib::RefPtr<Gtk::CssProvider> cardStyle_;
  struct PictureRow {
    Gtk::Image thumbnail;
    Gtk::Button remove, upload;
    std::optional<std::string> shown;  // the picture id the thumbnail was asked for
  };
  std::array<PictureRow, 2> pictureRows_;  // logo, background
  Gtk::Label logoSizeLabel_;
  Gtk::ComboBoxText logoSize_;
  Gtk::Label backgroundUnused_;
  Gtk::Label overlayLabel_;
  Gtk::Scale overlay_;
  Gtk::ComboBoxText mode_;
  struct ColourRow {
    Gtk::Button pick;
    Gtk::DrawingArea swatch;
    Gtk::Label value;
    Gtk::Button clear;
  };
  std::array<ColourRow, 7> colourRows_;
  Gtk::Label contrast_;
  Gtk::ComboBoxText buttonStyle_;
  Gtk::Label radiusLabel_;
  Gtk::Scale radius_;
  Gtk::Box elements_{Gtk::ORIENTATION_VERTICAL, 4};
  Gtk::Label googleWarning_;
  Gtk::ComboBoxText textLanguage_;
  Gtk::Box textBoxes_{Gtk::ORIENTATION_VERTICAL, 6};
  std::string textLanguageShown_;  // the language the boxes were made for
  // The boxes' texts and how each is set, in the order of the text keys.
  std::vector<std::function<std::string()>> textReaders_;
  std::vector<std::function<void(const std::string&)>> textWriters_;
  Gtk::Box previewPane_{Gtk::ORIENTATION_VERTICAL, 8};
  Gtk::Label previewHeading_;
  Gtk::Box previewControls_{Gtk::ORIENTATION_HORIZONTAL, 8};
  Gtk::ComboBoxText pageChoice_;
  Gtk::ComboBoxText widthChoice_;
  Gtk::ToggleButton brightness_;
  DesignerPreview preview_;
  int previewWidth_ = 390;
  PreviewPage previewPage_ = PreviewPage::SignIn;
  bool previewDark_ = false;
  bool filling_ = false;  // the controls are being set from the design
  bool wide_ = true;
  std::vector<std::unique_ptr<Gtk::Widget>> retired_;  // rows replaced, deleted when idle
  sigc::connection retiring_;
  std::string refocus_;  // the move button that had the focus before the rows were rebuilt
  common::LifetimeToken lifetime_;
};

}  // namespace company::ui

/*
 * Builds the editor of a sign-in design and keeps its controls in step with a SignInDesigner,
 * which holds the design. An edit goes from a control's signal to designer_, and the changed
 * callback given to it runs render(), which writes the design back into the controls and the
 * preview. While the code itself fills controls, filling_ is up, so the signals this causes are
 * not taken for edits. The constructor makes the widgets first, then designer_, and then renders
 * and loads. Work that must not happen inside a running signal or allocation waits for an idle
 * turn.
 */
#include "company/ui/designer/sign_in_designer_screen.h"

#include <gdkmm/general.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "account/sign_in/sign_in_design.h"
#include "account/sign_in/sign_in_texts.h"
#include "account/ui/area/account_area_widgets.h"
#include "account/ui/sign_in/sign_in_page_frame.h"
#include "common/text_utilities.h"
#include "common/texts/placeholder_format.h"
#include "common/texts/server_date_format.h"
#include "common/ui/colours/colour_picker.h"
#include "common/ui/controls/combo_choices.h"
#include "common/ui/controls/focus_margin.h"
#include "common/ui/controls/showing_viewport.h"
#include "company/designer/designer_texts.h"

namespace company::ui {

namespace dt = designer_texts;
using account::AuthLayout;

namespace {

// The place of a layout here is also its index in layoutCards_ and layoutChecks_, and the order of
// the cards on screen. buildLayoutCards fills those by this index and renderSections reads them by
// it.
constexpr std::array kLayouts{
    std::tuple{AuthLayout::Centered, &dt::kLayoutCentered, &dt::kLayoutCenteredAbout},
    std::tuple{AuthLayout::Split, &dt::kLayoutSplit, &dt::kLayoutSplitAbout},
    std::tuple{AuthLayout::FullImage, &dt::kLayoutFullImage, &dt::kLayoutFullImageAbout},
    std::tuple{AuthLayout::Minimal, &dt::kLayoutMinimal, &dt::kLayoutMinimalAbout}};

// A layout's picture in the card's own colour: a portrait frame, a split, a wallpaper with a
// card, short lines of text.
void drawLayoutIcon(const Cairo::RefPtr<Cairo::Context>& cr, AuthLayout layout, Gdk::RGBA colour) {
  // The shapes are measured for the 32 × 32 area that buildLayoutCards requests. The portrait
  // frame, for example, runs from x 9 to 23 and from y 4 to 28, which leaves equal room on
  // opposite sides.
  cr->set_source_rgba(colour.get_red(), colour.get_green(), colour.get_blue(), colour.get_alpha());
  cr->set_line_width(2);
  switch (layout) {
    case AuthLayout::Centered:
      cr->rectangle(9, 4, 14, 24);
      cr->stroke();
      cr->rectangle(12, 12, 8, 8);
      cr->fill();
      break;
    case AuthLayout::Split:
      cr->rectangle(3, 6, 26, 20);
      cr->stroke();
      cr->rectangle(3, 6, 13, 20);
      cr->fill();
      break;
    case AuthLayout::FullImage:
      cr->rectangle(3, 6, 26, 20);
      cr->fill();
      // The card on the wallpaper is a nearly opaque white whatever the theme, since the picture's
      // own colour already fills the area behind it.
      cr->set_source_rgba(1, 1, 1, 0.85);
      cr->rectangle(11, 10, 10, 12);
      cr->fill();
      break;
    case AuthLayout::Minimal:
      // Each pair is a line's height and its length: the second runs from x 7 to 19 at y 16. The
      // three are gathered into one path and stroked together after the loop.
      for (const auto& [y, width] : {std::pair{10, 18}, std::pair{16, 12}, std::pair{22, 15}}) {
        cr->move_to(7, y);
        cr->line_to(7 + width, y);
      }
      cr->stroke();
      break;
  }
}
// The order in which the position picker lists its choices; the ids it stores come from
// authPositionStored, not from the index.
constexpr std::array kPositions{
    std::pair{account::AuthPosition::Top, &dt::kPositionTop},
    std::pair{account::AuthPosition::AboveForm, &dt::kPositionAboveForm},
    std::pair{account::AuthPosition::BelowButton, &dt::kPositionBelowButton},
    std::pair{account::AuthPosition::Footer, &dt::kPositionFooter}};
// The two limits below are compared with the width of the whole screen. At 800 px the actions
// stand in the title bar and the preview lies below the sections; at 719 px the actions move to
// the bottom bar; from 1000 px on the preview stands beside the sections, which then get 440 px.
constexpr int kSectionsWidth = 440;
constexpr int kSideBySideWidth = 1000;
constexpr int kActionsInTitleWidth = 720;

// The wording is escaped because the label reads markup: a "&" or "<" in a translation would
// otherwise break the heading.
Gtk::Label* heading(const texts::TextRow& row, texts::Language language) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  label->set_markup("<b>" + Glib::Markup::escape_text(std::string(row.form(language))) + "</b>");
  label->set_xalign(0);
  return label;
}

// The index of a kind here is its index in pictureRows_, both when the rows are built and when
// they are rendered, so the two must keep the same length and order.
constexpr std::array kPictureKinds{
    std::tuple{PictureKind::Logo, &dt::kLogo, &dt::kLogoHint},
    std::tuple{PictureKind::Background, &dt::kBackground, &dt::kBackgroundHint}};
// Must follow the numbering of account::ColourRole: buildTheme and renderTheme turn the row index
// into a role by a cast, so a text out of order would label another role's colour.
constexpr std::array kColourRoleTexts{
    &dt::kColourPrimary, &dt::kColourAccent, &dt::kColourBackground, &dt::kColourCard,
    &dt::kColourHeading, &dt::kColourText,   &dt::kColourLink};
constexpr int kThumbnail = 56;
// The handle offers this target and the cards accept it, so both ends must use the same name; with
// TARGET_SAME_APP a drag from another application is not taken.
constexpr const char* kElementDragTarget = "application/x-vantyr-design-element";

// The control of `name` below `root`, else null.
Gtk::Widget* namedWithin(Gtk::Widget& root, const std::string& name) {
  // Depth first, in the order of the children, and the first match wins. Names below the searched
  // root therefore have to be unique, which the element cards ensure by ending them in the
  // element's key.
  if (root.get_name() == name) return &root;
  if (auto* container = dynamic_cast<Gtk::Container*>(&root))
    for (auto* child : container->get_children())
      if (auto* found = namedWithin(*child, name)) return found;
  return nullptr;
}

// The text is set as plain text, not as markup, so wording and values can be passed without
// escaping. A null name leaves the widget's name as it is.
Gtk::Label* note(const std::string& text, const char* name = nullptr) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_xalign(0);
  label->set_line_wrap(true);
  if (name) label->set_name(name);
  return label;
}

// A choice named for screen readers.
void nameChoice(Gtk::ComboBoxText& choice, const std::string& label) {
  common::ui::nameCombo(choice, label);
}

// A choice of fixed values, named for screen readers by its label.
void fillChoice(Gtk::ComboBoxText& choice, const char* name, const std::string& label,
                std::initializer_list<std::pair<const char*, const texts::TextRow*>> values,
                texts::Language language) {
  // The id of a row is what get_active_id() later returns and what goes into the design, so it has
  // to be the stored spelling. An empty list is allowed: elementCard passes one and appends its
  // own rows.
  choice.set_name(name);
  nameChoice(choice, label);
  for (const auto& [id, row] : values) choice.append(id, std::string(row->form(language)));
}

// Named for screen readers by its label with the value, as it is shown.
void fillSlider(Gtk::Scale& slider, const char* name, int max, int step) {
  // The range runs from 0 to max, with one unlabelled mark per step; step must be above 0, or the
  // loop that sets the marks would not end. The slider draws no value of its own because a label
  // next to it states the value.
  slider.set_name(name);
  slider.set_adjustment(Gtk::Adjustment::create(0, 0, max, step, step, 0));
  slider.set_digits(0);
  slider.set_draw_value(false);
  for (int mark = 0; mark <= max; mark += step) slider.add_mark(mark, Gtk::POS_BOTTOM, "");
}

// A ring in the brand colour drawn over `drawn` while `focused` has the keyboard's focus: the
// toolkit's own marks of a focused box or card are too faint to find, or hidden by the chosen
// card's border.
void ringWhenFocused(Gtk::Widget& drawn, Gtk::Widget& focused, double inset = 1) {
  // Both widgets are held by reference, so each must live as long as the other's signals can fire;
  // the callers here pass one widget for both. Returning false lets the toolkit's own focus
  // handling go on.
  const auto queue = [&drawn](GdkEventFocus*) {
    drawn.queue_draw();
    return false;
  };
  focused.signal_focus_in_event().connect(queue, false);
  focused.signal_focus_out_event().connect(queue, false);
  // Connected after the widget's own drawing, so the ring lies on top of it and is not painted
  // over.
  drawn.signal_draw().connect(
      [&drawn, &focused, inset](const Cairo::RefPtr<Cairo::Context>& cr) {
        // The second test follows the toolkit's rule for visible focus, so a control focused while
        // focus marks are hidden gets no ring.
        if (!focused.has_focus() || !focused.has_visible_focus()) return false;
        // Read at each drawing, so the ring takes up a changed brand colour at the next redraw.
        const auto colour = account::ui::currentAppThemeColours().primary;
        cr->set_source_rgb(colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
        cr->set_line_width(2);
        // The line is 2 px wide and centred on the rectangle: with an inset of 1 it covers the
        // outermost 2 px of the widget, and none of it is cut off at the edge.
        cr->rectangle(inset, inset, drawn.get_allocated_width() - 2 * inset,
                      drawn.get_allocated_height() - 2 * inset);
        cr->stroke();
        return false;
      },
      true);
}

}  // namespace

// Takes the desktop's services over into desktop_, and preview_ is given its picture source from
// there, as the parameter has been moved from by then. Until designer_ is made near the end,
// nothing called from here may use it without a test for null.
SignInDesignerScreen::SignInDesignerScreen(common::ui::AppScope& scope, DesignerDesktop desktop)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL),
      scope_(scope),
      desktop_(std::move(desktop)),
      header_("auth_design_header", [&scope] { scope.navigator.pop(); }),
      preview_(desktop_.pictures) {
  set_name("auth_design");
  const auto language = common::ui::localizationsOf(scope).language();

  header_.setTitle(std::string(dt::kTitle.form(language)), common::ui::localizationsOf(scope));
  header_.title().set_ellipsize(Pango::ELLIPSIZE_END);
  header_.title().set_width_chars(6);
  const std::array actions{std::tuple{&publish_, "auth_design_publish", &dt::kPublish},
                           std::tuple{&save_, "auth_design_save", &dt::kSave},
                           std::tuple{&reset_, "auth_design_reset", &dt::kReset},
                           std::tuple{&history_, "auth_design_history", &dt::kHistory}};
  // Names and tooltips stay the same for both arrangements of the actions and are set once; the
  // words on the buttons change with the width and belong to placeActions.
  for (auto [button, name, row] : actions) {
    button->set_name(name);
    button->set_tooltip_text(std::string(row->form(language)));
  }
  history_.set_image_from_icon_name("document-open-recent-symbolic");
  history_.set_always_show_image(true);
  reset_.set_image_from_icon_name("view-refresh-symbolic");
  publish_.get_style_context()->add_class("suggested-action");
  unpublished_.set_name("auth_design_unpublished");
  unpublished_.set_text(std::string(dt::kUnpublished.form(language)));
  // Here and on the other conditional widgets, this keeps show_all() from revealing something that
  // the state of the design has not called for.
  unpublished_.set_no_show_all(true);
  unpublished_.set_ellipsize(Pango::ELLIPSIZE_END);
  unpublished_.set_width_chars(6);
  pack_start(header_, Gtk::PACK_SHRINK);
  bottomBar_.set_name("auth_design_bottom_bar");
  bottomBar_.set_border_width(8);
  bottomBar_.set_no_show_all(true);
  bottomMain_.set_homogeneous(true);
  bottomRow_.pack_end(bottomMain_, Gtk::PACK_EXPAND_WIDGET);
  bottomBar_.pack_end(bottomRow_, Gtk::PACK_SHRINK);
  // The bar itself is kept out of show_all(), which then does not go down into it either. Its row
  // has to be shown here, or the bar would come up empty in a narrow window.
  bottomRow_.show_all();
  // Starts with the wide arrangement; the first allocation below 720 px moves the actions to the
  // bottom bar.
  placeActions(false);

  // The four handlers look designer_ up when a click comes, so they can be connected although it
  // does not exist yet.
  history_.signal_clicked().connect([this] { designer_->openPublishedVersions(); });
  reset_.signal_clicked().connect([this] { designer_->resetToStandard(); });
  save_.signal_clicked().connect([this] { designer_->saveOrPublish(false); });
  publish_.signal_clicked().connect([this] { designer_->saveOrPublish(true); });

  // The sections.
  sections_.set_name("auth_design_settings");
  sections_.set_border_width(12);
  auto* layoutSection = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  layoutSection->set_name("auth_design_layout_section");
  layoutSection->pack_start(*heading(dt::kLayoutSection, language), Gtk::PACK_SHRINK);
  // Also creates cardStyle_, which the text boxes made by renderTexts use for their tint, so it
  // has to run before the first render of the sections.
  buildLayoutCards(*layoutSection, language);
  buildPictures(*layoutSection, language);
  sections_.pack_start(*layoutSection, Gtk::PACK_SHRINK);
  auto* themeSection = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  themeSection->set_name("auth_design_theme_section");
  themeSection->pack_start(*heading(dt::kThemeSection, language), Gtk::PACK_SHRINK);
  buildTheme(*themeSection, language);
  sections_.pack_start(*themeSection, Gtk::PACK_SHRINK);

  sections_.pack_start(*heading(dt::kElementsSection, language), Gtk::PACK_SHRINK);
  sections_.pack_start(*note(std::string(dt::kElementsHint.form(language))), Gtk::PACK_SHRINK);
  googleWarning_.set_name("auth_design_google_warning");
  googleWarning_.set_line_wrap(true);
  googleWarning_.set_xalign(0);
  googleWarning_.get_style_context()->add_class("warning");
  googleWarning_.set_no_show_all(true);
  sections_.pack_start(googleWarning_, Gtk::PACK_SHRINK);
  // Left empty here: renderSections fills it with a card for each element and replaces the cards
  // at every render.
  elements_.set_name("auth_design_elements");
  sections_.pack_start(elements_, Gtk::PACK_SHRINK);

  auto* textSection = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  textSection->set_name("auth_design_text_section");
  textSection->pack_start(*heading(dt::kTextSection, language), Gtk::PACK_SHRINK);
  textSection->pack_start(*note(std::string(dt::kTextsHint.form(language))), Gtk::PACK_SHRINK);
  textLanguage_.set_name("auth_design_language");
  nameChoice(textLanguage_, std::string(dt::kTextLanguage.form(language)));
  for (const auto& [tag, shown] : kDesignTextLanguages)
    textLanguage_.append(std::string(tag), std::string(shown));
  // Chosen before the handler is connected. renderTexts reads designer_, which is still null at
  // this point, so the signal must not reach it yet.
  textLanguage_.set_active_id("en");
  textLanguage_.signal_changed().connect([this] {
    if (!filling_) renderTexts();
  });
  textSection->pack_start(textLanguage_, Gtk::PACK_SHRINK);
  textSection->pack_start(textBoxes_, Gtk::PACK_SHRINK);
  sections_.pack_start(*textSection, Gtk::PACK_SHRINK);

  buildPreviewControls(language);
  sectionsScroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  // The width is requested because the list does not scroll sideways and the pane is packed so
  // that it neither grows with the window nor shrinks below its request.
  sectionsScroller_.set_size_request(kSectionsWidth, -1);
  // A control reached by Tab, however deep in the list, scrolls into view clear of its edges.
  common::ui::addScrolled(sectionsScroller_, sections_);
  common::ui::keepFocusClear(sectionsScroller_);
  editor_.pack1(sectionsScroller_, false, false);
  // The preview's choices never hold the window wider than the sections: narrower than 1000 px
  // the preview goes below them.
  editor_.pack2(previewPane_, true, true);

  error_.set_name("auth_design_load_error");
  error_.set_line_wrap(true);
  body_.add(spinner_, "loading");
  body_.add(error_, "error");
  body_.add(editor_, "editor");
  pack_start(body_, Gtk::PACK_EXPAND_WIDGET);
  pack_end(bottomBar_, Gtk::PACK_SHRINK);

  // The designer reaches the window through these callbacks alone: questions, the list of
  // versions, messages, the pickers and redrawing. They capture the screen, so the designer may
  // not outlive it. It is made after the widgets because a change reported to render() touches
  // nearly all of them.
  designer_ = std::make_unique<SignInDesigner>(
      SignInDesigner::Services{core::SessionApi(scope.states.session), scope.states.locale,
                               scope.siteInfo},
      SignInDesigner::Window{
          .confirm =
              [this](std::string question, std::function<void(bool)> answer) {
                confirm(std::move(question), std::move(answer));
              },
          .chooseVersion =
              [this](const PublishedVersions& versions,
                     std::function<void(std::optional<PublishedVersion>)> chosen) {
                chooseVersion(versions, std::move(chosen));
              },
          .showMessage = [this](std::string text) { account::ui::showAreaMessage(scope_, text); },
          .changed = [this] { render(); },
          .pickPicture =
              [this](std::function<void(std::optional<std::string>)> chosen) {
                // Where the desktop offers no way to open a picture, a press of Upload opens
                // nothing and no answer is given.
                if (desktop_.openPicture) desktop_.openPicture(dt::kPictures, std::move(chosen));
              },
          .pickColour =
              [this](std::uint32_t initial,
                     std::function<void(std::optional<std::uint32_t>)> chosen) {
                common::ui::pickColour(
                    *this,
                    std::string(
                        dt::kThemeSection.form(common::ui::localizationsOf(scope_).language())),
                    initial, [chosen = std::move(chosen)](std::optional<std::uint32_t> colour) {
                      chosen(colour);
                    });
              },
          .appTheme = [] { return account::ui::currentAppThemeColours(); }});
  // Has to come before render(): a Gtk::Stack switches only to a child that is itself visible, so
  // the first choice of the loading page would otherwise be lost.
  show_all();
  render();
  designer_->load();
}

// The idle callbacks capture the screen, so they are cut off before anything is taken down; one
// that ran later would reach a destroyed object.
SignInDesignerScreen::~SignInDesignerScreen() {
  retiring_.disconnect();
  replacing_.disconnect();
  // The cards in the list were made with plain new and are not managed by their container, so they
  // are deleted here. Those already replaced belong to retired_.
  for (auto* child : elements_.get_children()) {
    elements_.remove(*child);
    delete child;
  }
}

// Moves the badge and the four action buttons between the title bar and the bottom bar. It can be
// called repeatedly and in either direction, since it first takes the widgets out of wherever they
// are. They are members, so leaving a container does not destroy them.
void SignInDesignerScreen::placeActions(bool narrow) {
  narrow_ = narrow;
  const auto language = common::ui::localizationsOf(scope_).language();
  // A widget can have one parent at a time, so each must leave its old bar before it is packed
  // again. At the first call none has a parent and nothing is removed.
  for (Gtk::Widget* action :
       std::initializer_list<Gtk::Widget*>{&unpublished_, &history_, &reset_, &save_, &publish_})
    if (auto* parent = action->get_parent()) parent->remove(*action);
  const std::array words{std::pair{&history_, &dt::kHistory}, std::pair{&reset_, &dt::kReset},
                         std::pair{&save_, &dt::kSave}, std::pair{&publish_, &dt::kPublish}};
  for (auto [button, row] : words) {
    // Narrow, History and Reset are icons with their words as tooltips.
    const bool iconOnly = narrow && (button == &history_ || button == &reset_);
    // Setting the label makes the button's inner widget anew, so the shortening below has to be
    // applied again after it, at each move.
    button->set_label(iconOnly ? "" : std::string(row->form(language)));
    button->get_accessible()->set_name(std::string(row->form(language)));  // an icon has no words
    // History shows its icon in both arrangements. Reset's icon, set in the constructor, is forced
    // to show only when it stands there without words.
    button->set_always_show_image(button == &history_ || iconOnly);
    // Words are shortened, never widen the window; the tooltip keeps them whole.
    for (auto* label = dynamic_cast<Gtk::Label*>(button->get_child()); label; label = nullptr) {
      // With an ellipsis allowed, the label's smallest width is about 4 characters instead of its
      // whole text, so long translations give way before the window has to grow.
      label->set_ellipsize(Pango::ELLIPSIZE_END);
      label->set_width_chars(4);
    }
  }
  if (narrow) {
    bottomBar_.pack_start(unpublished_, Gtk::PACK_SHRINK);
    bottomRow_.pack_start(history_, Gtk::PACK_SHRINK);
    bottomRow_.pack_start(reset_, Gtk::PACK_SHRINK);
    bottomMain_.pack_start(save_, Gtk::PACK_EXPAND_WIDGET);
    bottomMain_.pack_start(publish_, Gtk::PACK_EXPAND_WIDGET);
  } else {
    // Packed from the end, so the first one stands outermost: Publish at the edge, then Save,
    // Reset, History and the badge going inwards.
    header_.pack_end(publish_, Gtk::PACK_SHRINK);
    header_.pack_end(save_, Gtk::PACK_SHRINK);
    header_.pack_end(reset_, Gtk::PACK_SHRINK);
    header_.pack_end(history_, Gtk::PACK_SHRINK);
    header_.pack_end(unpublished_, Gtk::PACK_SHRINK);
  }
  // The inner widgets made by set_label() may still be hidden when the screen has long been shown,
  // so the buttons are shown again with their contents.
  for (auto [button, row] : words) button->show_all();
  bottomBar_.set_visible(narrow);
  // The constructor calls this before designer_ exists; the badge then stays hidden until render()
  // knows the design's state.
  unpublished_.set_visible(designer_ && designer_->view().envelope.hasUnpublishedChanges);
}

void SignInDesignerScreen::on_size_allocate(Gtk::Allocation& allocation) {
  // The actions move between the title bar and the bottom bar after this allocation.
  if (const bool narrow = allocation.get_width() < kActionsInTitleWidth;
      narrow != narrow_ && !replacing_.connected())
    replacing_ = Glib::signal_idle().connect([this] {
      // The width is read again because it may have changed since the callback was queued: an
      // allocation of 700 px followed by one of 750 px ends in the title bar. Moving widgets
      // between containers during an allocation would ask for another layout in the middle of this
      // one, and the connection test keeps a single move pending.
      placeActions(get_allocated_width() < kActionsInTitleWidth);
      return false;
    });
  const bool wide = allocation.get_width() >= kSideBySideWidth;
  // Acts only when the limit is crossed, so a divider the member has dragged keeps its place
  // through other changes of size.
  if (wide != wide_) {
    wide_ = wide;
    editor_.set_orientation(wide ? Gtk::ORIENTATION_HORIZONTAL : Gtk::ORIENTATION_VERTICAL);
    // Narrower, the sections take the upper part and the preview follows below them.
    editor_.set_position(wide ? kSectionsWidth : allocation.get_height() / 2);
    previewHeading_.set_visible(!wide);
  }
  // Called last, so the children are laid out with the orientation and divider just chosen.
  Gtk::Box::on_size_allocate(allocation);
}

// Brings the whole screen in line with the designer's view. It is the callback for any reported
// change, so it must work in each state: while loading, after a failed load, and with a design at
// hand. Loading wins over an error, and an error over the editor.
void SignInDesignerScreen::render() {
  const auto& view = designer_->view();
  body_.set_visible_child(view.loading ? "loading" : view.loadError ? "error" : "editor");
  if (view.loadError) error_.set_text(*view.loadError);
  unpublished_.set_visible(view.envelope.hasUnpublishedChanges);
  history_.set_sensitive(designer_->actionsEnabled());
  reset_.set_sensitive(designer_->actionsEnabled());
  save_.set_sensitive(designer_->storeEnabled());
  publish_.set_sensitive(designer_->storeEnabled());
  // renderPictures sets the same two states, but it is not reached while loading or after a failed
  // load, so the lock is applied here too.
  for (auto& row : pictureRows_) {
    row.remove.set_sensitive(!view.busy);
    row.upload.set_sensitive(!view.busy);
  }
  // Without a loaded design the sections and the preview are left as they are.
  if (view.loading || view.loadError) return;
  renderSections();
  renderPreview();
}

// Writes the design into the section controls. Layout cards, choices and sliders are updated in
// place; the element cards are made anew each time, because their order, switches and pickers all
// depend on the design. Focus is then given back to the control that caused the change.
void SignInDesignerScreen::renderSections() {
  const auto language = common::ui::localizationsOf(scope_).language();
  const auto& design = designer_->design();
  // Stays up to the end of the method, so there must be no return in between: with the flag left
  // up, the member's next edits would be ignored.
  filling_ = true;
  for (std::size_t i = 0; i < kLayouts.size(); ++i) {
    const bool chosen = std::get<0>(kLayouts[i]) == design.layout;
    // Activating a radio card sends "clicked" just as a press does; the flag above is what keeps
    // this from becoming a new edit.
    layoutCards_[i]->set_active(chosen);
    layoutChecks_[i]->set_visible(chosen);
    auto style = layoutCards_[i]->get_style_context();
    if (chosen)
      style->add_class("chosen");
    else
      style->remove_class("chosen");
  }
  // New boxes are made only when another text language was picked. Otherwise they are updated in
  // place, so the focus and the cursor survive the render that follows each typed letter.
  if (textLanguageShown_ != std::string(textLanguage_.get_active_id())) {
    renderTexts();
  } else {
    // A box being typed in keeps its blanks (the design drops a text of blanks alone).
    for (std::size_t i = 0; i < kDesignTextBoxes.size(); ++i) {
      const auto stored = designerTextValue(design, textLanguageShown_, kDesignTextBoxes[i].key);
      // Compared without outer blanks: "Hello " in the box with "Hello" stored is left alone, so
      // the blank before the next word is not taken away while typing. A loaded version or a reset
      // brings a different text and overwrites the box.
      if (common::trimText(textReaders_[i]()) != common::trimText(stored)) textWriters_[i](stored);
    }
  }

  // The old rows go on the next idle turn: the button whose click rebuilt them is still running.
  for (auto* child : elements_.get_children()) {
    // Leaving the list does not delete a card, because it is not managed; retired_ takes it over
    // and keeps it alive until its signal handler has returned.
    elements_.remove(*child);
    retired_.emplace_back(child);
  }
  // One pending callback is enough: it frees all cards retired by the time it runs, even from
  // several renders in a row.
  if (!retired_.empty() && !retiring_)
    retiring_ = Glib::signal_idle().connect([this] {
      retired_.clear();
      return false;
    });
  const auto& order = design.elements;
  for (std::size_t i = 0; i < order.size(); ++i) {
    // Owned by `retired_` once replaced.
    elements_.pack_start(*elementCard(order[i], i, order.size(), language), Gtk::PACK_SHRINK);
  }
  // A change by keyboard goes on from the same control, now on the changed element's card; a
  // move button that can go no further hands the focus to the card's switch.
  if (!refocus_.empty()) {
    // The name was noted by the handler before the change. The search runs in the new cards, and
    // since names end in the element's key and not its index, the control is found at the
    // element's new place.
    if (auto* control = namedWithin(elements_, refocus_)) {
      if (control->get_sensitive()) {
        control->grab_focus();
      } else if (auto* card = control->get_parent()) {
        // The key is the part after the last underscore: "auth_design_up_google" gives "google",
        // and so the switch "auth_design_show_google". An element key must therefore hold no
        // underscore itself. The parent of a move button is the card's top line, where the switch
        // stands too.
        const auto key = refocus_.substr(refocus_.rfind('_') + 1);
        if (auto* shown = namedWithin(*card, "auth_design_show_" + key)) shown->grab_focus();
      }
    }
    // Used once: a later render with another cause, such as typing in a text box, must not pull
    // the focus to this list.
    refocus_.clear();
  }
  renderPictures();
  renderTheme();
  const auto& view = designer_->view();
  // The warning is asked for on each render, as an edit of the elements can bring it up or settle
  // it. A missing member count is shown as 0.
  googleWarning_.set_visible(showsGoogleOnlyWarning(view));
  if (showsGoogleOnlyWarning(view)) {
    const std::array params{
        texts::TextParam("count", std::int64_t{view.envelope.googleOnlyMembers.value_or(0)})};
    googleWarning_.set_text(texts::fillPlaceholders(dt::kGoogleOnlyWarning.form(language), params));
  }
  filling_ = false;
}

// Makes the card of one element for its present place. The handlers keep copies of the element and
// its index, which hold good because a change of the design brings new cards. They do not look at
// filling_: starting values are set before the signals are connected, and a value equal to the
// element's own is ignored.
Gtk::Widget* SignInDesignerScreen::elementCard(const account::SignInElement& element,
                                               std::size_t index, std::size_t count,
                                               texts::Language language) {
  const auto& key = element.key;
  // The card is made with plain new, unlike its contents, so that taking it out of the list does
  // not destroy it; renderSections and the destructor see to its deletion.
  auto* card = new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 4);
  card->set_name("auth_design_element_" + key);
  card->get_style_context()->add_class("frame");
  card->set_border_width(4);
  auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  line->set_name("auth_design_element_line_" + key);
  // The handle starts a drag; every card takes a drop and the element lands in its place.
  auto* handle = Gtk::make_managed<Gtk::EventBox>();
  handle->set_name("auth_design_drag_" + key);
  handle->add(*Gtk::make_managed<Gtk::Image>("list-drag-handle-symbolic", Gtk::ICON_SIZE_BUTTON));
  handle->set_tooltip_text(std::string(dt::kDrag.form(language)));
  const std::vector<Gtk::TargetEntry> targets{
      Gtk::TargetEntry(kElementDragTarget, Gtk::TARGET_SAME_APP, 0)};
  handle->drag_source_set(targets, Gdk::BUTTON1_MASK, Gdk::ACTION_MOVE);
  // What is dragged is the card's index as decimal text, such as "3", which the receiving card
  // turns back into a number.
  handle->signal_drag_data_get().connect(
      [index](const Glib::RefPtr<Gdk::DragContext>&, Gtk::SelectionData& data, guint, guint) {
        data.set(kElementDragTarget, std::to_string(index));
      });
  card->drag_dest_set(targets, Gtk::DEST_DEFAULT_ALL, Gdk::ACTION_MOVE);
  card->signal_drag_data_received().connect(
      [this, index](const Glib::RefPtr<Gdk::DragContext>& context, int, int,
                    const Gtk::SelectionData& data, guint, guint time) {
        const auto text = data.get_data_as_string();
        // The whole text has to be a number: "3" gives 3, while an empty text or "3x" counts as
        // not read, ends the drag as unsuccessful and moves nothing.
        std::size_t from = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), from);
        const bool read = error == std::errc() && end == text.data() + text.size();
        context->drag_finish(read, false, time);
        // Dropping a card on itself changes nothing. Otherwise, with A B C D, dragging A (0) onto
        // C (2) gives B C A D, and dragging D (3) onto B (1) gives A D B C.
        if (!read || from == index) return;
        // Taken out, then put where it was dropped: the card's place in the new order.
        designer_->moveDesignElement(from, index);
      });
  line->pack_start(*handle, Gtk::PACK_SHRINK);
  auto* label = Gtk::make_managed<Gtk::Label>(signInElementLabel(key, language));
  label->set_xalign(0);
  label->set_ellipsize(Pango::ELLIPSIZE_END);
  line->pack_start(*label, Gtk::PACK_EXPAND_WIDGET);
  auto* shown = Gtk::make_managed<Gtk::Switch>();
  shown->set_name("auth_design_show_" + key);
  shown->set_active(element.visible);
  shown->set_valign(Gtk::ALIGN_CENTER);
  shown->get_accessible()->set_name(std::string(dt::kShow.form(language)) + " " +
                                    signInElementLabel(key, language));
  // The "reset" element cannot be switched off here; the note below its line tells the member so.
  shown->set_sensitive(key != "reset");
  // The property is watched instead of a click, so a press, a drag of the switch and the keyboard
  // all arrive here.
  shown->property_active().signal_changed().connect([this, element, shown] {
    if (shown->get_active() == element.visible) return;
    // Noted before the designer is called, because the render that replaces this switch can run
    // within that call and looks for the name there. The same order holds for the move buttons and
    // both pickers.
    refocus_ = shown->get_name();
    designer_->replaceDesignElement(
        account::withElementChanges(element, {.visible = shown->get_active()}));
  });
  line->pack_start(*shown, Gtk::PACK_SHRINK);
  // The last value is the step in the order: -1 moves the element one place up, 1 one place down.
  const std::array moves{std::tuple{"auth_design_up_", &dt::kMoveUp, "go-up-symbolic", -1},
                         std::tuple{"auth_design_down_", &dt::kMoveDown, "go-down-symbolic", 1}};
  for (auto [prefix, text, icon, step] : moves) {
    auto* button = Gtk::make_managed<Gtk::Button>();
    button->set_name(prefix + key);
    button->set_image_from_icon_name(icon);
    button->set_tooltip_text(std::string(text->form(language)));
    button->get_accessible()->set_name(std::string(text->form(language)));
    // The first card cannot go up nor the last one down. This is what keeps the sum in the click
    // handler within the list: with four elements, index 0 is never lowered to -1, nor index 3
    // raised to 4.
    button->set_sensitive(step < 0 ? index > 0 : index + 1 < count);
    button->signal_clicked().connect([this, index, step, name = button->get_name()] {
      refocus_ = name;
      // Added as signed numbers, since a step of -1 has no unsigned form, and turned back into an
      // index afterwards.
      designer_->moveDesignElement(index,
                                   static_cast<std::size_t>(static_cast<long>(index) + step));
    });
    line->pack_start(*button, Gtk::PACK_SHRINK);
  }
  card->pack_start(*line, Gtk::PACK_SHRINK);
  if (key == "reset") card->pack_start(*note(std::string(dt::kResetAlwaysShown.form(language))));
  // A hidden element keeps its position and style in the design, but the pickers for them appear
  // only once it is switched on.
  if (element.visible) {
    // A plain row, not a flow box: Tab goes through both pickers and on to the next card.
    auto* choices = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    auto* position = Gtk::make_managed<Gtk::ComboBoxText>();
    // Used for the name and the spoken label alone; the empty list leaves the rows to the loop
    // below.
    fillChoice(
        *position, ("auth_design_position_" + key).c_str(),
        std::string(dt::kPositionLabel.form(language)) + " " + signInElementLabel(key, language),
        {}, language);
    // Each choice by the name the design stores, so the element's own position is the one shown.
    for (const auto& [value, row] : kPositions)
      position->append(std::string(common::authPositionStored(value)),
                       std::string(row->form(language)));
    // Set before the handler is connected, so that showing the stored position is not taken for a
    // choice.
    position->set_active_id(std::string(common::authPositionStored(element.position)));
    position->signal_changed().connect([this, element, position] {
      // An id that names no position is ignored, and so is the element's own position; neither
      // leads to an edit or a rebuild.
      const auto chosen = common::authPositionFromStored(position->get_active_id().raw());
      if (!chosen || *chosen == element.position) return;
      refocus_ = position->get_name();
      designer_->replaceDesignElement(account::withElementChanges(element, {.position = chosen}));
    });
    choices->pack_start(*position, Gtk::PACK_SHRINK);
    // An element with no styles to choose from gets no second picker.
    if (const auto styles = elementStyleChoices(key); !styles.empty()) {
      auto* style = Gtk::make_managed<Gtk::ComboBoxText>();
      style->set_name("auth_design_style_" + key);
      nameChoice(*style, std::string(dt::kStyleLabel.form(language)) + " " +
                             signInElementLabel(key, language));
      for (const auto choice : styles) {
        // Whatever is neither a link nor a button is listed with the wording for plain text.
        const auto* row = choice == account::AuthElementStyle::Link     ? &dt::kStyleLink
                          : choice == account::AuthElementStyle::Button ? &dt::kStyleButton
                                                                        : &dt::kStyleText;
        style->append(std::string(common::authElementStyleStored(choice)),
                      std::string(row->form(language)));
      }
      style->set_active_id(std::string(common::authElementStyleStored(element.style)));
      style->signal_changed().connect([this, element, style] {
        const auto chosen = common::authElementStyleFromStored(style->get_active_id().raw());
        if (!chosen || *chosen == element.style) return;
        refocus_ = style->get_name();
        designer_->replaceDesignElement(account::withElementChanges(element, {.style = chosen}));
      });
      choices->pack_start(*style, Gtk::PACK_SHRINK);
    }
    card->pack_start(*choices, Gtk::PACK_SHRINK);
  }
  card->show_all();
  return card;
}

// Makes the text boxes for the chosen text language and fills them from the design. It runs when
// that choice changes, and from renderSections when the boxes shown are of another language. Each
// box leaves one reader and one writer behind, so that renderSections can compare and update it
// without knowing whether it is an entry or a text view.
void SignInDesignerScreen::renderTexts() {
  const auto language = common::ui::localizationsOf(scope_).language();
  const auto tag = std::string(textLanguage_.get_active_id());
  // The former value is kept and put back at the end: called from renderSections the flag is
  // already up and must stay so, while called from the language choice it has to come down again.
  const bool was = std::exchange(filling_, true);
  // Made anew under names of the new language: a reader meets new boxes, not changed ones.
  for (auto* child : textBoxes_.get_children()) textBoxes_.remove(*child);  // managed: gone
  // The old readers and writers point into the boxes just destroyed, so they must go with them.
  // The loop below adds one of each per box, which keeps their index equal to the one in
  // kDesignTextBoxes.
  textReaders_.clear();
  textWriters_.clear();
  textLanguageShown_ = tag;
  for (const auto& box : kDesignTextBoxes) {
    const std::string key(box.key);
    const auto label = designerTextLabel(key, language);
    const auto name = designerTextBoxName(tag, key);
    auto* field = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
    field->pack_start(*note(label), Gtk::PACK_SHRINK);
    // Language and key are kept by value, so a box writes to the text it was made for and does not
    // ask the language choice again.
    const auto edited = [this, tag, key](const std::string& value) {
      if (!filling_)
        designer_->applyDesignEdit(withDesignText(designer_->design(), tag, key, value));
    };
    if (box.lines == 1) {
      auto* entry = Gtk::make_managed<Gtk::Entry>();
      entry->set_name(name);
      // An entry enforces its limit itself. A text view has no such setting, which is why the
      // other branch watches its buffer.
      entry->set_max_length(box.maxChars);
      entry->get_accessible()->set_name(label);
      entry->signal_changed().connect([entry, edited] { edited(entry->get_text()); });
      ringWhenFocused(*entry, *entry);
      textReaders_.emplace_back([entry] { return std::string(entry->get_text()); });
      textWriters_.emplace_back([entry](const std::string& text) { entry->set_text(text); });
      field->pack_start(*entry, Gtk::PACK_SHRINK);
    } else {
      auto* view = Gtk::make_managed<Gtk::TextView>();
      view->set_name(name);
      view->set_wrap_mode(Gtk::WRAP_WORD_CHAR);
      view->set_accepts_tab(false);  // Tab goes on to the next box
      view->set_border_width(1);
      view->set_left_margin(6);
      view->set_right_margin(6);
      view->set_top_margin(4);
      view->set_bottom_margin(4);
      view->get_accessible()->set_name(label);
      // Its lines' height at least; it grows with its text (at most 400 characters).
      int lineWidth = 0, lineHeight = 0;
      view->create_pango_layout("Ag")->get_pixel_size(lineWidth, lineHeight);
      // The added 8 are the top and bottom margins of 4 each: three lines of 17 px, for example,
      // ask for 3 × 17 + 8 = 59 px. The width is left to the section.
      view->set_size_request(-1, lineHeight * box.lines + 8);
      ringWhenFocused(*view, *view);
      view->signal_draw().connect(
          [view](const Cairo::RefPtr<Cairo::Context>& cr) {
            // The box's edge, as an entry has one.
            cr->set_source_rgba(0.5, 0.5, 0.5, 0.6);
            cr->set_line_width(1);
            // The half pixel puts the 1 px line on whole pixels; on whole coordinates it would be
            // spread over two and look blurred.
            cr->rectangle(0.5, 0.5, view->get_allocated_width() - 1,
                          view->get_allocated_height() - 1);
            cr->stroke();
            return false;
          },
          true);
      // Focused, its page is tinted in the brand colour too: a ring alone is thin on a page
      // this tall.
      view->get_style_context()->add_provider(cardStyle_,
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
      // Makes the handler for gaining or losing the focus. It switches the class that cardStyle_
      // tints, and returns false so that the view's own focus handling still runs.
      const auto tint = [view](bool focused) {
        return [view, focused](GdkEventFocus*) {
          if (focused)
            view->get_style_context()->add_class("auth-design-focused");
          else
            view->get_style_context()->remove_class("auth-design-focused");
          return false;
        };
      };
      view->signal_focus_in_event().connect(tint(true), false);
      view->signal_focus_out_event().connect(tint(false), false);
      auto buffer = view->get_buffer();
      buffer->signal_changed().connect([buffer, edited, limit = box.maxChars] {
        // Cutting the buffer raises this signal again, so the run that cuts stores nothing. With a
        // limit of 400, a paste that makes 450 characters is cut back to 400, and the nested run
        // then hands those 400 to the designer.
        if (buffer->get_char_count() > limit) {
          // Typing or a paste beyond the limit keeps only its start.
          buffer->erase(buffer->get_iter_at_offset(limit), buffer->end());
          return;
        }
        edited(buffer->get_text());
      });
      textReaders_.emplace_back([buffer] { return std::string(buffer->get_text()); });
      textWriters_.emplace_back([buffer](const std::string& text) { buffer->set_text(text); });
      field->pack_start(*view, Gtk::PACK_SHRINK);
    }
    // Filled through the writer just added. filling_ is still up, so the stored text is not sent
    // back to the designer as an edit.
    textWriters_.back()(designerTextValue(designer_->design(), tag, key));
    field->show_all();
    textBoxes_.pack_start(*field, Gtk::PACK_SHRINK);
  }
  filling_ = was;
}

// These choices concern the preview alone: page, device width and brightness are kept in the
// screen's own fields, not in the design, so changing them redraws the preview and leaves nothing
// to save.
void SignInDesignerScreen::buildPreviewControls(texts::Language language) {
  previewPane_.set_name("auth_design_preview_pane");
  previewPane_.set_border_width(12);
  previewHeading_.set_markup(
      "<b>" + Glib::Markup::escape_text(std::string(dt::kPreview.form(language))) + "</b>");
  previewHeading_.set_xalign(0);
  previewHeading_.set_no_show_all(true);
  previewPane_.pack_start(previewHeading_, Gtk::PACK_SHRINK);
  pageChoice_.set_name("auth_design_preview_page");
  nameChoice(pageChoice_, std::string(dt::kPreviewPage.form(language)));
  for (const auto page : kPreviewPages)
    pageChoice_.append(std::string(previewPageKey(page)), previewPageLabel(page, language));
  // Shown before the handler is connected, since renderPreview would read designer_, which is not
  // made yet.
  pageChoice_.set_active_id(std::string(previewPageKey(previewPage_)));
  pageChoice_.signal_changed().connect([this] {
    if (filling_) return;
    // A key that names no page leaves the previewed page as it was.
    previewPage_ = previewPageFromKey(pageChoice_.get_active_id().raw()).value_or(previewPage_);
    renderPreview();
  });
  widthChoice_.set_name("auth_design_preview_width");
  nameChoice(widthChoice_, std::string(dt::kPreviewDevice.form(language)));
  // The width in decimal is the row's id, and the handler below reads it back as a number, so two
  // devices of the same width could not be told apart.
  for (const auto& device : previewDevices())
    widthChoice_.append(std::to_string(device.width), std::string(device.label->form(language)));
  widthChoice_.set_active_id(std::to_string(previewWidth_));
  widthChoice_.signal_changed().connect([this] {
    if (!filling_) setPreviewWidth(std::stoi(widthChoice_.get_active_id().raw()));
  });
  brightness_.set_name("auth_design_preview_brightness");
  const auto words = std::string(dt::kPreviewBrightness.form(language));
  brightness_.set_tooltip_text(words);
  brightness_.get_accessible()->set_name(words);
  brightness_.signal_toggled().connect([this] {
    previewDark_ = brightness_.get_active();
    // The icon shows what a press brings: dark while light, light while dark.
    brightness_.set_image_from_icon_name(previewDark_ ? "weather-clear-symbolic"
                                                      : "weather-clear-night-symbolic");
    if (!filling_) renderPreview();
  });
  // The first icon has to be set by hand: the toggle handler sets it from then on, but has not run
  // yet.
  brightness_.set_image_from_icon_name("weather-clear-night-symbolic");
  // A plain row: the three fit the narrowest pane, and Tab goes through them in order.
  previewControls_.pack_start(pageChoice_, Gtk::PACK_SHRINK);
  previewControls_.pack_start(widthChoice_, Gtk::PACK_SHRINK);
  previewControls_.pack_start(brightness_, Gtk::PACK_SHRINK);
  previewPane_.pack_start(previewControls_, Gtk::PACK_SHRINK);
  previewPane_.pack_start(preview_, Gtk::PACK_EXPAND_WIDGET);
}

// Sets the width and shows it in the choice. The flag keeps that from calling the handler, which
// would come back here, so the preview is drawn once.
void SignInDesignerScreen::setPreviewWidth(int width) {
  previewWidth_ = width;
  const bool was = std::exchange(filling_, true);
  widthChoice_.set_active_id(std::to_string(width));
  filling_ = was;
  renderPreview();
}

// Hands the design and the settings over in full each time. DesignerPreview itself decides whether
// restyling its page will do or a new one is needed. Language and locale are the member's own, not
// those picked for the text boxes.
void SignInDesignerScreen::renderPreview() {
  const auto& texts = common::ui::localizationsOf(scope_);
  preview_.show(designer_->design(),
                PreviewSettings{.page = previewPage_,
                                .width = previewWidth_,
                                .dark = previewDark_,
                                .localeTag = std::string(texts.localeName()),
                                .language = texts.language(),
                                .companyName = scope_.siteInfo.siteInfoValue("company_name")});
}

// Makes one radio card per layout and the style sheet they share. Which card is chosen is not
// decided here: renderSections sets the active card, its class and its check mark from the design.
void SignInDesignerScreen::buildLayoutCards(Gtk::Box& section, texts::Language language) {
  // The chosen card's border is twice as thick, it and the picture in the brand colour.
  const auto primary = account::designColourText(account::ui::currentAppThemeColours().primary);
  // The brand colour is written into the sheet at this point, so the sheet keeps the colour the
  // application had when the screen was built.
  cardStyle_ = Gtk::CssProvider::create();
  // Border and padding add up to 9 px in both states, 1 + 8 and 2 + 7, so the contents of a card
  // do not shift when it is chosen.
  cardStyle_->load_from_data(
      "button.auth-design-layout { border: 1px solid alpha(currentColor, 0.3); padding: 8px; "
      "border-radius: 8px; background-image: none; box-shadow: none; }\n"
      "button.auth-design-layout.chosen { border: 2px solid " +
      primary + "; padding: 7px; }\n" +
      "button.auth-design-layout.chosen .auth-design-mark { color: " + primary + "; }\n" +
      "textview.auth-design-focused text { background-color: alpha(" + primary + ", 0.12); }\n");
  // The group makes the cards exclude one another: activating one lets go of the card that was
  // active before.
  Gtk::RadioButton::Group group;
  for (std::size_t i = 0; i < kLayouts.size(); ++i) {
    const auto [layout, title, about] = kLayouts[i];
    auto* card = Gtk::make_managed<Gtk::RadioButton>(group);
    card->set_mode(false);  // a card, not a round mark beside words
    card->set_name("auth_design_layout_" + std::string(common::authLayoutStored(layout)));
    card->get_style_context()->add_class("auth-design-layout");
    card->get_style_context()->add_provider(cardStyle_, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    card->get_accessible()->set_name(std::string(title->form(language)));
    card->get_accessible()->set_description(std::string(about->form(language)));
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 10);
    auto* icon = Gtk::make_managed<Gtk::DrawingArea>();
    icon->set_size_request(32, 32);
    icon->set_valign(Gtk::ALIGN_CENTER);
    icon->get_style_context()->add_class("auth-design-mark");
    icon->get_style_context()->add_provider(cardStyle_, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    icon->signal_draw().connect(
        [icon, layout](const Cairo::RefPtr<Cairo::Context>& cr) {
          // The colour is asked from the icon's style at each drawing, so it turns to the brand
          // colour when the card around it gets the "chosen" class and back when it loses it.
          drawLayoutIcon(cr, layout, icon->get_style_context()->get_color(icon->get_state_flags()));
          return true;
        },
        false);
    line->pack_start(*icon, Gtk::PACK_SHRINK);
    auto* words = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
    words->pack_start(*heading(*title, language), Gtk::PACK_SHRINK);
    auto* aboutLabel = note(std::string(about->form(language)));
    aboutLabel->get_style_context()->add_class("dim-label");
    words->pack_start(*aboutLabel, Gtk::PACK_SHRINK);
    line->pack_start(*words, Gtk::PACK_EXPAND_WIDGET);
    auto* check = Gtk::make_managed<Gtk::Image>();
    check->set_from_icon_name("object-select-symbolic", Gtk::ICON_SIZE_BUTTON);
    check->get_style_context()->add_class("auth-design-mark");
    check->get_style_context()->add_provider(cardStyle_, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // Hidden until renderSections shows it on the chosen card.
    check->set_no_show_all(true);
    line->pack_start(*check, Gtk::PACK_SHRINK);
    card->add(*line);
    // Every press applies, the chosen card's too (it marks the design unpublished); the card
    // that lets go is told too, and ignored.
    card->signal_clicked().connect([this, card, layout] {
      if (filling_ || !card->get_active()) return;
      designer_->applyDesignEdit(
          account::withDesignChanges(designer_->design(), {.layout = layout}));
    });
    ringWhenFocused(*card, *card, 5);  // inside the chosen card's thick border
    layoutCards_[i] = card;
    layoutChecks_[i] = check;
    section.pack_start(*card, Gtk::PACK_SHRINK);
  }
}

// Builds the rows for the logo and the background with what depends on them: the logo's size, the
// warning about an unused background and the darkening slider. Most of these are kept out of
// show_all() and appear through renderPictures when the design has the picture in question.
void SignInDesignerScreen::buildPictures(Gtk::Box& section, texts::Language language) {
  for (std::size_t i = 0; i < kPictureKinds.size(); ++i) {
    const auto [kind, label, hint] = kPictureKinds[i];
    const std::string key(pictureKindRules(kind).key);
    auto& row = pictureRows_[i];
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    line->set_name("auth_design_picture_" + key);
    row.thumbnail.set_size_request(kThumbnail, kThumbnail);
    row.thumbnail.set_name("auth_design_thumbnail_" + key);
    row.thumbnail.set_from_icon_name("image-x-generic-symbolic", Gtk::ICON_SIZE_DIALOG);
    line->pack_start(row.thumbnail, Gtk::PACK_SHRINK);
    auto* words = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
    words->pack_start(*note(std::string(label->form(language))), Gtk::PACK_SHRINK);
    auto* hintLabel = note(std::string(hint->form(language)));
    hintLabel->get_style_context()->add_class("dim-label");
    words->pack_start(*hintLabel, Gtk::PACK_SHRINK);
    line->pack_start(*words, Gtk::PACK_EXPAND_WIDGET);
    const std::array buttons{
        std::tuple{&row.remove, "auth_design_remove_", &dt::kRemove, "user-trash-symbolic"},
        std::tuple{&row.upload, "auth_design_upload_", &dt::kUpload, "document-send-symbolic"}};
    for (auto [button, prefix, text, icon] : buttons) {
      button->set_name(prefix + key);
      button->set_label(std::string(text->form(language)));
      button->set_image_from_icon_name(icon);
      button->set_always_show_image(true);
      button->set_valign(Gtk::ALIGN_CENTER);
      line->pack_start(*button, Gtk::PACK_SHRINK);
    }
    // There is nothing to remove until the design names a picture; renderPictures then shows the
    // button.
    row.remove.set_no_show_all(true);
    row.remove.signal_clicked().connect([this, kind] { designer_->removePicture(kind); });
    row.upload.signal_clicked().connect([this, kind] { designer_->pickAndUploadPicture(kind); });
    section.pack_start(*line, Gtk::PACK_SHRINK);
    // The size choice follows the logo's row directly, before the background's row is built.
    if (kind == PictureKind::Logo) {
      logoSizeLabel_.set_text(std::string(dt::kLogoSize.form(language)));
      logoSizeLabel_.set_xalign(0);
      logoSizeLabel_.set_no_show_all(true);
      section.pack_start(logoSizeLabel_, Gtk::PACK_SHRINK);
      fillChoice(logoSize_, "auth_design_logo_size", std::string(dt::kLogoSize.form(language)),
                 {{"small", &dt::kSmall}, {"medium", &dt::kMedium}, {"large", &dt::kLarge}},
                 language);
      logoSize_.set_no_show_all(true);
      logoSize_.signal_changed().connect([this] {
        if (filling_) return;
        designer_->applyDesignEdit(account::withDesignChanges(
            designer_->design(), {.logoSize = std::string(logoSize_.get_active_id())}));
      });
      section.pack_start(logoSize_, Gtk::PACK_SHRINK);
    }
  }
  backgroundUnused_.set_name("auth_design_background_unused");
  backgroundUnused_.set_text(std::string(dt::kBackgroundUnused.form(language)));
  backgroundUnused_.set_line_wrap(true);
  backgroundUnused_.set_xalign(0);
  backgroundUnused_.get_style_context()->add_class("warning");
  backgroundUnused_.set_no_show_all(true);
  section.pack_start(backgroundUnused_, Gtk::PACK_SHRINK);
  overlayLabel_.set_xalign(0);
  overlayLabel_.set_no_show_all(true);
  section.pack_start(overlayLabel_, Gtk::PACK_SHRINK);
  fillSlider(overlay_, "auth_design_overlay", kOverlayMax, kOverlayStep);
  overlay_.set_no_show_all(true);
  overlay_.signal_value_changed().connect([this] {
    if (filling_) return;
    const int value = steppedValue(overlay_.get_value(), kOverlayStep, kOverlayMax);
    // A drag passes through values between two steps. As long as the stepped value equals the
    // stored one no edit is made, and renderPictures puts the slider back on the stored value. It
    // does so with filling_ up, so this handler does nothing when called again.
    if (value == designer_->design().overlay) return renderPictures();  // between two steps
    designer_->applyDesignEdit(account::withDesignChanges(designer_->design(), {.overlay = value}));
  });
  section.pack_start(overlay_, Gtk::PACK_SHRINK);
}

// Builds the choice of light or dark, one row per colour role, the contrast warning, the button
// style and the corner radius. The values themselves come with renderTheme.
void SignInDesignerScreen::buildTheme(Gtk::Box& section, texts::Language language) {
  section.pack_start(*note(std::string(dt::kLightOrDark.form(language))), Gtk::PACK_SHRINK);
  fillChoice(mode_, "auth_design_mode", std::string(dt::kLightOrDark.form(language)),
             {{"system", &dt::kModeSystem}, {"light", &dt::kModeLight}, {"dark", &dt::kModeDark}},
             language);
  mode_.signal_changed().connect([this] {
    if (filling_) return;
    designer_->applyDesignEdit(account::withDesignChanges(
        designer_->design(), {.mode = std::string(mode_.get_active_id())}));
  });
  section.pack_start(mode_, Gtk::PACK_SHRINK);
  // The row index is the number of the colour role, and it also picks the role's key and its
  // label, so all of these lists have to share one order.
  for (std::size_t i = 0; i < colourRows_.size(); ++i) {
    auto& row = colourRows_[i];
    const auto role = static_cast<account::ColourRole>(i);
    const std::string key(account::kColourRoleNames[i]);
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
    auto* inside = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    row.swatch.set_size_request(28, 28);
    // The colour is looked up in the design at each drawing and not kept in the row, so
    // renderTheme only has to ask for a redraw.
    row.swatch.signal_draw().connect([this, role](const Cairo::RefPtr<Cairo::Context>& cr) {
      const auto& colour = designer_->design().colour(role);
      // A circle of radius 12 around the middle of the 28 px square, which leaves 2 px for the
      // outline.
      cr->arc(14, 14, 12, 0, 2 * G_PI);
      if (colour)
        cr->set_source_rgb(colour->red / 255.0, colour->green / 255.0, colour->blue / 255.0);
      else
        cr->set_source_rgba(0.5, 0.5, 0.5, 0.15);
      // Keeps the circle's path after filling, so the outline can be stroked along it without
      // drawing it again.
      cr->fill_preserve();
      cr->set_source_rgba(0.5, 0.5, 0.5, 0.8);
      cr->set_line_width(1);
      cr->stroke();
      if (!colour) {  // a small sparkle: the standard colour
        cr->move_to(14, 8);
        cr->line_to(14, 20);
        cr->move_to(8, 14);
        cr->line_to(20, 14);
        cr->stroke();
      }
      return true;
    });
    inside->pack_start(row.swatch, Gtk::PACK_SHRINK);
    auto* words = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
    words->pack_start(*note(std::string(kColourRoleTexts[i]->form(language))), Gtk::PACK_SHRINK);
    row.value.set_xalign(0);
    row.value.get_style_context()->add_class("dim-label");
    words->pack_start(row.value, Gtk::PACK_SHRINK);
    inside->pack_start(*words, Gtk::PACK_EXPAND_WIDGET);
    row.pick.add(*inside);
    row.pick.set_relief(Gtk::RELIEF_NONE);
    row.pick.set_name("auth_design_color_" + key);
    row.pick.get_accessible()->set_name(std::string(kColourRoleTexts[i]->form(language)));
    row.pick.signal_clicked().connect([this, role] { designer_->pickDesignColour(role); });
    line->pack_start(row.pick, Gtk::PACK_EXPAND_WIDGET);
    row.clear.set_name("auth_design_clear_" + key);
    row.clear.set_image_from_icon_name("window-close-symbolic");
    row.clear.set_relief(Gtk::RELIEF_NONE);
    row.clear.set_valign(Gtk::ALIGN_CENTER);
    row.clear.set_tooltip_text(std::string(dt::kStandard.form(language)));
    row.clear.get_accessible()->set_name(std::string(dt::kStandard.form(language)));
    // Appears through renderTheme only for a role that has a colour of its own, as there is
    // nothing to clear on the standard one.
    row.clear.set_no_show_all(true);
    row.clear.signal_clicked().connect([this, role] { designer_->clearDesignColour(role); });
    line->pack_start(row.clear, Gtk::PACK_SHRINK);
    section.pack_start(*line, Gtk::PACK_SHRINK);
  }
  contrast_.set_name("auth_design_contrast");
  contrast_.set_line_wrap(true);
  contrast_.set_xalign(0);
  contrast_.get_style_context()->add_class("warning");
  contrast_.set_no_show_all(true);
  section.pack_start(contrast_, Gtk::PACK_SHRINK);
  section.pack_start(*note(std::string(dt::kButtonStyle.form(language))), Gtk::PACK_SHRINK);
  fillChoice(buttonStyle_, "auth_design_button_style", std::string(dt::kButtonStyle.form(language)),
             {{"filled", &dt::kFilled}, {"outline", &dt::kOutline}, {"tonal", &dt::kSoft}},
             language);
  buttonStyle_.signal_changed().connect([this] {
    if (filling_) return;
    designer_->applyDesignEdit(account::withDesignChanges(
        designer_->design(), {.buttonStyle = std::string(buttonStyle_.get_active_id())}));
  });
  section.pack_start(buttonStyle_, Gtk::PACK_SHRINK);
  radiusLabel_.set_xalign(0);
  section.pack_start(radiusLabel_, Gtk::PACK_SHRINK);
  fillSlider(radius_, "auth_design_radius", kRadiusMax, kRadiusStep);
  radius_.signal_value_changed().connect([this] {
    if (filling_) return;
    const int value = steppedValue(radius_.get_value(), kRadiusStep, kRadiusMax);
    // The stored radius can hold a fraction, the stepped value cannot. With 7.5 stored the two are
    // never equal, so the first move of the slider stores a whole number; if they are equal,
    // renderTheme just puts the slider back.
    if (value == designer_->design().radius) return renderTheme();  // between two steps
    designer_->applyDesignEdit(
        account::withDesignChanges(designer_->design(), {.radius = double(value)}));
  });
  section.pack_start(radius_, Gtk::PACK_SHRINK);
}

// Shows the design's pictures and the controls that depend on them. Besides a full render, the
// overlay slider's handler calls it directly to snap the slider back.
void SignInDesignerScreen::renderPictures() {
  const auto language = common::ui::localizationsOf(scope_).language();
  const auto& design = designer_->design();
  const bool busy = designer_->view().busy;
  for (std::size_t i = 0; i < kPictureKinds.size(); ++i) {
    const auto kind = std::get<0>(kPictureKinds[i]);
    auto& row = pictureRows_[i];
    const auto& id = kind == PictureKind::Logo ? design.logo : design.backgroundImage;
    row.remove.set_visible(id.has_value());
    row.remove.set_sensitive(!busy);
    row.upload.set_sensitive(!busy);
    // Renders follow each edit, so a picture already shown or on its way is not asked for again.
    if (row.shown == id) continue;
    // Noted before the request, because the answer is checked against it. The placeholder set next
    // stays if the design has no picture or the desktop offers no source for it.
    row.shown = id;
    row.thumbnail.set_from_icon_name("image-x-generic-symbolic", Gtk::ICON_SIZE_DIALOG);
    if (!id || !desktop_.pictures) continue;
    desktop_.pictures(*id, [this, i, id = *id, cover = kind == PictureKind::Background,
                            alive = lifetime_.watch()](Glib::RefPtr<Gdk::Pixbuf> picture) {
      // The answer may come late. The first test must stand first: once the screen is gone, its
      // rows may not be touched. The second drops an outdated picture: if A was replaced by B
      // while loading, A's answer no longer matches the row.
      if (alive.expired() || pictureRows_[i].shown != id) return;
      auto& thumbnail = pictureRows_[i].thumbnail;
      if (!picture)
        return thumbnail.set_from_icon_name("image-missing-symbolic", Gtk::ICON_SIZE_DIALOG);
      // The logo fits inside the square, the background covers it.
      const double sx = double(kThumbnail) / picture->get_width();
      const double sy = double(kThumbnail) / picture->get_height();
      // For a picture of 112 × 56 the two ratios are 0.5 and 1. As a logo it takes the smaller and
      // becomes 56 × 28, whole within the square; as a background it takes the larger, stays 112 ×
      // 56 and loses 28 px on either side below.
      const double scale = cover ? std::max(sx, sy) : std::min(sx, sy);
      // At least 1 px each way: a logo of 1000 × 5 scales by 0.056 to a height of 0.28, which
      // would be cut to 0, and a picture cannot have that size.
      auto scaled = picture->scale_simple(std::max(1, int(picture->get_width() * scale)),
                                          std::max(1, int(picture->get_height() * scale)),
                                          Gdk::INTERP_BILINEAR);
      if (cover) {
        // Cutting to whole pixels can leave a side at 55 instead of 56, and a part larger than its
        // picture cannot be taken, so the smaller number counts.
        const int w = std::min(kThumbnail, scaled->get_width());
        const int h = std::min(kThumbnail, scaled->get_height());
        scaled = Gdk::Pixbuf::create_subpixbuf(scaled, (scaled->get_width() - w) / 2,
                                               (scaled->get_height() - h) / 2, w, h);
      }
      thumbnail.set(scaled);
    });
  }
  const bool logo = design.logo.has_value();
  logoSizeLabel_.set_visible(logo);
  logoSize_.set_visible(logo);
  logoSize_.set_active_id(design.logoSize);
  const bool background = design.backgroundImage.has_value();
  // The warning is for a background set together with the centred or minimal layout. The picture
  // stays in the design, and the warning goes once Split or FullImage is chosen.
  backgroundUnused_.set_visible(background && design.layout != AuthLayout::Split &&
                                design.layout != AuthLayout::FullImage);
  const std::array percent{texts::TextParam("percent", std::int64_t{design.overlay})};
  overlayLabel_.set_text(texts::fillPlaceholders(dt::kDarken.form(language), percent));
  // The slider shows no number itself, so its spoken name carries the label with the percentage
  // and is renewed with each value.
  overlay_.get_accessible()->set_name(overlayLabel_.get_text());
  overlayLabel_.set_visible(background);
  overlay_.set_visible(background);
  // Raised for the slider alone and then put back to what it was, as the method is called both
  // with the flag up and, from the slider's handler, with it down.
  const bool was = std::exchange(filling_, true);
  overlay_.set_value(design.overlay);
  filling_ = was;
}

// Shows the theme part of the design. It runs within renderSections, and by itself when the radius
// slider stops between two steps, so it guards its own writes to the controls.
void SignInDesignerScreen::renderTheme() {
  const auto language = common::ui::localizationsOf(scope_).language();
  const auto& design = designer_->design();
  const bool was = std::exchange(filling_, true);
  mode_.set_active_id(design.mode);
  buttonStyle_.set_active_id(design.buttonStyle);
  radius_.set_value(design.radius);
  filling_ = was;
  for (std::size_t i = 0; i < colourRows_.size(); ++i) {
    auto& row = colourRows_[i];
    const auto& colour = design.colour(static_cast<account::ColourRole>(i));
    row.value.set_text(colour ? account::designColourText(*colour)
                              : std::string(dt::kStandard.form(language)));
    row.clear.set_visible(colour.has_value());
    // The words inside the row reach no screen reader: its value is the row's description.
    row.pick.get_accessible()->set_description(row.value.get_text());
    row.swatch.queue_draw();
  }
  // Judged anew at each render against the application's theme as well as the design, since a role
  // without a colour of its own still has one to be compared.
  const auto found = lowContrastColourRoles(design, designer_->appTheme());
  contrast_.set_visible(!found.empty());
  if (!found.empty()) {
    std::string roles;
    // Joins the roles with commas and no leading one: "Text" and "Link" become "Text, Link".
    for (const auto& role : found) roles += (roles.empty() ? "" : ", ") + role;
    const std::array params{texts::TextParam("roles", roles)};
    contrast_.set_text(texts::fillPlaceholders(dt::kHardToRead.form(language), params));
  }
  // The label shows a whole number, so a stored radius of 7.5 reads as 8, while the design keeps
  // its exact value.
  const std::array params{texts::TextParam("radius", std::int64_t(std::lround(design.radius)))};
  radiusLabel_.set_text(texts::fillPlaceholders(dt::kCornerRounding.form(language), params));
  radius_.get_accessible()->set_name(radiusLabel_.get_text());
}

// Asks a yes-or-no question in a dialog and returns at once; the answer comes through the callback
// when the dialog closes. The buttons merely close it with or without a result, so there is one
// place where the answer is given.
void SignInDesignerScreen::confirm(std::string question, std::function<void(bool)> answer) {
  const auto language = common::ui::localizationsOf(scope_).language();
  auto frame =
      account::ui::makeDialogFrame("auth_design_question", std::string(dt::kTitle.form(language)));
  auto* text = Gtk::make_managed<Gtk::Label>(question);
  text->set_line_wrap(true);
  text->set_xalign(0);
  frame.body->pack_start(*text, Gtk::PACK_SHRINK);
  auto* cancel = account::ui::addDialogButton(frame, "auth_design_cancel",
                                              std::string(dt::kCancel.form(language)), false);
  auto* ok = account::ui::addDialogButton(frame, "auth_design_confirm",
                                          std::string(dt::kConfirm.form(language)), true);
  cancel->signal_clicked().connect([&modals = scope_.modals] { modals.close(); });
  ok->signal_clicked().connect([&modals = scope_.modals] { modals.close("yes"); });
  frame.content->show_all();
  // Only the result "yes" counts as agreement. Cancel closes without a result, which compares
  // unequal and so answers false.
  scope_.modals.present(
      common::ui::ModalKind::Dialog, std::move(frame.content),
      [answer = std::move(answer)](std::optional<std::string> result) { answer(result == "yes"); });
}

// Lists the published versions in a bottom sheet and hands the chosen one to the callback, or
// nothing if none was chosen. A row's button closes the sheet with the row's index as text, from
// which the version is found again.
void SignInDesignerScreen::chooseVersion(
    const PublishedVersions& versions,
    std::function<void(std::optional<PublishedVersion>)> chosen) {
  const auto language = common::ui::localizationsOf(scope_).language();
  auto frame = account::ui::makeDialogFrame("auth_design_versions",
                                            std::string(dt::kVersionsTitle.form(language)), 460);
  const std::array kept{texts::TextParam("kept", versions.kept)};
  auto* note = Gtk::make_managed<Gtk::Label>(
      texts::fillPlaceholders(dt::kVersionsNote.form(language), kept));
  note->set_line_wrap(true);
  note->set_xalign(0);
  frame.body->pack_start(*note, Gtk::PACK_SHRINK);
  auto* list = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  list->set_name("auth_design_history_list");
  if (versions.versions.empty())
    list->pack_start(
        *Gtk::make_managed<Gtk::Label>(std::string(dt::kNothingPublished.form(language))),
        Gtk::PACK_SHRINK);
  const auto zone = scope_.states.session.fields().timeZone;
  for (std::size_t i = 0; i < versions.versions.size(); ++i) {
    const auto& version = versions.versions[i];
    const auto number = std::to_string(version.version);
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    row->set_name("auth_design_version_" + number);
    auto* lines = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
    const std::array param{texts::TextParam("version", version.version)};
    // The line is markup because of the bold "live" mark, so the two wordings are escaped one by
    // one, before they are joined with the tag.
    std::string head =
        Glib::Markup::escape_text(texts::fillPlaceholders(dt::kVersion.form(language), param));
    if (version.live)
      head += "  <span weight=\"600\">" +
              Glib::Markup::escape_text(std::string(dt::kLiveNow.form(language))) + "</span>";
    auto* title = Gtk::make_managed<Gtk::Label>();
    title->set_markup(head);
    title->set_xalign(0);
    lines->pack_start(*title, Gtk::PACK_SHRINK);
    std::string when = texts::formatServerDateTime(version.publishedAt, zone, language);
    // This goes into a plain label, so the publisher's name needs no escaping. Without a known
    // publisher the line holds the time alone.
    if (version.publishedBy) when += " · " + *version.publishedBy;
    auto* first = Gtk::make_managed<Gtk::Label>(when);
    first->set_xalign(0);
    lines->pack_start(*first, Gtk::PACK_SHRINK);
    if (const auto origin = versionOriginLine(version, language); !origin.empty()) {
      auto* second = Gtk::make_managed<Gtk::Label>(origin);
      second->set_xalign(0);
      lines->pack_start(*second, Gtk::PACK_SHRINK);
    }
    row->pack_start(*lines, Gtk::PACK_EXPAND_WIDGET);
    auto* load = Gtk::make_managed<Gtk::Button>(std::string(dt::kLoad.form(language)));
    load->set_name("auth_design_load_" + number);
    load->signal_clicked().connect(
        [&modals = scope_.modals, i] { modals.close(std::to_string(i)); });
    row->pack_start(*load, Gtk::PACK_SHRINK);
    list->pack_start(*row, Gtk::PACK_SHRINK);
  }
  auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  // The sheet is as tall as its list up to the 560 px set next; a longer list scrolls inside it.
  scroller->set_propagate_natural_height(true);
  scroller->set_max_content_height(560);
  common::ui::addScrolled(*scroller, *list);
  frame.body->pack_start(*scroller, Gtk::PACK_EXPAND_WIDGET);
  auto* close = account::ui::addDialogButton(frame, "auth_design_versions_close",
                                             std::string(dt::kCancel.form(language)), false);
  close->signal_clicked().connect([&modals = scope_.modals] { modals.close(); });
  frame.content->show_all();
  // The list is copied into the callback: the parameter is a reference, and the sheet closes long
  // after this method has returned.
  scope_.modals.present(common::ui::ModalKind::BottomSheet, std::move(frame.content),
                        [versions, chosen = std::move(chosen)](std::optional<std::string> result) {
                          // Closed by Cancel, there is no result, and the caller is told that
                          // nothing was chosen.
                          if (!result) return chosen(std::nullopt);
                          const auto index = static_cast<std::size_t>(std::stoul(*result));
                          // An index beyond the list also ends as no choice and not as a read past
                          // its end.
                          chosen(index < versions.versions.size()
                                     ? std::optional(versions.versions[index])
                                     : std::nullopt);
                        });
}

}  // namespace company::ui

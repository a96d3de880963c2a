// The sign-in designer's screen in a real window against the loopback service: the actions and
// the unpublished label as loaded, an element moved by its named button, the preview laid out
// at the chosen width, a publish that asks first, a logo through the file dialog and colours
// through the colour dialog that read badly together.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "account/sign_in/sign_in_design.h"
#include "account/ui/area/leave_company_ui.h"
#include "account/ui/sign_in/sign_in_page_frame.h"
#include "company/designer/designer_sections.h"
#include "company/ui/designer/sign_in_designer_screen.h"
#include "company/ui/hub/company_hub_screen.h"
#include "company/ui/plug_company.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

// Fixture for a company administrator's session with the designer in its own window. A test calls
// open() with the answer to the load, waits until a named widget is mapped, then works the widgets
// by name and reads the outcome from screen_->designer(). Requests are counted from the load, so
// it is request 0 and whatever a test sends next is request 1.
class DesignerScreen : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // A skip or a fatal failure in the base SetUp returns only from that function, so it has to be
    // asked for here before session_ is used.
    if (IsSkipped() || HasFatalFailure()) return;
    // The tenant type and role matter to the hub test, which overwrites both for each of its
    // cases.
    session_->update([](core::SessionState::Fields& f) {
      f.token = "admin-token";
      f.tenantType = "COMPANY";
      f.tenantRole = "ADMIN";
      f.corpId = "corp-7";
    });
  }
  // Taken apart from the outside in: the window first, then the overlay it held, then the screen.
  // The modals are not owned here, so they are taken out of the overlay before it is destroyed. A
  // test that never called open() has no overlay, hence the check.
  void TearDown() override {
    window_.reset();
    // The cast reaches Container::remove(Widget&), which Gtk::Bin hides behind its own remove()
    // without arguments. That one would take out the main child, not the modals.
    if (overlay_) static_cast<Gtk::Container&>(*overlay_).remove(*modals_);
    overlay_.reset();
    screen_.reset();
    ScreenTest::TearDown();
  }
  // Returns without waiting for the load, so each test first pumps the main loop until a widget it
  // needs is mapped. The default width gives the wide arrangement; 700 gives the one with the bar
  // at the foot. May be called again within a test: each assignment replaces the earlier window,
  // screen and overlay.
  void open(FakeService::Response load, int width = 1280,
            company::ui::DesignerDesktop desktop = {}) {
    // The route stands before the screen is built, so the load finds its answer whenever it is
    // sent.
    service_->route("GET", "/company/auth-design", std::move(load));
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(width, 900);
    // The screen is held by screen_ and not handed to GTK with Gtk::manage, so tests can go on
    // reading its designer and preview while it sits in the overlay.
    screen_ = std::make_unique<company::ui::SignInDesignerScreen>(*scope_, std::move(desktop));
    overlay_ = std::make_unique<Gtk::Overlay>();
    overlay_->add(*screen_);
    overlay_->add_overlay(*modals_);
    window_->add(*overlay_);
    window_->show_all();
    // show_all() also shows the modals, as they are a child of the overlay, so they are hidden
    // again afterwards.
    modals_->hide();
  }
  // Reads the widget's own flag; an insensitive parent would not show up here.
  bool sensitive(const char* name) const { return gtk_widget_get_sensitive(find(name)); }
  // Picks `hex` in the colour dialog the row opens.
  void pickColour(const std::string& row, const char* hex) {
    // The dialog opens and closes through the main loop, so both ends are waited for. Returning
    // only once the hex field is unmapped keeps a second pick from typing into the dialog of the
    // first.
    click(row);
    ASSERT_TRUE(support::pumpUntil([&] { return mapped("fib-hex"); }, 5s));
    gtk_entry_set_text(GTK_ENTRY(find("fib-hex")), hex);
    click("drawing-color-save");
    ASSERT_TRUE(support::pumpUntil([&] { return !mapped("fib-hex"); }, 5s));
  }

  std::unique_ptr<Gtk::Overlay> overlay_;
  std::unique_ptr<company::ui::SignInDesignerScreen> screen_;
};

TEST_F(DesignerScreen, AFailedLoadKeepsOnlyHistoryAndReset) {
  // With no design loaded there is nothing to save or publish, but the history and the reset stay
  // usable.
  open(FakeService::Response::apiError(500, "server_error"));
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("auth_design_load_error"); }, 5s));
  EXPECT_TRUE(sensitive("auth_design_history"));
  EXPECT_TRUE(sensitive("auth_design_reset"));
  EXPECT_FALSE(sensitive("auth_design_save"));
  EXPECT_FALSE(sensitive("auth_design_publish"));
}

TEST_F(DesignerScreen, AnElementMovedByKeyboardAndAPublishThatAsksFirst) {
  // With a null draft the screen starts from the default design, which is why the expected keys
  // below can be taken from defaultSignInDesign().
  open(FakeService::Response::json(200, R"({"draft":null,"has_unpublished_changes":false})"));
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("auth_design_settings"); }, 5s));
  EXPECT_FALSE(showing("auth_design_unpublished"));
  const auto first = account::defaultSignInDesign().elements.at(0).key;
  const auto second = account::defaultSignInDesign().elements.at(1).key;
  // The topmost element has nowhere to go up to.
  EXPECT_FALSE(sensitive(("auth_design_up_" + first).c_str()));

  // Focus and activate stand for the keyboard's path to the button; a click would not show where
  // the focus goes afterwards.
  gtk_widget_grab_focus(find(("auth_design_down_" + first).c_str()));
  gtk_widget_activate(find(("auth_design_down_" + first).c_str()));
  // The order is read from the design being edited, not from the widgets. With elements A, B the
  // move down gives B, A.
  ASSERT_TRUE(support::pumpUntil(
      [&] { return screen_->designer().design().elements.at(0).key == second; }, 5s));
  const auto& order = screen_->designer().design().elements;
  EXPECT_EQ(order.at(0).key, second);
  EXPECT_EQ(order.at(1).key, first);
  EXPECT_TRUE(showing("auth_design_unpublished"));
  support::pumpFor(40ms);
  // The button is looked up again by name, because the row may have been built afresh for the new
  // order.
  EXPECT_TRUE(gtk_widget_is_focus(find(("auth_design_down_" + first).c_str())))
      << "the keyboard goes on from the moved row";

  // The preview starts at 390 pixels, before any width is chosen, and its allocated width follows
  // the choice exactly, here to 1200.
  ASSERT_TRUE(screen_->previewFrame());
  ASSERT_TRUE(support::pumpUntil(
      [&] { return screen_->previewFrame()->get_allocated_width() == 390; }, 5s));
  screen_->setPreviewWidth(1200);
  ASSERT_TRUE(support::pumpUntil(
      [&] { return screen_->previewFrame()->get_allocated_width() == 1200; }, 5s));
  EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                                     support::screenshotPath("sign_in_designer_1280.png")));

  service_->route("POST", "/company/auth-design/publish",
                  FakeService::Response::json(200, R"({"draft":null,"published":{}})"));
  click("auth_design_publish");
  ASSERT_TRUE(support::pumpUntil([&] { return showing("auth_design_confirm"); }, 5s));
  // The one request so far is the load; the click on publish has only opened the question.
  EXPECT_EQ(service_->requestCount(), 1u) << "nothing is sent before the answer";
  click("auth_design_confirm");
  ASSERT_TRUE(service_->waitForRequests(2));
  // Index 0 is the load, so the confirmed publish is at 1.
  EXPECT_EQ(service_->requests()[1].path, "/company/auth-design/publish");
  // The order changed above was the unpublished change, so the label goes once the publish is
  // answered.
  ASSERT_TRUE(support::pumpUntil([&] { return !showing("auth_design_unpublished"); }, 5s));
}

// Builds the hub directly and never calls open(), so screen_ and overlay_ stay empty. The tile
// needs both a company tenant and the role of owner or administrator: an owner of a personal
// tenant does not see it.
TEST_F(DesignerScreen, TheHubOffersTheDesignerToOwnersAndAdministrators) {
  auto screens = std::make_shared<account::ui::CompanyHubScreens>();
  screens->tiles.push_back(company::ui::signInDesignerTile());
  const struct {
    const char* type;
    const char* role;
    bool shown;
  } cases[] = {{"COMPANY", "OWNER", true},
               {"COMPANY", "ADMIN", true},
               {"COMPANY", "MEMBER", false},
               {"PERSONAL", "OWNER", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.role);
    // The session changes before the hub is built, so each case's hub starts with its own type and
    // role.
    session_->update([&](core::SessionState::Fields& f) {
      f.tenantType = c.type;
      f.tenantRole = c.role;
    });
    window_ = std::make_unique<Gtk::Window>();
    auto hub = std::make_unique<company::ui::CompanyHubScreen>(
        *scope_, account::ui::LeaveCompanyServices{}, screens);
    window_->add(*hub);
    window_->show_all();
    support::pumpFor(40ms);
    EXPECT_EQ(showing("companies_auth_design"), c.shown);
    // The window goes before the hub it contains, which is destroyed at the end of this pass.
    window_.reset();
  }
}

TEST_F(DesignerScreen, ALogoThroughTheFileDialogAndColoursThatReadBadly) {
  const auto logo = (dir_.path() / "logo.png").string();
  // The bytes are no real picture. That does not matter here, as the service answers the upload
  // with a fixed id and the pictures hook below supplies the pixels.
  std::ofstream(logo, std::ios::binary) << std::string(1000, 'L');
  std::vector<std::string> dialogs, asked;
  const std::string id = "0123456789abcdef0123456789abcdef";
  // The pieces join to {"id":"0123..."}, the id the design must hold after the upload.
  service_->route("PUT", "/company/auth-design/images/logo",
                  FakeService::Response::json(200, R"({"id":")" + id + R"("})"));
  open(FakeService::Response::json(200, R"({"draft":null,"has_unpublished_changes":false})"), 1280,
       {.openPicture =
            [&](const texts::TextRow& title,
                std::function<void(std::optional<std::string>)> chosen) {
              dialogs.push_back(std::string(title.form(texts::Language::English)));
              chosen(logo);
            },
        .pictures =
            [&](const std::string& picture, account::ui::DesignPictures::Done done) {
              asked.push_back(picture);
              done(Gdk::Pixbuf::create(Gdk::COLORSPACE_RGB, false, 8, 200, 100));
            }});
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("auth_design_settings"); }, 5s));
  EXPECT_FALSE(showing("auth_design_remove_logo"));
  EXPECT_FALSE(showing("auth_design_logo_size"));
  EXPECT_FALSE(showing("auth_design_contrast"));

  click("auth_design_upload_logo");
  // The load and the upload make two.
  ASSERT_TRUE(service_->waitForRequests(2));
  ASSERT_TRUE(support::pumpUntil([&] { return showing("auth_design_remove_logo"); }, 5s));
  EXPECT_EQ(dialogs, std::vector<std::string>{"Pictures"});
  // The design refers to the logo by the id from the service's answer, not by the file's path.
  EXPECT_EQ(screen_->designer().design().logo, id);
  EXPECT_TRUE(showing("auth_design_logo_size"));
  EXPECT_TRUE(showing("auth_design_unpublished"));
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.front(), id) << "the thumbnail and the preview draw the new logo";
  auto* thumbnail = GTK_IMAGE(find("auth_design_thumbnail_logo"));
  ASSERT_EQ(gtk_image_get_storage_type(thumbnail), GTK_IMAGE_PIXBUF);
  // The 200 by 100 image is scaled by its longer side: 56 / 200 = 0.28, which would make the
  // height 28 at the same proportions. Only the width is checked.
  EXPECT_EQ(gdk_pixbuf_get_width(gtk_image_get_pixbuf(thumbnail)), 56) << "fitted inside";

  // White text on a white card has a contrast of 1:1, the lowest there is. The hex value is given
  // once without and once with the leading #, in both cases of letters, so both spellings pass
  // through the field.
  pickColour("auth_design_color_text", "FFFFFF");
  pickColour("auth_design_color_card", "#ffffff");
  const auto& design = screen_->designer().design();
  EXPECT_EQ(design.colour(account::ColourRole::Text), (account::DesignColour{0xFF, 0xFF, 0xFF}));
  ASSERT_TRUE(support::pumpUntil([&] { return showing("auth_design_contrast"); }, 5s));
  EXPECT_EQ(std::string(gtk_label_get_text(GTK_LABEL(find("auth_design_contrast")))),
            "Hard to read: text. Choose colours with more contrast.");
  // Clearing the text colour alone ends the warning, though the card stays white: it is the pair
  // that is judged.
  click("auth_design_clear_text");
  ASSERT_TRUE(support::pumpUntil([&] { return !showing("auth_design_contrast"); }, 5s));

  // 13 lies halfway between the steps 12 and 14 and goes up to 14. The design is read at once,
  // without pumping, so the change must be applied within the call.
  gtk_range_set_value(GTK_RANGE(find("auth_design_radius")), 13);
  EXPECT_EQ(screen_->designer().design().radius, 14.0) << "the slider moves in steps of 2";
  click("auth_design_remove_logo");
  EXPECT_FALSE(screen_->designer().design().logo);
  // Still the load and the upload: the removal changes only the design held by the screen.
  EXPECT_EQ(service_->requestCount(), 2u) << "removing sends nothing";
  EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                                     support::screenshotPath("sign_in_designer_theme.png")));
}

TEST_F(DesignerScreen, EachElementsCardOffersWhatItMayChange) {
  open(FakeService::Response::json(200, R"({"draft":null,"has_unpublished_changes":false})"));
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("auth_design_settings"); }, 5s));
  // The ids an element's style picker offers, in the picker's order. An element without a picker
  // gives an empty list, which is what "language" expects.
  const auto styles = [&](const std::string& key) {
    std::vector<std::string> ids;
    auto* choice = find("auth_design_style_" + key);
    if (!choice) return ids;
    // The combo box lends its model without a reference, so wrap() is told to take one of its own.
    auto model = Glib::wrap(gtk_combo_box_get_model(GTK_COMBO_BOX(choice)), true);
    for (const auto& row : model->children()) {
      Glib::ustring id;
      // The ids are compared and not the displayed words, so the check does not depend on the
      // language.
      row.get_value(gtk_combo_box_get_id_column(GTK_COMBO_BOX(choice)), id);
      ids.emplace_back(id);
    }
    return ids;
  };
  const std::vector<std::string> all{"link", "button", "text"};
  // "reset" cannot be switched off, so its switch is there but insensitive; "legal" can be hidden
  // but has no plain text style.
  const struct {
    const char* key;
    bool switchable;
    std::vector<std::string> styles;
  } cases[] = {{"language", true, {}},
               {"reset", false, all},
               {"legal", true, {"link", "button"}},
               {"register", true, all}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_TRUE(showing(std::string("auth_design_element_") + c.key));
    EXPECT_EQ(sensitive(("auth_design_show_" + std::string(c.key)).c_str()), c.switchable);
    EXPECT_TRUE(showing(std::string("auth_design_position_") + c.key));
    EXPECT_EQ(styles(c.key), c.styles);
  }

  // By keyboard: the position of "register", then "register" hidden, its pickers gone.
  auto* position = find("auth_design_position_register");
  gtk_widget_grab_focus(position);
  gtk_combo_box_set_active_id(GTK_COMBO_BOX(position), "top");
  // The wait ends on the design's own position for "register", the sign that the choice has gone
  // through.
  ASSERT_TRUE(support::pumpUntil(
      [&] {
        for (const auto& e : screen_->designer().design().elements)
          if (e.key == "register") return e.position == account::AuthPosition::Top;
        return false;
      },
      5s));
  support::pumpFor(40ms);
  auto* focus = gtk_window_get_focus(window_->gobj());
  // Found again by name, as the card is built anew after the change and the earlier pointer may be
  // stale. The focus may sit on a button inside the picker, so a descendant counts as well.
  auto* picker = find("auth_design_position_register");
  EXPECT_TRUE(focus && (focus == picker || gtk_widget_is_ancestor(focus, picker)))
      << "the keyboard stays on the new card's picker";
  gtk_switch_set_active(GTK_SWITCH(find("auth_design_show_register")), false);
  // The pickers of a hidden element leave the widget tree, so find() gives null for them; they are
  // not merely invisible.
  ASSERT_TRUE(support::pumpUntil([&] { return !find("auth_design_position_register"); }, 5s));
  EXPECT_FALSE(find("auth_design_style_register"));
  EXPECT_TRUE(showing("auth_design_unpublished"));
}

TEST_F(DesignerScreen, HidingGoogleWarnsOnlyWhenMembersSignInOnlyWithIt) {
  // The same steps with three such members and with none. Each pass opens a new window with its
  // own load.
  for (const int members : {3, 0}) {
    SCOPED_TRACE(members);
    open(FakeService::Response::json(
        200, R"({"draft":null,"has_unpublished_changes":false,"google_only_members":)" +
                 std::to_string(members) + "}"));
    ASSERT_TRUE(support::pumpUntil([&] { return mapped("auth_design_show_google"); }, 5s));
    EXPECT_FALSE(showing("auth_design_google_warning")) << "Google is shown";
    gtk_switch_set_active(GTK_SWITCH(find("auth_design_show_google")), false);
    // That a warning stays away cannot be waited for, so the loop runs for a fixed time in which a
    // wrong one could appear.
    support::pumpFor(60ms);
    if (members == 0) {
      EXPECT_FALSE(showing("auth_design_google_warning"));
      continue;
    }
    ASSERT_TRUE(support::pumpUntil([&] { return showing("auth_design_google_warning"); }, 5s));
    EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(find("auth_design_google_warning"))),
                 "3 members sign in only with Google. If you hide it, they need to set a "
                 "password first (Reset access).");
  }
}

TEST_F(DesignerScreen, EachPositionPickerShowsItsElementsPlace) {
  open(FakeService::Response::json(200, R"({"draft":null,"has_unpublished_changes":false})"));
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("auth_design_settings"); }, 5s));
  const std::map<account::AuthPosition, std::string> words{
      {account::AuthPosition::Top, "Top bar"},
      {account::AuthPosition::AboveForm, "Above the form"},
      {account::AuthPosition::BelowButton, "Under the button"},
      {account::AuthPosition::Footer, "Footer"}};
  // The words the picker displays for an element. A missing picker and one with nothing chosen
  // give different answers, "no picker" and "", so a failure tells which it was.
  const auto shown = [&](const std::string& key) {
    auto* picker = find("auth_design_position_" + key);
    if (!picker) return std::string("no picker");
    // GTK returns a new copy, or null when nothing is chosen; g_free() takes both.
    auto* text = gtk_combo_box_text_get_active_text(GTK_COMBO_BOX_TEXT(picker));
    std::string out = text ? text : "";
    g_free(text);
    return out;
  };
  for (const auto& element : account::defaultSignInDesign().elements) {
    // A hidden element has no position picker to compare.
    if (!element.visible) continue;
    SCOPED_TRACE(element.key);
    EXPECT_EQ(shown(element.key), words.at(element.position));
  }

  // A place chosen in the picker is the element's place.
  auto* legal = find("auth_design_position_legal");
  gtk_widget_grab_focus(legal);
  // Index 1 is the second place in the picker's list, above the form, so this also holds the order
  // of the entries.
  gtk_combo_box_set_active(GTK_COMBO_BOX(legal), 1);
  ASSERT_TRUE(support::pumpUntil(
      [&] {
        for (const auto& e : screen_->designer().design().elements)
          if (e.key == "legal") return e.position == account::AuthPosition::AboveForm;
        return false;
      },
      5s));
  EXPECT_EQ(shown("legal"), "Above the form");
}

// Tab puts the focus in a choice's inner button; a screen reader finds the choice focused, by
// its name.
TEST_F(DesignerScreen, AFocusedChoiceIsToldAsFocusedByItsName) {
  open(FakeService::Response::json(200, R"({"draft":null,"has_unpublished_changes":false})"));
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("auth_design_settings"); }, 5s));
  support::moveFocus(GTK_WIDGET(window_->gobj()), GTK_DIR_TAB_FORWARD);  // the window has it
  for (const char* name :
       {"auth_design_mode", "auth_design_button_style", "auth_design_position_register",
        "auth_design_style_legal", "auth_design_language", "auth_design_preview_page",
        "auth_design_preview_width"}) {
    SCOPED_TRACE(name);
    auto* choice = find(name);
    ASSERT_TRUE(choice);
    // The choice hands the focus to the button inside it, so the focused widget is a descendant
    // and never the choice itself.
    gtk_widget_grab_focus(choice);
    support::pumpFor(20ms);
    support::holdKeyboard(GTK_WIDGET(window_->gobj()));
    auto* focus = gtk_window_get_focus(window_->gobj());
    ASSERT_TRUE(focus && gtk_widget_is_ancestor(focus, choice)) << "the inner button has it";
    // The state is asked of the choice's accessible, not of the inner button's: GTK's focus and
    // the focus told to a screen reader are on different widgets here.
    auto* accessible = gtk_widget_get_accessible(choice);
    // The caller owns the returned set, so it is released after each check.
    AtkStateSet* states = atk_object_ref_state_set(accessible);
    EXPECT_TRUE(atk_state_set_contains_state(states, ATK_STATE_FOCUSED));
    g_object_unref(states);
    EXPECT_STRNE(atk_object_get_name(accessible), "");
  }
}

// Screen readers see the title field reached at the foot of the list, and every box around it,
// as showing once the list has scrolled more than a page to it.
TEST_F(DesignerScreen, TheTitleFieldAtTheFootShowsToScreenReaders) {
  open(FakeService::Response::json(200, R"({"draft":null,"has_unpublished_changes":false})"));
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("auth_design_text_en_title"); }, 5s));
  auto* title = find("auth_design_text_en_title");
  // Focusing the field is what makes the list scroll; nothing else here moves it.
  gtk_widget_grab_focus(title);
  auto* scroller = gtk_widget_get_ancestor(title, GTK_TYPE_SCROLLED_WINDOW);
  auto* scrolled = gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(scroller));
  // More than one full height of scrolling means the field could not have been in view at the
  // start, so the showing state below cannot be left over from the first layout.
  ASSERT_TRUE(support::pumpUntil(
      [&] {
        return gtk_adjustment_get_value(scrolled) > gtk_widget_get_allocated_height(scroller);
      },
      5s))
      << "the list scrolls more than its height to the field";
  // Starts at the field itself and climbs to the window. One box on the way that is not told as
  // showing is enough to fail.
  for (auto* widget = title; widget; widget = gtk_widget_get_parent(widget)) {
    SCOPED_TRACE(G_OBJECT_TYPE_NAME(widget));
    AtkStateSet* states = atk_object_ref_state_set(gtk_widget_get_accessible(widget));
    EXPECT_TRUE(atk_state_set_contains_state(states, ATK_STATE_SHOWING));
    g_object_unref(states);
  }
}

TEST_F(DesignerScreen, TheLayoutCardsShowTheChosenOneAndApplyEveryPress) {
  open(FakeService::Response::json(200, R"({"draft":null,"has_unpublished_changes":false})"));
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("auth_design_layout_centered"); }, 5s));
  const std::vector<std::string> layouts{"centered", "split", "full_image", "minimal"};
  // Lists the layouts whose card is both pressed in and marked with the "chosen" style class. A
  // list, so that two marked cards, or none, differ from the one expected.
  const auto chosen = [&] {
    std::vector<std::string> out;
    for (const auto& layout : layouts) {
      auto* card = find("auth_design_layout_" + layout);
      const bool marked = gtk_style_context_has_class(gtk_widget_get_style_context(card), "chosen");
      if (gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(card)) && marked) out.push_back(layout);
    }
    return out;
  };
  EXPECT_EQ(chosen(), std::vector<std::string>{"centered"});
  const auto* centred = find("auth_design_layout_centered");
  EXPECT_STREQ(
      atk_object_get_description(gtk_widget_get_accessible(const_cast<GtkWidget*>(centred))),
      "The form in the middle of the page.");

  // The default layout is already "centered", yet pressing its card counts as a change.
  click("auth_design_layout_centered");
  EXPECT_TRUE(showing("auth_design_unpublished")) << "the chosen layout chosen again";
  click("auth_design_layout_split");
  EXPECT_EQ(screen_->designer().design().layout, account::AuthLayout::Split);
  EXPECT_EQ(chosen(), std::vector<std::string>{"split"});
  // By keyboard: Tab to the next card, then activate it.
  gtk_widget_grab_focus(find("auth_design_layout_split"));
  support::pumpFor(20ms);
  // "full_image" follows "split" in the row, so one Tab must land on it. Were the cards a single
  // stop like a radio group, the focus would leave the row instead.
  support::moveFocus(GTK_WIDGET(window_->gobj()), GTK_DIR_TAB_FORWARD);
  auto* focus = gtk_window_get_focus(window_->gobj());
  ASSERT_EQ(focus, find("auth_design_layout_full_image")) << "every card is a stop";
  gtk_widget_activate(focus);
  ASSERT_TRUE(support::pumpUntil(
      [&] { return screen_->designer().design().layout == account::AuthLayout::FullImage; }, 5s));
  EXPECT_EQ(chosen(), std::vector<std::string>{"full_image"});
}

// The words of the label or button of `name` under `root`, "" when there is none.
std::string wordsUnder(GtkWidget* root, const std::string& name) {
  if (!root) return "";
  // A match ends the search on this branch. A label or a labelled button gives its words; any
  // other widget gives its own name, so a caller can tell that it is there without words.
  if (gtk_widget_get_name(root) == name) {
    if (GTK_IS_LABEL(root)) return gtk_label_get_text(GTK_LABEL(root));
    if (GTK_IS_BUTTON(root) && gtk_button_get_label(GTK_BUTTON(root)))
      return gtk_button_get_label(GTK_BUTTON(root));
    return name;
  }
  std::string found;
  if (GTK_IS_CONTAINER(root)) {
    // Depth first, stopping at the first answer that is not empty. A matching label with empty
    // text therefore looks like no match. The list belongs to the caller, its widgets do not, so
    // only the list is freed.
    GList* children = gtk_container_get_children(GTK_CONTAINER(root));
    for (GList* child = children; child && found.empty(); child = child->next)
      found = wordsUnder(GTK_WIDGET(child->data), name);
    g_list_free(children);
  }
  return found;
}

TEST_F(DesignerScreen, TheTextBoxesPerLanguageAndThePreviewsPageDeviceAndBrightness) {
  // Set before the screen opens: the company's name is what the preview shows as title once the
  // design has none of its own.
  siteInfo_.setSiteInfo(7, json{{"company_name", "Acme Trading"}, {"corp_id", "corp-7"}});
  // English has a title and a subtitle, Malay only a subtitle, so the tests below can tell an
  // empty text from one borrowed from the other language.
  open(FakeService::Response::json(
      200, R"({"draft":{"text":{"en":{"title":"Acme Desk","subtitle":"Trade well"},)"
           R"("ms":{"subtitle":"Berdagang"}}},"has_unpublished_changes":false})"));
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("auth_design_text_en_title"); }, 5s));
  // Searches under the preview frame alone, so words in the settings beside it cannot be taken for
  // the page's.
  const auto preview = [&](const char* part) {
    return wordsUnder(GTK_WIDGET(screen_->previewFrame()->gobj()), part);
  };
  // Boxes of one line are entries and longer ones are text views, which keep their words in a
  // buffer.
  const auto boxText = [&](const std::string& name) -> std::string {
    auto* box = find(name);
    if (!box) return "no box";
    if (GTK_IS_ENTRY(box)) return gtk_entry_get_text(GTK_ENTRY(box));
    return Glib::wrap(GTK_TEXT_VIEW(box))->get_buffer()->get_text();
  };
  const auto boxes = [&](const std::string& tag) {
    std::vector<std::string> out;
    for (const auto& box : company::kDesignTextBoxes)
      out.push_back(boxText(company::designerTextBoxName(tag, box.key)));
    return out;
  };
  // The order is that of kDesignTextBoxes, title and subtitle first; texts the draft lacks are
  // empty boxes.
  EXPECT_EQ(boxes("en"), (std::vector<std::string>{"Acme Desk", "Trade well", "", "", "", ""}));
  EXPECT_EQ(preview("auth_title"), "Acme Desk");
  EXPECT_EQ(gtk_entry_get_max_length(GTK_ENTRY(find("auth_design_text_en_title"))), 60);

  // Spaces alone: the title is gone and the page shows its default; the box keeps the spaces.
  gtk_entry_set_text(GTK_ENTRY(find("auth_design_text_en_title")), "   ");
  ASSERT_TRUE(support::pumpUntil([&] { return preview("auth_title") == "Acme Trading"; }, 5s))
      << preview("auth_title");
  // No title is stored at all, rather than one made of spaces, and that is why the default takes
  // over in the preview.
  EXPECT_FALSE(account::signInDesignText(screen_->designer().design(), "en", "title"));
  EXPECT_EQ(boxText("auth_design_text_en_title"), "   ");
  EXPECT_TRUE(showing("auth_design_unpublished"));

  // Malay: six boxes afresh, the preview still in the member's language.
  gtk_combo_box_set_active_id(GTK_COMBO_BOX(find("auth_design_language")), "ms");
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("auth_design_text_ms_title"); }, 5s));
  EXPECT_FALSE(find("auth_design_text_en_title"));
  // The title stays empty: the English one is not filled in for a language that lacks it.
  EXPECT_EQ(boxes("ms"), (std::vector<std::string>{"", "Berdagang", "", "", "", ""}));
  gtk_entry_set_text(GTK_ENTRY(find("auth_design_text_ms_subtitle")), "Berdagang dengan baik");
  auto welcome = Glib::wrap(GTK_TEXT_VIEW(find("auth_design_text_ms_welcome")))->get_buffer();
  // A text buffer has no maximum length of its own, unlike an entry, so the limit is kept by the
  // screen: of 500 characters the first 400 stay, in the box and in the design.
  welcome->set_text(std::string(500, 'w'));
  EXPECT_EQ(welcome->get_char_count(), 400) << "at most 400 characters";
  const auto& texts = screen_->designer().design().texts;
  EXPECT_EQ(texts.at("ms").at("subtitle"), "Berdagang dengan baik");
  EXPECT_EQ(texts.at("ms").at("welcome"), std::string(400, 'w'));
  support::pumpFor(40ms);
  // The subtitle just typed is Malay; the preview still shows the English one, as the language of
  // the boxes does not change that of the page.
  EXPECT_EQ(preview("auth_subtitle"), "Trade well");

  // The preview's controls: Register, Desktop, dark.
  EXPECT_EQ(preview("sign-in-back"), "");
  gtk_combo_box_set_active_id(GTK_COMBO_BOX(find("auth_design_preview_page")), "register");
  gtk_combo_box_set_active_id(GTK_COMBO_BOX(find("auth_design_preview_width")), "1200");
  EXPECT_FALSE(screen_->previewDark());
  click("auth_design_preview_brightness");
  // The width is the change that needs a new layout, so it is waited for before the other two are
  // read.
  ASSERT_TRUE(support::pumpUntil(
      [&] { return screen_->previewFrame()->get_allocated_width() == 1200; }, 5s));
  EXPECT_EQ(screen_->previewPage(), company::PreviewPage::Register);
  EXPECT_TRUE(screen_->previewDark());
  EXPECT_EQ(preview("sign-in-back"), "sign-in-back") << "the top bar leads back";
  EXPECT_EQ(preview("auth_element_remember"), "");
  EXPECT_EQ(preview("auth_design_preview_submit"), "Register");
  // The dark setting must reach the frame's theme as well as the screen's own flag. The cast
  // relies on the preview frame being a SignInPageFrame.
  EXPECT_TRUE(static_cast<account::ui::SignInPageFrame*>(screen_->previewFrame())->theme().dark);
  support::pumpFor(40ms);
  EXPECT_TRUE(support::saveWidgetPng(
      GTK_WIDGET(window_->gobj()), support::screenshotPath("sign_in_designer_register_dark.png")));
}

TEST_F(DesignerScreen, NarrowTheActionsStandInABarAtTheFoot) {
  // Here the load itself reports unpublished changes, so the label and a usable publish button are
  // there without any edit.
  open(FakeService::Response::json(200, R"({"draft":null,"has_unpublished_changes":true})"), 700);
  ASSERT_TRUE(support::pumpUntil(
      [&] { return mapped("auth_design_bottom_bar") && mapped("auth_design_unpublished"); }, 5s));
  // Kept for the comparison after the resize, so the bar must outlive the change of arrangement
  // and only be unmapped by it.
  auto* bar = find("auth_design_bottom_bar");
  for (const char* action : {"auth_design_history", "auth_design_reset", "auth_design_save",
                             "auth_design_publish", "auth_design_unpublished"}) {
    SCOPED_TRACE(action);
    EXPECT_TRUE(gtk_widget_is_ancestor(find(action), bar));
    EXPECT_TRUE(mapped(action));
  }
  EXPECT_TRUE(sensitive("auth_design_publish"));
  // In the narrow bar the history button has no words, and the reset button tells its own in a
  // tooltip.
  EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(find("auth_design_history"))), "");
  EXPECT_STREQ(gtk_widget_get_tooltip_text(find("auth_design_reset")), "Reset to default");
  EXPECT_EQ(gtk_widget_get_allocated_width(find("auth_design_save")),
            gtk_widget_get_allocated_width(find("auth_design_publish")));
  support::pumpFor(40ms);
  EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                                     support::screenshotPath("sign_in_designer_700.png")));

  // Widening the same window must bring the other arrangement without a new load: the actions
  // leave the bar and the history button has its word again.
  window_->resize(1280, 900);
  ASSERT_TRUE(support::pumpUntil([&] { return !mapped("auth_design_bottom_bar"); }, 5s));
  EXPECT_FALSE(gtk_widget_is_ancestor(find("auth_design_publish"), bar));
  EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(find("auth_design_history"))), "History");
  EXPECT_TRUE(mapped("auth_design_publish"));
}

}  // namespace

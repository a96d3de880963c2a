// The sign-in page frame in a window: each layout's parts, the split's panel from 900 px, the
// card rule, where elements stand and how wide, pictures that come and that fail, the design's
// title over the page's own, the page's style on its own widgets and on those put in later.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "account/ui/sign_in/sign_in_page_frame.h"
#include "support/main_loop.h"
#include "support/screens/widgets.h"

namespace {

using account::AuthElementStyle;
using account::ui::SignInPageFrame;
using json = nlohmann::json;

// When normalizeSignInDesign returns no value the default design stands in, so a document it turns
// down still gives a page, and the test fails at its expectations rather than here.
account::SignInDesign design(const json& document) {
  return account::normalizeSignInDesign(document).value_or(account::defaultSignInDesign());
}

// One sign-in frame in a window of its own. The form and the e-mail entry are plain members owned
// here; the frame gets only a pointer to the form, so the form has to outlive the frame.
struct Page {
  Gtk::Window window;
  Gtk::Box form{Gtk::ORIENTATION_VERTICAL};
  Gtk::Entry email;
  std::unique_ptr<SignInPageFrame> frame;

  // Fills in what a test left empty in `args`: the title and the builders. The form pointer is set
  // in every case. `args` comes by value because it is moved on into the frame.
  Page(const account::SignInDesign& d, int width, account::ui::SignInPageFrameArgs args = {}) {
    email.set_name("login_email_field");
    form.pack_start(email, Gtk::PACK_SHRINK);
    args.form = &form;
    if (args.title.empty()) args.title = "Vantyr";
    if (args.builders.empty()) {
      // "remember" has no builder in this list, and ElementsStandWhereTheDesignPutsThem counts on
      // that. Each control is named after its key, "reset" giving "el-reset".
      for (const char* key : {"language", "server", "google", "reset", "register", "legal"}) {
        // `key` is captured by value: the pointer goes to a string literal, so a builder may still
        // run long after the loop has ended.
        args.builders[key] = [key](AuthElementStyle style) -> Gtk::Widget* {
          return account::ui::buildSignInElementControl(style, key, {}, std::string("el-") + key);
        };
      }
    }
    frame = account::ui::buildSignInPageFrame(d, std::move(args));
    window.set_default_size(width, 800);
    window.add(*frame);
    window.show_all();
    // The final size settles in the main loop, and the layout depends on it, so a test gets the
    // page only after this wait. The short pump after it lets work started by the allocation
    // finish.
    support::pumpUntil([&] { return frame->get_allocated_width() == width; });
    support::pumpFor(std::chrono::milliseconds(30));
  }
  // The frame leaves the window and is destroyed while the form still exists. A test may have
  // taken the frame out already, hence the check for a child; resetting an empty pointer does
  // nothing.
  ~Page() {
    if (window.get_child()) window.remove();
    frame.reset();
  }
  GtkWidget* find(const char* name) { return support::findWidget(GTK_WIDGET(window.gobj()), name); }
  // Searches below `parent` only, which is how the tests tell where an element stands. Null means
  // that either the parent or the named widget is not there.
  GtkWidget* findIn(const char* parent, const char* name) {
    auto* root = find(parent);
    return root ? support::findWidget(root, name) : nullptr;
  }
  // -1 stands for a widget that is not there; GTK allocates no negative width.
  int width(const char* name) {
    auto* widget = find(name);
    return widget ? gtk_widget_get_allocated_width(widget) : -1;
  }
};

class SignInFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip returns from SetUp and keeps the test body from running, so no widget is made
    // without a display.
    if (!support::ensureGtk()) GTEST_SKIP() << "no display";
    // No Gtk::Main or Gtk::Application object is made here, so gtkmm's wrapper types are
    // registered by hand before the first C++ widget is built.
    Gtk::Main::init_gtkmm_internals();
  }
};

TEST_F(SignInFrame, EachLayoutDrawsItsParts) {
  struct Case {
    const char* what;
    json theme;
    int width;
    std::vector<const char*> shown;
    std::vector<const char*> absent;
  };
  // The two split cases lie one pixel apart on purpose: 899 must give the band and 900 the panel,
  // so a limit shifted by one, or a strict comparison in place of an inclusive one, fails one of
  // them.
  const Case cases[] = {
      {"centred without a card colour",
       {{"layout", "centered"}},
       1000,
       {"auth_layout_centered"},
       {"auth_card", "auth_panel", "auth_band", "auth_background"}},
      {"centred with a card colour",
       {{"layout", "centered"}, {"card", "#202020"}},
       1000,
       {"auth_card"},
       {}},
      {"minimal never has a card",
       {{"layout", "minimal"}, {"card", "#202020"}},
       1000,
       {"auth_layout_minimal"},
       {"auth_card"}},
      {"a full picture has a card and a background",
       {{"layout", "full_image"}},
       1000,
       {"auth_layout_full_image", "auth_card", "auth_background"},
       {}},
      {"split at 899 px: the band", {{"layout", "split"}}, 899, {"auth_band"}, {"auth_panel"}},
      {"split at 900 px: the panel", {{"layout", "split"}}, 900, {"auth_panel"}, {"auth_band"}},
  };
  for (const auto& c : cases) {
    Page page(design({{"theme", c.theme}}), c.width);
    // At 900 px and wider the parts may come only after the constructor's pump, so the first
    // expected one is waited for. The 899 px case goes straight to the checks.
    if (c.width >= 900) support::pumpUntil([&] { return page.find(c.shown.front()) != nullptr; });
    for (const char* name : c.shown) EXPECT_NE(page.find(name), nullptr) << c.what << ": " << name;
    for (const char* name : c.absent) EXPECT_EQ(page.find(name), nullptr) << c.what << ": " << name;
    EXPECT_NE(page.find("login_email_field"), nullptr) << c.what;
    // The title stands in the form block except beside the wide split's panel.
    const bool panel = page.find("auth_panel") != nullptr;
    // The two checks together want the title in exactly one place. At 900 px `panel` is true, so
    // the form block must lack it and the panel must hold it; at 899 px it is the reverse.
    EXPECT_EQ(page.findIn("sign-in-form-block", "auth_title") != nullptr, !panel) << c.what;
    EXPECT_EQ(page.findIn("auth_panel", "auth_title") != nullptr, panel) << c.what;
    // The case's text picks the limit: one starting with "minimal" gets 380 px, the others 460.
    // Rewording a case can therefore change what is checked, and the screenshot below is chosen
    // the same way.
    EXPECT_LE(page.width("sign-in-column"), std::string(c.what).starts_with("minimal") ? 380 : 460)
        << c.what;
    if (std::string(c.what).starts_with("split at 900"))
      support::saveWidgetPng(GTK_WIDGET(page.window.gobj()),
                             support::screenshotPath("sign_in_frame_split_wide.png"));
  }
}

TEST_F(SignInFrame, ElementsStandWhereTheDesignPutsThem) {
  // Only four elements are named; the rest keep their defaults, which is what the checks for
  // "welcome" here and for "reset" on the second page rest on.
  const auto d = design({{"elements",
                          {{{"key", "google"}, {"position", "top"}, {"style", "button"}},
                           {{"key", "server"}, {"position", "above_form"}},
                           {{"key", "remember"}, {"visible", true}},
                           {{"key", "register"}, {"position", "footer"}}}}});
  Page page(d, 1000);
  EXPECT_NE(page.findIn("sign-in-top", "auth_element_google"), nullptr);
  // In a window 1000 px wide a button stretched across the bar would be far over 200.
  EXPECT_LT(page.width("auth_element_google"), 200) << "natural width in the top bar";
  EXPECT_EQ(page.width("auth_element_server"), page.width("sign-in-column"))
      << "the server choice spans the column";
  EXPECT_NE(page.findIn("sign-in-footer", "auth_element_register"), nullptr);
  EXPECT_EQ(page.find("auth_element_remember"), nullptr) << "no builder on this page, no gap";
  EXPECT_EQ(page.find("auth_element_welcome"), nullptr) << "hidden by default";

  // The split's re-layout moves the same controls and keeps the focus where it was.
  Page split(design({{"theme", {{"layout", "split"}}}}), 1200);
  support::pumpUntil([&] { return split.find("auth_panel") != nullptr; });
  // "el-reset" is the name of the control from the builder, not of the "auth_element_reset" slot
  // around it, so this shows that the control itself came along into the new layout.
  EXPECT_NE(split.findIn("sign-in-form-block", "el-reset"), nullptr);
  // Links below the button share a centred row.
  int x[2], y[2];
  // Index 0 is the reset link and 1 the register link. Both origins are translated to the window's
  // coordinates, so they compare even if the slots have different parents: equal y means one row,
  // the smaller x means reset comes first.
  for (int i : {0, 1}) {
    auto* slot = split.find(i ? "auth_element_register" : "auth_element_reset");
    ASSERT_NE(slot, nullptr);
    gtk_widget_translate_coordinates(slot, GTK_WIDGET(split.window.gobj()), 0, 0, &x[i], &y[i]);
  }
  EXPECT_EQ(y[0], y[1]);
  EXPECT_LT(x[0], x[1]);
}

TEST_F(SignInFrame, TheDesignsTitleAndPicturesComeIn) {
  const std::string logoId(32, 'b'), backgroundId(32, 'c');
  auto logo = Gdk::Pixbuf::create(Gdk::COLORSPACE_RGB, false, 8, 20, 10);
  logo->fill(0x336699ff);
  std::vector<std::string> asked;
  account::ui::SignInPageFrameArgs args;
  args.title = "Register";
  args.localeTag = "ms-MY";
  args.companyName = "Acme Trading";
  // Answers within the call itself, so both pictures are settled by the time the page is up. The
  // captured locals are declared before the page and so outlive it.
  args.pictures = [&](const std::string& id, account::ui::DesignPictures::Done done) {
    asked.push_back(id);
    done(id == logoId ? logo : Glib::RefPtr<Gdk::Pixbuf>());  // the background fails
  };
  Page page(design({{"theme",
                     {{"layout", "full_image"},
                      {"logo", logoId},
                      {"logo_size", "large"},
                      {"background_image", backgroundId}}},
                    {"text", {{"ms", {{"title", "Selamat datang"}, {"subtitle", "Acme"}}}}}}),
            1000, std::move(args));
  // Compares order and count too: the logo first, then the background, each asked for once.
  EXPECT_EQ(asked, (std::vector<std::string>{logoId, backgroundId}));
  auto* title = page.find("auth_title");
  ASSERT_NE(title, nullptr);
  // The locale tag is "ms-MY" and the design's text is filed under "ms", so the language part
  // alone has to match; the text found there wins over "Register" from the arguments.
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(title)), "Selamat datang");
  EXPECT_NE(page.find("auth_subtitle"), nullptr);
  auto* shownLogo = page.find("auth_logo");
  ASSERT_NE(shownLogo, nullptr);
  EXPECT_TRUE(gtk_widget_get_visible(shownLogo));
  // The picture is 20 by 10. Scaled to a height of 96 the factor is 9.6, and 20 times 9.6 gives
  // the 192 checked next.
  EXPECT_EQ(gtk_widget_get_allocated_height(shownLogo), 96);
  EXPECT_EQ(gtk_widget_get_allocated_width(shownLogo), 192) << "fitted, not cropped";
  EXPECT_STREQ(atk_object_get_name(gtk_widget_get_accessible(shownLogo)), "Acme Trading");
  EXPECT_NE(page.find("auth_background"), nullptr) << "a failed picture leaves its area";
  support::saveWidgetPng(GTK_WIDGET(page.window.gobj()),
                         support::screenshotPath("sign_in_frame_full_image.png"));

  // A logo that does not come leaves nothing.
  account::ui::SignInPageFrameArgs failing;
  failing.pictures = [](const std::string&, account::ui::DesignPictures::Done done) { done({}); };
  Page none(design({{"theme", {{"logo", logoId}}}}), 800, std::move(failing));
  // The widget is still in the tree and only hidden, so it is looked up first and its visibility
  // asked after.
  ASSERT_NE(none.find("auth_logo"), nullptr);
  EXPECT_FALSE(gtk_widget_get_visible(none.find("auth_logo")));
  auto* fallback = none.find("auth_title");
  ASSERT_NE(fallback, nullptr);
  // Neither the design nor `failing` names a title, so this is the one the Page constructor put
  // in.
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(fallback)), "Vantyr") << "the page's own title";
  EXPECT_EQ(none.find("auth_subtitle"), nullptr);
}

TEST_F(SignInFrame, ThePagesStyleStaysInThePageAndReachesWhatComesLater) {
  // Gives the colour that the style resolves to in the widget's current state, as whole numbers
  // from 0 to 255. The channels are doubles, so they are rounded, not cut: 19.9999 must count as
  // 20.
  const auto textColour = [](GtkWidget* widget) {
    GdkRGBA colour;
    auto* context = gtk_widget_get_style_context(widget);
    gtk_style_context_get_color(context, gtk_style_context_get_state(context), &colour);
    return std::tuple{std::lround(colour.red * 255), std::lround(colour.green * 255),
                      std::lround(colour.blue * 255)};
  };
  // #145A28 in decimal: 0x14 is 20, 0x5A is 90 and 0x28 is 40.
  const std::tuple<long, long, long> green{20, 90, 40};
  Gtk::Window other;
  Gtk::Label outside("Elsewhere");
  other.add(outside);
  other.show_all();
  // Taken before the page exists, so a style that reached the whole screen would show as a change.
  const auto before = textColour(GTK_WIDGET(outside.gobj()));
  {
    Page page(design({{"theme", {{"text", "#145A28"}}}}), 1000);
    Gtk::Label notice("Put in later");
    page.form.pack_start(notice, Gtk::PACK_SHRINK);
    notice.show();
    support::pumpFor(std::chrono::milliseconds(60));
    EXPECT_EQ(textColour(GTK_WIDGET(notice.gobj())), green) << "a widget put into the form later";
    EXPECT_EQ(textColour(GTK_WIDGET(outside.gobj())), before) << "another window";
    // The form goes on to the next page with none of this page's style.
    page.window.remove();
    // The form belongs to `page` and lives on, with the label still in it, after the frame is
    // destroyed. The Page destructor later finds no child in the window and an empty pointer.
    page.frame.reset();
    EXPECT_NE(textColour(GTK_WIDGET(notice.gobj())), green);
    page.form.remove(notice);
  }
}

}  // namespace

// Contact Us and Telegram Trend Info in a real window against the loopback service: the name
// and e-mail filled once from the session (a later change keeps what was typed), the e-mail
// check, the support line only for a support e-mail that is not blank, and opening either page
// sends nothing.

#include "company/ui/contact_us_screen.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "company/ui/telegram_trend_info_screen.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;

class ContactUsScreenTest : public support::ScreenTest {
 protected:
  // The window owns the screen here, so dropping it is enough, but it must happen before the base
  // takes down the scope.
  void TearDown() override {
    window_.reset();
    ScreenTest::TearDown();
  }
  // Either value may be nullopt, for a session that has no name or e-mail.
  void signIn(std::optional<std::string> name, std::optional<std::string> email) {
    session_->update([&](core::SessionState::Fields& f) {
      f.token = "member-token";
      f.name = std::move(name);
      f.email = std::move(email);
    });
  }
  // Goes through the same parser as a real answer; nullopt makes an object without the key, which
  // is different from a blank address.
  void supportEmail(std::optional<std::string> address) {
    siteInfo_.replaceSiteInfo(core::parseSiteInfo(
        address ? nlohmann::json{{"support_email", *address}} : nlohmann::json::object()));
  }
  // The window takes the screen over through Gtk::manage, so the returned reference is good only
  // until the next open or TearDown. Opening again replaces the window and destroys the screen
  // before it.
  template <class Screen>
  Screen& open() {
    auto screen = std::make_unique<Screen>(*scope_);
    auto& shown = *screen;
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(800, 600);
    window_->add(*Gtk::manage(screen.release()));
    window_->show_all();
    support::pumpFor(50ms);
    return shown;
  }
  GtkWidget* widget(const std::string& name) {
    return support::findWidget(GTK_WIDGET(window_->gobj()), name);
  }
  // A hidden or missing label reads as an empty string, so comparing with "" checks that the line
  // is not shown.
  std::string label(const std::string& name) {
    auto* w = widget(name);
    return w && gtk_widget_get_visible(w) ? gtk_label_get_text(GTK_LABEL(w)) : std::string();
  }

  std::unique_ptr<Gtk::Window> window_;
};

TEST_F(ContactUsScreenTest, NameAndEmailAreTheSessionsOrEmpty) {
  // The first name holds markup characters on purpose: it must appear in the entry just as it is.
  const struct {
    std::optional<std::string> name, email;
    const char *shownName, *shownEmail;
  } cases[] = {
      {"Ann <b>Lee</b>", "ann@acme.test", "Ann <b>Lee</b>", "ann@acme.test"},
      {std::nullopt, std::nullopt, "", ""},
  };
  for (const auto& c : cases) {
    signIn(c.name, c.email);
    auto& screen = open<company::ui::ContactUsScreen>();
    EXPECT_EQ(screen.nameEntry().get_text(), c.shownName);
    EXPECT_EQ(screen.emailEntry().get_text(), c.shownEmail);
    // An empty e-mail counts as accepted, so a page that has just opened does not complain.
    EXPECT_TRUE(screen.emailAccepted());
  }
}

TEST_F(ContactUsScreenTest, ALaterSessionChangeKeepsWhatWasTyped) {
  signIn("Ann", "ann@acme.test");
  auto& screen = open<company::ui::ContactUsScreen>();
  screen.nameEntry().set_text("Bob");
  // Both values change in the session, but only the name was edited. The untouched e-mail also
  // keeps its first value, which shows that the fields are filled once and not bound to the
  // session.
  session_->update([](core::SessionState::Fields& f) {
    f.name = "Zed";
    f.email = "zed@acme.test";
  });
  support::pumpFor(50ms);
  EXPECT_EQ(screen.nameEntry().get_text(), "Bob");
  EXPECT_EQ(screen.emailEntry().get_text(), "ann@acme.test");
}

TEST_F(ContactUsScreenTest, AnEmailWithoutAnAtIsNamedAsInvalid) {
  signIn("Ann", std::nullopt);
  auto& screen = open<company::ui::ContactUsScreen>();
  // The check asks for an @ and little more: "a@b" passes and "ab" does not. The empty case comes
  // last, so it also proves that the problem shown for "ab" goes away.
  const std::pair<const char*, bool> cases[] = {{"a@b", true}, {"ab", false}, {"", true}};
  for (const auto& [typed, accepted] : cases) {
    screen.emailEntry().set_text(typed);
    EXPECT_EQ(screen.emailAccepted(), accepted) << typed;
    EXPECT_EQ(label("contact_us_email_problem"), accepted ? "" : "Enter a valid email address")
        << typed;
  }
}

TEST_F(ContactUsScreenTest, TheSupportLineOnlyForASupportEmail) {
  signIn("Ann", "ann@acme.test");
  // gtk_label_get_text gives the text without markup, so finding the <i> tags in it proves that
  // the address was not read as markup. The three spaces count as no address.
  const std::pair<std::optional<std::string>, const char*> cases[] = {
      {"help@acme.test", "Support email: help@acme.test"},
      {"<i>x</i>@acme.test", "Support email: <i>x</i>@acme.test"},
      {"   ", ""},
      {std::nullopt, ""},
  };
  for (const auto& [address, line] : cases) {
    // The address is set before the page is opened, so each round tests what a newly made page
    // shows.
    supportEmail(address);
    open<company::ui::ContactUsScreen>();
    EXPECT_EQ(label("contact_us_support_email"), line) << address.value_or("none");
    // The notice about sending stands whether or not there is a support address.
    EXPECT_NE(label("contact_us_no_sending"), "");
  }
}

TEST_F(ContactUsScreenTest, OpeningEitherPageSendsNothingAndNothingSpins) {
  signIn("Ann", "ann@acme.test");
  open<company::ui::ContactUsScreen>();
  // Replaces the first page's window, so the checks on labels and spinners below look at this
  // page, while the request check at the end covers both.
  open<company::ui::TelegramTrendInfoScreen>();
  EXPECT_EQ(label("telegram_trend_info_subtitle"),
            "Subscribe to trend summaries and status alerts");
  EXPECT_NE(label("telegram_trend_info_later"), "");
  bool spinning = false;
  // A std::function, so that the lambda can call itself. GTK's callback is a plain function
  // without captures, so the walker is passed as its data pointer. gtk_container_forall also
  // visits a container's internal children, where a spinner could sit.
  std::function<void(GtkWidget*)> look = [&](GtkWidget* w) {
    if (GTK_IS_SPINNER(w) && gtk_widget_get_visible(w)) spinning = true;
    if (GTK_IS_CONTAINER(w))
      gtk_container_forall(
          GTK_CONTAINER(w), [](GtkWidget* c, gpointer f) { (*static_cast<decltype(look)*>(f))(c); },
          &look);
  };
  look(GTK_WIDGET(window_->gobj()));
  EXPECT_FALSE(spinning);
  // Gives a late request time to arrive before the list is found empty.
  support::pumpFor(100ms);
  EXPECT_TRUE(service_->requests().empty());
}

}  // namespace

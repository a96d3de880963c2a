// The Document Designer page in a real window: its document language is the member's locale's
// as the page is first shown (not as it was built, and not after), and opening it sends nothing.

#include "company/ui/document_design_screen.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>

#include "common/states/locale_state.h"
#include "company/company_helpers.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;

class DocumentDesignScreenTest : public support::ScreenTest {
 protected:
  void TearDown() override {
    window_.reset();
    ScreenTest::TearDown();
  }
  std::string label(const std::string& name) {
    auto* w = support::findWidget(GTK_WIDGET(window_->gobj()), name);
    return w ? gtk_label_get_text(GTK_LABEL(w)) : std::string("no label");
  }

  std::unique_ptr<Gtk::Window> window_;
};

TEST_F(DocumentDesignScreenTest, TheDocumentLanguageIsTheLocalesAtTheFirstShowAndStays) {
  const struct {
    common::Locale locale;
    const char* key;
  } cases[] = {
      {{"en", "", ""}, "en"},
      {{"ms", "", ""}, "ms"},
      {{"zh", "", ""}, "zh"},
      {{"zh", "Hant", ""}, "zh_Hant"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    locale_->setLocale({"en", "", ""});
    auto screen = std::make_unique<company::ui::DocumentDesignScreen>(*scope_);
    auto& page = *screen;
    // Built in English, shown after the member chose the case's language.
    EXPECT_EQ(page.documentLanguage(), "en");
    locale_->setLocale(c.locale);
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(800, 600);
    window_->add(*Gtk::manage(screen.release()));
    window_->show_all();
    support::pumpFor(50ms);
    EXPECT_EQ(page.documentLanguage(), c.key);
    EXPECT_EQ(label("company_document_design_language"),
              "Document language: " +
                  std::string(company::companyLanguageName(texts::Language::English, c.key)));
    // Hidden and shown again under another language: set once per page.
    locale_->setLocale({"en", "", ""});
    page.hide();
    page.show();
    support::pumpFor(20ms);
    EXPECT_EQ(page.documentLanguage(), c.key);
    window_.reset();
  }
  EXPECT_TRUE(service_->requests().empty());
}

}  // namespace

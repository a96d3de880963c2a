// Opening a link in the member's browser: what the opener is given, and when "Unable to open this
// link." is told.

#include "common/ui/shell/external_link.h"

#include <gtest/gtest.h>

#include "platform/run_later.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace {

using namespace std::chrono_literals;

class ExternalLink : public support::ScreenTest {};

TEST_F(ExternalLink, AFailureIsToldOnceAndOnlyWhileTheViewIsShown) {
  const struct {
    std::optional<std::string> address;
    bool opens;
    bool viewClosesFirst;
    std::size_t asked;
    const char* told;
  } cases[] = {
      {"https://vantyr.test/terms", true, false, 1, nullptr},
      {"https://vantyr.test/terms", false, false, 1, "Unable to open this link."},
      {"https://vantyr.test/terms", false, true, 1, nullptr},
      {std::nullopt, true, false, 0, "Unable to open this link."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address.value_or("refused"));
    bar_->hideCurrent();
    std::vector<std::string> asked;
    // The browser answers on a later turn, as the platform's opener does.
    common::ui::LinkOpener opener = [&](const std::string& url, std::function<void(bool)> done) {
      asked.push_back(url);
      platform::runLater([done, opens = c.opens] { done(opens); });
    };
    auto view = std::make_shared<int>(0);
    common::ui::openExternalLink(*scope_, opener, c.address, view);
    if (c.viewClosesFirst) view.reset();
    support::pumpFor(30ms);
    EXPECT_EQ(asked.size(), c.asked);
    EXPECT_EQ(bar_->currentText(), c.told ? std::optional<std::string>(c.told) : std::nullopt);
  }
}

}  // namespace

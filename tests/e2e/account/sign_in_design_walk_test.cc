// The pages before sign-in as the company designed them, one layout in each language: the
// design's title on the sign-in, register and reset pages, a card colour, a logo that comes and
// a background picture that does not, and the split layout's panel from 900 px.

#include "account/sign_in/sign_in_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

const std::string kLogo(32, 'a');
const std::string kBackground(32, 'b');

// A small opaque PNG (a 2 x 2 teal square).
std::string logoPng() {
  static const unsigned char bytes[] = {
      0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
      0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xFD,
      0xD4, 0x9A, 0x73, 0x00, 0x00, 0x00, 0x0F, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x60,
      0x98, 0xD6, 0x01, 0x42, 0x10, 0x0A, 0x00, 0x1D, 0x36, 0x04, 0x79, 0xE7, 0x19, 0x20, 0x20,
      0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

struct Look {
  const char* layout;
  json theme;
};

// One layout per language, so four runs see all four.
Look lookFor(const std::string& tag) {
  if (tag == "en") return {"split", {{"layout", "split"}, {"primary", "#1565C0"}}};
  if (tag == "ms") return {"centered", {{"layout", "centered"}, {"card", "#FFF8E1"}}};
  if (tag == "zh")
    return {"full_image",
            {{"layout", "full_image"}, {"logo", kLogo}, {"background_image", kBackground}}};
  return {"minimal", {{"layout", "minimal"}, {"logo", kLogo}, {"button_style", "outline"}}};
}

class SignInDesignWalk : public Walk, public testing::WithParamInterface<AppLanguage> {
 protected:
  std::string title() const {
    const std::string tag = GetParam().tag;
    if (tag == "ms") return "Selamat datang ke Acme";
    if (tag == "zh") return "欢迎来到 Acme";
    if (tag == "zh_Hant") return "歡迎來到 Acme";
    return "Welcome to Acme";
  }
  void serveTheDesign() {
    const auto look = lookFor(GetParam().tag);
    const json design = {{"theme", look.theme},
                         {"text",
                          {{"en", {{"title", "Welcome to Acme"}}},
                           {"ms", {{"title", "Selamat datang ke Acme"}}},
                           {"zh", {{"title", "欢迎来到 Acme"}}},
                           {"zh_Hant", {{"title", "歡迎來到 Acme"}}}}}};
    const auto site = json{
        {"company_name", "Acme Trading"},
        {"terms_url", "https://acme.test/terms"},
        {"privacy_url", "https://acme.test/privacy"},
        {"auth_design",
         design}}.dump();
    service_->route("GET", "/app-site-info", FakeService::Response::json(200, site));
    service_->route(
        "GET", "/public/auth-design-images/" + kLogo,
        FakeService::Response{
            .status = 200, .headers = {{"Content-Type", "image/png"}}, .body = logoPng()});
    service_->route("GET", "/public/auth-design-images/" + kBackground,
                    FakeService::Response::json(404, R"({"detail":"gone"})"));
    run_->storePreference("locale_tag", GetParam().tag);
  }
  std::string picture(const std::string& page) const {
    return "sign_in_design_" + page + "_" + GetParam().tag + ".png";
  }
  // The title's middle as a share of the window's width.
  double titleAt() {
    auto label = user().waitFor(ATSPI_ROLE_LABEL, title(), 5s);
    const auto window = user().windowBox();
    const auto box = label ? label.box() : std::nullopt;
    if (!window || !box || window->width == 0) return -1;
    return (box->x - window->x + box->width / 2.0) / window->width;
  }
  // Opens a page from its link and leaves it by Escape, the design's title shown on it.
  void visit(const texts::TextRow& link, const std::string& page) {
    auto opener = user().waitFor(ATSPI_ROLE_LINK, GetParam().text(link), 5s);
    ASSERT_TRUE(opener) << page << "; showing:\n" << user().describeShowing();
    user().click(opener);
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, loginLabel(), 10s))
        << page << " did not open; showing:\n"
        << user().describeShowing();
    seePage(picture(page), ATSPI_ROLE_LABEL, title());
    user().press("Escape");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, loginLabel(), 10s))
        << "Escape did not leave " << page << "; showing:\n"
        << user().describeShowing();
  }
  std::string loginLabel() const { return GetParam().text(account::sign_in_texts::kLoginButton); }
};

TEST_P(SignInDesignWalk, ThePagesBeforeSignInFollowTheCompanysDesign) {
  serveTheDesign();
  if (!start()) return;
  ASSERT_TRUE(run_->resizeWindow(1000, 800));
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, title(), 20s))
      << "the design's title in this language; showing:\n"
      << user().describeShowing();
  seePage(picture("sign_in"), ATSPI_ROLE_PUSH_BUTTON, loginLabel());

  const auto look = lookFor(GetParam().tag);
  if (std::string(look.layout) == "split") {
    // The panel stands beside the form from 900 px; below, the band stands above it.
    EXPECT_LT(titleAt(), 0.45) << "the title on the panel at 1000 px";
    ASSERT_TRUE(run_->resizeWindow(899, 800));
    for (int i = 0; i < 50 && titleAt() < 0.4; ++i) user().settle(100ms);
    EXPECT_NEAR(titleAt(), 0.5, 0.05) << "the title above the form at 899 px";
    seePage(picture("sign_in_899"), ATSPI_ROLE_PUSH_BUTTON, loginLabel());
    ASSERT_TRUE(run_->resizeWindow(900, 800));
    for (int i = 0; i < 50 && titleAt() > 0.45; ++i) user().settle(100ms);
    EXPECT_LT(titleAt(), 0.45) << "the panel again at 900 px";
  }
  // The logo comes without a token; the background that fails leaves its area empty.
  bool logoAsked = false;
  for (const auto& request : service_->requests()) {
    if (request.path.starts_with("/public/auth-design-images/")) {
      EXPECT_EQ(request.header("Authorization"), std::nullopt) << request.path;
      logoAsked = logoAsked || request.path.ends_with(kLogo);
    }
  }
  EXPECT_EQ(logoAsked, look.theme.contains("logo"));

  // Tab reaches the links and the login button on the designed page.
  ASSERT_TRUE(tabTo(ATSPI_ROLE_LINK, GetParam().text(account::sign_in_texts::kRegister), 40))
      << user().describeShowing();
  visit(account::sign_in_texts::kRegister, "register");
  if (HasFatalFailure()) return;
  visit(account::sign_in_texts::kReset, "reset");
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, SignInDesignWalk, testing::ValuesIn(kAppLanguages),
                         [](const testing::TestParamInfo<AppLanguage>& info) {
                           return info.param.tag;
                         });

}  // namespace
}  // namespace e2e

// The designer's preview after an edit: a change of look keeps the laid-out page and paints
// exactly what a page made afresh for the edited design paints; any other change makes a new
// page. Its sample elements speak the member's language and stand apart.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <functional>
#include <map>
#include <string>

#include "account/sign_in/sign_in_design.h"
#include "account/ui/sign_in/sign_in_page_frame.h"
#include "company/designer/designer_sections.h"
#include "company/ui/designer/designer_preview.h"
#include "support/main_loop.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using account::SignInDesign;

// The page is laid out 1200 wide while the pane that shows it is only 600, so the pictures are of
// a scaled page.
constexpr int kWidth = 1200, kPaneWidth = 600, kPaneHeight = 400;

// A preview in an offscreen window, so that pages can be laid out and painted without appearing on
// the screen. Two panes side by side let a kept page be compared with a new one.
struct Pane {
  Gtk::OffscreenWindow window;
  company::ui::DesignerPreview preview;
  Pane() {
    window.set_default_size(kPaneWidth, kPaneHeight);
    window.add(preview);
    window.show_all();
  }
  // The preview is a member and not owned by the window, so it is taken out before either is
  // destroyed.
  ~Pane() { window.remove(); }
  // True once the page has been given the asked width, false if that takes over 5 seconds.
  // Painting before then would catch a page not yet laid out.
  bool show(const SignInDesign& design, int width = kWidth, const std::string& tag = "en",
            texts::Language language = texts::Language::English) {
    preview.show(design, width, tag, language);
    return support::pumpUntil([&] { return preview.frame()->get_allocated_width() == width; }, 5s);
  }
  // Returns the raw pixels as a string, so two pictures are equal only if every byte is. At 4
  // bytes a pixel, 600 × 400 makes 960,000 bytes.
  std::string picture() {
    auto surface = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, kPaneWidth, kPaneHeight);
    auto cr = Cairo::Context::create(surface);
    EXPECT_TRUE(preview.paintScaled(cr, kPaneWidth, kPaneHeight));
    // Drawing may still be pending in cairo, so it is flushed before the bytes are read directly.
    surface->flush();
    return std::string(reinterpret_cast<const char*>(surface->get_data()),
                       surface->get_stride() * kPaneHeight);
  }
};

// The default design with only its layout changed, for the cases that need a panel or a band.
SignInDesign split() {
  return account::withDesignChanges(account::defaultSignInDesign(),
                                    {.layout = account::AuthLayout::Split});
}

class DesignerPreview : public ::testing::Test {
 protected:
  // Without a display the tests are skipped, not failed. No Gtk::Main object is made here, so
  // gtkmm's type wrappers have to be set up by hand.
  void SetUp() override {
    if (!support::ensureGtk()) GTEST_SKIP() << "no display";
    Gtk::Main::init_gtkmm_internals();
  }
};

TEST_F(DesignerPreview, ALookEditKeepsThePageAndPaintsAsANewPage) {
  // Each edit is a function from design to design, so the same base can be shown before and after.
  // The width is the wide one unless a case names its own.
  struct Case {
    const char* what;
    SignInDesign base;
    std::function<SignInDesign(SignInDesign)> edit;
    int width = kWidth;
  };
  // Makes an edit that sets one colour role and leaves the others as they were; the role is the
  // index into the design's colours.
  const auto colour = [](account::ColourRole role, account::DesignColour value) {
    return [role, value](SignInDesign d) {
      d.colours[static_cast<std::size_t>(role)] = value;
      return d;
    };
  };
  const Case cases[] = {
      {"radius", split(), [](SignInDesign d) { return withDesignChanges(d, {.radius = 28.0}); }},
      {"brand colour on the panel", split(), colour(account::ColourRole::Primary, {200, 30, 30})},
      {"a card colour puts the form in a card", account::defaultSignInDesign(),
       colour(account::ColourRole::Card, {250, 240, 200})},
      {"text colour", account::defaultSignInDesign(),
       colour(account::ColourRole::Text, {20, 90, 40})},
      {"radius on the narrow band", split(),
       [](SignInDesign d) { return withDesignChanges(d, {.radius = 0.0}); }, 768},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int width = c.width;
    const auto edited = c.edit(c.base);
    // Kept shows the base and then the edited design; fresh only ever sees the edited one.
    Pane kept, fresh;
    ASSERT_TRUE(kept.show(c.base, width));
    // The address of the page is noted after the first show, to be compared after the second.
    const auto* page = kept.preview.frame();
    const auto before = kept.picture();
    ASSERT_TRUE(kept.show(edited, width));
    // The same address means that the page was restyled in place, not rebuilt.
    EXPECT_EQ(kept.preview.frame(), page) << "no widget made again";
    ASSERT_TRUE(fresh.show(edited, width));
    const auto after = kept.picture();
    // Without this, an edit that was ignored by both panes, or a blank picture, would pass the
    // comparison below.
    EXPECT_TRUE(after != before) << "the edit shows";
    EXPECT_TRUE(after == fresh.picture()) << "as a page made for the edited design";
  }
}

TEST_F(DesignerPreview, AnyOtherEditMakesANewPage) {
  Pane pane;
  auto design = split();
  ASSERT_TRUE(pane.show(design));
  const auto* first = pane.preview.frame();
  // The words of the page are not part of its look, so even a change of title has to make a new
  // page.
  design = company::withDesignText(design, "en", "title", "Acme Desk");
  ASSERT_TRUE(pane.show(design));
  EXPECT_NE(pane.preview.frame(), first);
  const auto* titled = pane.preview.frame();
  // The design is the same as in the show before; the width alone changes, from 1200 to 768.
  ASSERT_TRUE(pane.show(design, 768));
  EXPECT_NE(pane.preview.frame(), titled) << "a new width";
}

// Every label's words under `root`, with the label.
void labelsUnder(Gtk::Widget& root, std::multimap<std::string, Gtk::Widget*>& out) {
  // A multimap, because two labels can have the same words and neither should hide the other.
  // Labels are collected whether visible or not.
  if (auto* label = dynamic_cast<Gtk::Label*>(&root)) out.emplace(label->get_text(), label);
  if (auto* container = dynamic_cast<Gtk::Container*>(&root))
    for (auto* child : container->get_children()) labelsUnder(*child, out);
}

TEST_F(DesignerPreview, TheSampleElementsSpeakTheMembersLanguageAndStandApart) {
  // The order of the words matters: the third must be Reset and the fourth Register, as the check
  // of their positions takes them by index.
  struct Case {
    const char* tag;
    texts::Language language;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"en",
       texts::Language::English,
       {"Remember Me", "Continue with Google", "Reset", "Register", "Privacy Policy",
        "Terms of Service", "Account Deletion Help", "English", "Server: Automatic"}},
      {"ms",
       texts::Language::Malay,
       {"Ingat Saya", "Teruskan dengan Google", "Tetapkan Semula", "Daftar", "Dasar Privasi",
        "Terma Perkhidmatan", "Bantuan Pemadaman Akaun", "English", "Server: Automatic"}},
      {"zh-CN",
       texts::Language::SimplifiedChinese,
       {"记住我", "使用 Google 继续", "重置", "注册", "隐私政策", "服务条款", "账户删除帮助"}},
      {"zh-TW",
       texts::Language::TraditionalChinese,
       {"記住我", "使用 Google 繼續", "重設", "註冊", "隱私權政策", "服務條款", "帳戶刪除說明"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    Pane pane;
    // At 390, a phone's width, there is the least room for the two links to stay apart.
    ASSERT_TRUE(pane.show(account::defaultSignInDesign(), 390, c.tag, c.language));
    std::multimap<std::string, Gtk::Widget*> labels;
    labelsUnder(*pane.preview.frame(), labels);
    for (const auto& word : c.words) EXPECT_TRUE(labels.contains(word)) << word;
    // A page that showed both languages would pass the check above, so the English words must also
    // be gone. "English" and "Server: Automatic" are not in this list, because the Malay page is
    // expected to show them as they are.
    if (c.language != texts::Language::English) {
      for (const char* english : {"Remember Me", "Reset", "Register", "Privacy Policy"})
        EXPECT_FALSE(labels.contains(english)) << english;
    }

    // Reset and Register side by side under the button, a gap between their words.
    const auto reset = labels.find(c.words[2]), reg = labels.find(c.words[3]);
    // The positions are read through these iterators, so both must have been found first.
    ASSERT_TRUE(reset != labels.end() && reg != labels.end());
    int resetX = 0, resetY = 0, registerX = 0, registerY = 0;
    // Both positions are measured from the page's frame, so they can be compared even if the
    // labels sit in different parents.
    ASSERT_TRUE(reset->second->translate_coordinates(*pane.preview.frame(), 0, 0, resetX, resetY));
    ASSERT_TRUE(
        reg->second->translate_coordinates(*pane.preview.frame(), 0, 0, registerX, registerY));
    EXPECT_EQ(resetY, registerY) << "one row";
    // The gap runs from the end of Reset's label to the start of Register's. If Reset starts at
    // 100 and is 40 wide, Register must start at 148 or later.
    EXPECT_GE(registerX - (resetX + reset->second->get_allocated_width()), 8)
        << "the two links stand apart";
  }
}

// The control of `name` under `root`, else null.
Gtk::Widget* named(Gtk::Widget& root, const std::string& name) {
  // Depth first, with the root itself tried before its children, so the first match in that order
  // is returned.
  if (root.get_name() == name) return &root;
  if (auto* container = dynamic_cast<Gtk::Container*>(&root))
    for (auto* child : container->get_children())
      if (auto* found = named(*child, name)) return found;
  return nullptr;
}

TEST_F(DesignerPreview, ThePageDeviceAndBrightnessChooseWhatIsDrawn) {
  // Drawn must not be empty, because its first part is what the test waits for. Absent lists parts
  // that another page or width would have.
  struct Case {
    const char* what;
    company::ui::PreviewSettings settings;
    std::vector<std::string> drawn, absent;
    const char* submit;
  };
  // Fixes the language and the company name, so the cases differ only by page, width and
  // brightness.
  const auto settings = [](company::PreviewPage page, int width, bool dark) {
    return company::ui::PreviewSettings{.page = page,
                                        .width = width,
                                        .dark = dark,
                                        .localeTag = "en",
                                        .language = texts::Language::English,
                                        .companyName = "Acme Trading"};
  };
  using company::PreviewPage;
  // The first two cases differ in width alone: the split layout has its panel at 1200 and a band
  // instead at 390. The third is dark, so both values of brightness are tried.
  const Case cases[] = {
      {"desktop: the wide split panel",
       settings(PreviewPage::SignIn, 1200, false),
       {"auth_panel", "auth_element_remember", "auth_element_google"},
       {"auth_band", "sign-in-back"},
       "Login"},
      {"phone: the band",
       settings(PreviewPage::SignIn, 390, false),
       {"auth_band"},
       {"auth_panel"},
       "Login"},
      {"register: no remember or Google, a way back",
       settings(PreviewPage::Register, 390, true),
       {"sign-in-back", "auth_element_language", "auth_element_legal"},
       {"auth_element_remember", "auth_element_google", "auth_element_server"},
       "Register"},
  };
  // Every element shown, so only the page leaves any out.
  auto design = split();
  // An element hidden by the design would be absent for the wrong reason.
  for (auto& element : design.elements) element.visible = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Pane pane;
    pane.preview.show(design, c.settings);
    // The width alone could be right before the parts are in place, so the first expected part is
    // waited for as well. The frame may still be null on early rounds.
    ASSERT_TRUE(support::pumpUntil(
        [&] {
          auto* frame = pane.preview.frame();
          return frame && frame->get_allocated_width() == c.settings.width &&
                 named(*frame, c.drawn.front());
        },
        5s));
    auto& frame = *pane.preview.frame();
    for (const auto& part : c.drawn) EXPECT_TRUE(named(frame, part)) << part;
    // Checked only after the page is complete; earlier, a part might be missing simply because it
    // was not made yet.
    for (const auto& part : c.absent) EXPECT_FALSE(named(frame, part)) << part;
    // The button has one name on both pages and only its label changes, so a failed cast here
    // means that it is missing or not a button.
    auto* submit = dynamic_cast<Gtk::Button*>(named(frame, "auth_design_preview_submit"));
    ASSERT_TRUE(submit);
    EXPECT_EQ(submit->get_label(), c.submit);
    EXPECT_EQ(static_cast<account::ui::SignInPageFrame&>(frame).theme().dark, c.settings.dark)
        << "a design that follows the device takes the preview's brightness";
  }

  // A forced brightness wins over the preview's.
  Pane pane;
  // The design asks for light and the preview for dark, so the two disagree and the result shows
  // which one is followed.
  pane.preview.show(account::withDesignChanges(design, {.mode = "light"}),
                    settings(PreviewPage::SignIn, 390, true));
  EXPECT_FALSE(static_cast<account::ui::SignInPageFrame*>(pane.preview.frame())->theme().dark);
}

}  // namespace

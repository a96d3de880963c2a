// The sign-in designer against the loopback service: the load, the element edits, save draft
// and publish (with this app's site information following), reset and the published versions;
// pictures through the file dialog (measured before they are read), colours through the colour
// dialog, the contrast warning and the sliders' steps.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/states/locale_state.h"
#include "company/designer/sign_in_designer.h"
#include "core/server/site_info_state.h"
#include "support/main_loop.h"
#include "support/service_test.h"
#include "support/temp_preferences.h"

namespace {

using nlohmann::json;
using support::FakeService;

// Drives a SignInDesigner against a loopback HTTP service, with the window replaced by callbacks
// that answer at once from fixture fields. A test sets those fields and the service's routes,
// calls open() to build the designer and wait for its load, then triggers an action and, where an
// answer is due, pumps the main loop until a message arrives. Results are read from three sides:
// the designer's view and design, the requests the service recorded, and the questions and
// messages gathered. The two tests at the end need no designer and check the contrast and slider
// helpers directly.
constexpr const char* kEnvelope =
    R"({"draft":null,"has_unpublished_changes":false,"google_only_members":3})";

// Owns what the designer is built on, the locale, the session and the site information, as well as
// the fields its window callbacks reach through this. They all have to stay alive for as long as
// designer_ does.
class Designer : public support::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    if (HasFatalFailure()) return;
    locale_ = std::make_unique<common::LocaleState>(*preferences_);
    session_ = std::make_unique<core::SessionState>(core::SessionState::Services{});
    session_->update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.tenantType = "COMPANY";
      f.tenantRole = "ADMIN";
      f.corpId = "corp-7";
    });
    // The same corp_id as the session's, which lets a publish change the site information. The
    // publish test also sets corp-8 to see the opposite.
    site_.setSiteInfo(7, json{{"corp_id", "corp-7"}});
  }
  // The designer goes first: it was built on session_, and its callbacks write to fields declared
  // after designer_, which would be destroyed before it if it were left to the destructor.
  void TearDown() override {
    designer_.reset();
    session_.reset();
    ServiceTest::TearDown();
  }
  // Returns a designer whose load has ended, with one request recorded for it; the request counts
  // in the tests include that one. By default the load succeeds with a null draft. A further call
  // replaces the designer, so a reference from an earlier call must not be used afterwards.
  company::SignInDesigner& open(
      FakeService::Response load = FakeService::Response::json(200, kEnvelope)) {
    service_->route("GET", "/company/auth-design", std::move(load));
    designer_ = std::make_unique<company::SignInDesigner>(
        company::SignInDesigner::Services{core::SessionApi(*session_, core::ApiClient()), *locale_,
                                          site_},
        company::SignInDesigner::Window{
            .confirm =
                [this](std::string question, std::function<void(bool)> answer) {
                  // The question is recorded even when the answer is no. The answer is given
                  // before the callback returns, so a refusal has taken effect by the time the
                  // designer's method returns to the test.
                  questions_.push_back(std::move(question));
                  answer(confirm_);
                },
            .chooseVersion =
                [this](const company::PublishedVersions& versions,
                       std::function<void(std::optional<company::PublishedVersion>)> chosen) {
                  shown_ = versions;
                  // pick_ is a position in the list shown, not an id or a version number, and at()
                  // throws if it is out of range. An empty pick_ closes the dialog without a
                  // choice.
                  chosen(pick_ ? std::optional(versions.versions.at(*pick_)) : std::nullopt);
                },
            .showMessage = [this](std::string text) { messages_.push_back(std::move(text)); },
            .changed = [] {},
            .pickPicture =
                [this](std::function<void(std::optional<std::string>)> chosen) {
                  ++picks_;
                  chosen(picked_);
                },
            .pickColour =
                [this](std::uint32_t initial,
                       std::function<void(std::optional<std::uint32_t>)> chosen) {
                  initialColours_.push_back(initial);
                  chosen(colour_);
                },
            .appTheme =
                [] {
                  // The colour test generates this same scheme again to know where an unset colour
                  // starts, so the two calls must keep the same arguments.
                  return account::generatedScheme({0x11, 0x22, 0x33}, false);
                }});
    designer_->load();
    EXPECT_TRUE(support::pumpUntil([&] { return !designer_->view().loading; }));
    return *designer_;
  }
  // Counts the messages gathered in total, not the new ones. A test that has already received some
  // must clear the list or ask for the earlier count plus one, or the wait ends at once.
  bool waitForMessage(size_t count) {
    return support::pumpUntil([&] { return messages_.size() >= count; });
  }

  support::TempPreferences preferences_{"sign-in-designer"};
  std::unique_ptr<common::LocaleState> locale_;
  std::unique_ptr<core::SessionState> session_;
  core::SiteInfoState site_;
  std::unique_ptr<company::SignInDesigner> designer_;
  // confirm_, pick_, picked_ and colour_ are the answers handed to the designer, where an empty
  // optional stands for a cancelled dialog. The other fields from here on record what the designer
  // showed or asked for.
  bool confirm_ = true;
  std::optional<size_t> pick_;
  std::optional<company::PublishedVersions> shown_;
  std::vector<std::string> questions_;
  std::vector<std::string> messages_;
  int picks_ = 0;
  std::optional<std::string> picked_;
  std::optional<std::uint32_t> colour_;
  std::vector<std::uint32_t> initialColours_;
};

// A file of `bytes` bytes in the test's own folder.
std::string fileOf(const std::string& name, std::uintmax_t bytes) {
  const auto path = std::filesystem::temp_directory_path() / ("designer-" + name);
  // The temporary stream is closed at the end of this statement, so the file has its full size
  // before the path is returned. A later call with the same name overwrites the file. The upload
  // test looks for the repeated letter in the request body.
  std::ofstream(path, std::ios::binary) << std::string(bytes, 'p');
  return path.string();
}

TEST_F(Designer, ANullDraftIsTheStandardDesignAndAnEditMarksItUnpublished) {
  auto& designer = open();
  EXPECT_EQ(designer.design(), account::defaultSignInDesign());
  EXPECT_FALSE(designer.view().envelope.hasUnpublishedChanges);
  EXPECT_EQ(designer.view().envelope.googleOnlyMembers, 3);
  EXPECT_TRUE(designer.storeEnabled());

  // The design handed in equals the current one, so the unpublished mark follows from the edit
  // itself and not from a comparison of the two.
  designer.applyDesignEdit(designer.design());  // the layout already chosen
  EXPECT_TRUE(designer.view().envelope.hasUnpublishedChanges);
}

TEST_F(Designer, AFailedLoadLeavesOnlyHistoryAndReset) {
  auto& designer = open(FakeService::Response::apiError(500, "server_error"));
  ASSERT_TRUE(designer.view().loadError);
  EXPECT_TRUE(designer.actionsEnabled());
  EXPECT_FALSE(designer.storeEnabled());
  designer.saveOrPublish(false);
  designer.saveOrPublish(true);
  // The one request is the failed load; neither the save nor the publish added to it.
  EXPECT_EQ(service_->requestCount(), 1u);
}

TEST_F(Designer, TheFirstOfThreeMovedLast) {
  auto& designer = open();
  auto three = account::defaultSignInDesign();
  three.elements.resize(3);
  designer.applyDesignEdit(three);
  // The target is the position in the finished list: moving 0 to 2 in [a, b, c] gives [b, c, a].
  // Reading it as "insert before the old position 2" would give [b, a, c].
  designer.moveDesignElement(0, 2);
  const auto& moved = designer.design().elements;
  ASSERT_EQ(moved.size(), 3u);
  EXPECT_EQ(std::vector({moved[0].key, moved[1].key, moved[2].key}),
            std::vector({three.elements[1].key, three.elements[2].key, three.elements[0].key}));
}

TEST_F(Designer, ACancelledQuestionSendsNothing) {
  auto& designer = open();
  confirm_ = false;
  designer.saveOrPublish(true);
  designer.resetToStandard();
  // Publishing and resetting ask one question each, and the single request counted below is the
  // load.
  EXPECT_EQ(questions_.size(), 2u);
  EXPECT_FALSE(designer.view().busy);
  EXPECT_EQ(service_->requestCount(), 1u);
}

TEST_F(Designer, ADraftIsStoredAndTheActionsWaitMeanwhile) {
  auto& designer = open();
  // The delay holds the answer back so that the busy state can be checked before it arrives.
  service_->route("PUT", "/company/auth-design/draft",
                  FakeService::Response{.status = 200,
                                        .headers = {{"Content-Type", "application/json"}},
                                        .body = R"({"draft":null,"has_unpublished_changes":true})",
                                        .delay = std::chrono::milliseconds(200)});
  designer.saveOrPublish(false);
  EXPECT_TRUE(designer.view().busy);
  EXPECT_FALSE(designer.actionsEnabled());
  designer.openPublishedVersions();  // does nothing while busy
  ASSERT_TRUE(waitForMessage(1));
  EXPECT_EQ(messages_[0], "Draft saved. Members still see the published design.");
  EXPECT_TRUE(designer.view().envelope.hasUnpublishedChanges);
  const auto sent = service_->requests();
  // The load and the draft. A history request from openPublishedVersions would have made a third.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].header("Authorization"), "Bearer tok-1");
  EXPECT_EQ(json::parse(sent[1].body).at("design"),
            json(account::signInDesignToJson(account::defaultSignInDesign())));
}

TEST_F(Designer, APublishReachesThisAppsSitePageOnlyForTheSameCompany) {
  const std::string published = R"({"layout":"split"})";
  for (const char* siteCorp : {"corp-7", "corp-8"}) {
    SCOPED_TRACE(siteCorp);
    // Set again in each round, so that the corp-8 round does not start with the value published in
    // the corp-7 round.
    site_.setSiteInfo(7, json{{"corp_id", siteCorp}, {"auth_design", "before"}});
    // Without this the message of the first round would satisfy waitForMessage(1) in the second
    // before the publish is answered.
    messages_.clear();
    auto& designer = open();
    service_->route("POST", "/company/auth-design/publish",
                    FakeService::Response::json(
                        200, R"({"draft":null,"has_unpublished_changes":false,"published":)" +
                                 published + "}"));
    // Marks the design as unpublished, so that the false expected after the publish is a real
    // change.
    designer.applyDesignEdit(designer.design());
    designer.saveOrPublish(true);
    ASSERT_TRUE(waitForMessage(1));
    EXPECT_EQ(messages_[0], "Published. Members see it the next time they open your site or app.");
    EXPECT_FALSE(designer.view().envelope.hasUnpublishedChanges);
    // The published object is held as its JSON text: for corp-7 the value becomes
    // {"layout":"split"}, for corp-8 it stays at before.
    EXPECT_EQ(site_.siteInfoValue("auth_design"),
              std::string(siteCorp) == "corp-7" ? json::parse(published).dump() : "before");
  }
}

TEST_F(Designer, PublishedVersionsAndARestore) {
  // kept is the answer's limit or, without one, the number of versions listed: three versions and
  // no limit give 3, one version with a limit of 20 gives 20. A RESET action outranks
  // restored_from_version, so version 3 reads as a reset although it also names version 1.
  const struct {
    const char* answer;
    std::int64_t kept;
    std::vector<std::string> origins;
  } cases[] = {
      {R"({"versions":[{"id":1,"version":1},{"id":2,"version":2},)"
       R"({"id":3,"version":3,"action":"RESET","restored_from_version":1}]})",
       3,
       {"", "", "Reset to the standard look"}},
      {R"({"versions":[{"id":9,"version":4,"restored_from_version":2}],"limit":20})",
       20,
       {"Restored from version 2"}},
      {R"({"versions":[],"limit":20})", 20, {}},
      {R"({})", 0, {}},
  };
  auto& designer = open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    // Emptied so that the wait below ends on this round's answer and not on the one before.
    shown_.reset();
    service_->route("GET", "/company/auth-design/history",
                    FakeService::Response::json(200, c.answer));
    designer.openPublishedVersions();
    ASSERT_TRUE(support::pumpUntil([&] { return shown_.has_value(); }));
    EXPECT_EQ(shown_->kept, c.kept);
    std::vector<std::string> origins;
    for (const auto& v : shown_->versions)
      origins.push_back(company::versionOriginLine(v, texts::Language::English));
    EXPECT_EQ(origins, c.origins);
  }
  const size_t before = service_->requestCount();
  EXPECT_TRUE(questions_.empty());  // closed without a choice: no question, nothing sent

  service_->route("GET", "/company/auth-design/history",
                  FakeService::Response::json(200, cases[1].answer));
  // The path carries the id, 9, while the question and the message name the version, 4. Different
  // numbers here show up a mix-up of the two.
  service_->route("POST", "/company/auth-design/history/9/restore",
                  FakeService::Response::json(200, R"({"draft":null})"));
  pick_ = 0;
  designer.openPublishedVersions();
  ASSERT_TRUE(waitForMessage(1));
  EXPECT_EQ(questions_.at(0),
            "Load version 4 into the draft? Unsaved changes are replaced. Nothing goes live "
            "until you publish.");
  EXPECT_EQ(messages_[0], "Version 4 is in the draft. Check the preview, then publish.");
  // One request for the history and one for the restore.
  EXPECT_EQ(service_->requestCount(), before + 2);
}

TEST(PublishedVersionsList, ShowsAtMostFifty) {
  json versions = json::array();
  for (int i = 0; i < 60; ++i) versions.push_back({{"id", i}, {"version", i}});
  const auto parsed = company::parsePublishedVersions({{"versions", versions}});
  EXPECT_EQ(parsed.versions.size(), company::kMaxShownVersions);
  // The cut applies to the shown list alone. The answer has no limit, so kept counts all 60
  // versions received.
  EXPECT_EQ(parsed.kept, 60);
}

TEST_F(Designer, APictureUpToItsKindsLimitIsSentAndSetInTheDesign) {
  constexpr std::uintmax_t kMiB = 1024 * 1024;
  // The limits differ by kind and include the exact size: a logo of 2 MiB (2,097,152 bytes) is
  // sent and one byte more is refused, while a background may have 5 MiB, a size refused for a
  // logo.
  const struct {
    company::PictureKind kind;
    std::uintmax_t bytes;
    bool sent;
  } cases[] = {{company::PictureKind::Logo, 2 * kMiB, true},
               {company::PictureKind::Logo, 2 * kMiB + 1, false},
               {company::PictureKind::Background, 5 * kMiB, true},
               {company::PictureKind::Logo, 5 * kMiB, false}};
  const std::string id = "0123456789abcdef0123456789abcdef";
  service_->route("PUT", "/company/auth-design/images/logo",
                  FakeService::Response::json(200, R"({"id":")" + id + R"("})"));
  service_->route("PUT", "/company/auth-design/images/background",
                  FakeService::Response::json(200, R"({"id":")" + id + R"("})"));
  auto& designer = open();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bytes << " bytes");
    // Drops the picture set by an earlier round, which could otherwise pass for this round's
    // result.
    designer.applyDesignEdit(account::defaultSignInDesign());
    picked_ = fileOf("pic \"a\".png", c.bytes);
    const auto before = service_->requestCount();
    const auto said = messages_.size();
    designer.pickAndUploadPicture(c.kind);
    ASSERT_TRUE(waitForMessage(said + 1));
    EXPECT_FALSE(designer.view().busy);
    if (!c.sent) {
      EXPECT_EQ(messages_.back(), "The picture is too large.");
      // The size is checked before anything is sent, so a refusal leaves the request count as it
      // was.
      EXPECT_EQ(service_->requestCount(), before);
      EXPECT_FALSE(designer.design().logo);
      continue;
    }
    ASSERT_EQ(service_->requestCount(), before + 1);
    const auto sent = service_->requests().back();
    EXPECT_EQ(sent.method, "PUT");
    EXPECT_EQ(sent.header("Authorization"), "Bearer tok-1");
    EXPECT_TRUE(
        sent.header("Content-Type").value_or("").starts_with("multipart/form-data; boundary="));
    // A quote in the file name would end the quoted value early, so it is sent as %22. The space
    // stays as it is.
    EXPECT_NE(sent.body.find("name=\"image\"; filename=\"designer-pic %22a%22.png\""),
              std::string::npos);
    // The content has to follow straight after the blank line that ends the part's headers; its
    // first 64 bytes are enough to show that. The type is the general one in spite of the .png
    // ending.
    EXPECT_NE(
        sent.body.find("Content-Type: application/octet-stream\r\n\r\n" + std::string(64, 'p')),
        std::string::npos);
    EXPECT_EQ(messages_.back(), "Picture uploaded. Save or publish to keep it.");
    const auto& set = c.kind == company::PictureKind::Logo ? designer.design().logo
                                                           : designer.design().backgroundImage;
    // The design stores the id from the service's answer, not the file's name or path.
    EXPECT_EQ(set, id);
    EXPECT_TRUE(designer.view().envelope.hasUnpublishedChanges);
  }
  // All rounds wrote to the same path, so one removal is enough.
  std::filesystem::remove(picked_.value());
}

TEST_F(Designer, NoPickedFileOrABusyDesignerSendsNothingAndRemovingSendsNothing) {
  auto& designer = open();
  picked_.reset();
  designer.pickAndUploadPicture(company::PictureKind::Logo);
  // The dialog did open; it was closed without a file.
  EXPECT_EQ(picks_, 1);

  service_->route("PUT", "/company/auth-design/draft", FakeService::Response::json(200, kEnvelope));
  designer.saveOrPublish(false);  // busy until answered
  designer.pickAndUploadPicture(company::PictureKind::Logo);
  EXPECT_EQ(picks_, 1) << "no dialog while busy";
  // The save has to be over before the edits below. Its answer says there are no unpublished
  // changes, so the true expected at the end comes from those edits.
  ASSERT_TRUE(waitForMessage(1));

  designer.applyDesignEdit(account::withDesignChanges(
      designer.design(), {.logo = std::optional<std::string>("0123456789abcdef0123456789abcdef")}));
  designer.removePicture(company::PictureKind::Logo);
  EXPECT_FALSE(designer.design().logo);
  EXPECT_TRUE(designer.view().envelope.hasUnpublishedChanges);
  // The load and the draft. The logo was put into the design directly, without an upload, and
  // taking it out again sent nothing.
  EXPECT_EQ(service_->requestCount(), 2u);
}

TEST_F(Designer, AColourFromTheDialogIsSetAndACancelledOneChangesNothing) {
  auto& designer = open();
  using account::ColourRole;
  colour_.reset();
  designer.pickDesignColour(ColourRole::Text);
  EXPECT_EQ(designer.design(), account::defaultSignInDesign());
  EXPECT_FALSE(designer.view().envelope.hasUnpublishedChanges);

  colour_ = 0x80FF0000;  // the opacity is not kept by the document
  designer.pickDesignColour(ColourRole::Text);
  EXPECT_EQ(designer.design().colour(ColourRole::Text), (account::DesignColour{0xFF, 0, 0}));
  designer.pickDesignColour(ColourRole::Text);
  // The dialog opened three times. The role was still unset for the first two, because the
  // cancelled one stored nothing. The third starts from the stored colour made opaque: 0x80FF0000
  // was kept as FF 00 00 and comes back as 0xFFFF0000.
  const auto unsetStart = account::generatedScheme({0x11, 0x22, 0x33}, false).primary.argb();
  EXPECT_EQ(initialColours_, (std::vector<std::uint32_t>{unsetStart, unsetStart, 0xFFFF0000}))
      << "an unset role starts from the theme's primary";
  designer.clearDesignColour(ColourRole::Text);
  EXPECT_FALSE(designer.design().colour(ColourRole::Text));
}

TEST(DesignerTheme, HardToReadRolesAndTheButton) {
  using account::ColourRole;
  const account::DesignColour white{0xFF, 0xFF, 0xFF}, black{0, 0, 0}, pale{0xFF, 0xFF, 0xEE};
  const auto app = account::generatedScheme({0x33, 0x66, 0x99}, false);
  auto washedOut = app;  // an application theme whose buttons read badly
  // Text and fill are the same colour, which is the lowest contrast there is, 1:1.
  washedOut.primary = washedOut.onPrimary = pale;
  // The roles found come in a fixed order, text, heading, link, whatever order they were set in.
  // The button is judged by the theme's own pair of colours when the design has no primary colour;
  // a pale primary of its own brings a text colour that can be read on it, so the washed-out theme
  // no longer matters.
  const struct {
    const char* what;
    std::vector<std::pair<ColourRole, account::DesignColour>> colours;
    std::string buttonStyle;
    // A reference, so app and washedOut have to be declared before the table and outlive it.
    const account::AppThemeColours& app;
    std::vector<std::string> found;
  } cases[] = {
      {"white on white",
       {{ColourRole::Text, white}, {ColourRole::Card, white}},
       "filled",
       app,
       {"text"}},
      {"unset text never", {{ColourRole::Card, white}}, "filled", app, {}},
      {"black on white", {{ColourRole::Text, black}, {ColourRole::Card, white}}, "filled", app, {}},
      {"in order",
       {{ColourRole::Link, pale},
        {ColourRole::Heading, white},
        {ColourRole::Text, white},
        {ColourRole::Card, white}},
       "filled",
       app,
       {"text", "heading", "link"}},
      {"filled buttons that read badly", {}, "filled", washedOut, {"button"}},
      {"a brand colour takes its readable text",
       {{ColourRole::Primary, pale}},
       "filled",
       washedOut,
       {}},
      {"outline never names the button", {}, "outline", washedOut, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto colours = account::defaultSignInDesign().colours;
    // The role's enum value is its index in the colours; roles a case leaves out keep the default
    // design's value.
    for (const auto& [role, colour] : c.colours) colours[static_cast<std::size_t>(role)] = colour;
    const auto design = account::withDesignChanges(
        account::defaultSignInDesign(), {.colours = colours, .buttonStyle = c.buttonStyle});
    EXPECT_EQ(company::lowContrastColourRoles(design, c.app), c.found);
  }
}

TEST(DesignerTheme, TheSlidersMoveInWholeSteps) {
  // The value goes to the nearest step and stays between 0 and max. 7.4 / 5 = 1.48 makes one step,
  // so 5, and 7.6 / 5 = 1.52 makes two, so 10. A half goes up: 13 / 2 = 6.5 makes seven steps, so
  // 14.
  const struct {
    double value;
    int step, max, expected;
  } cases[] = {{0, 5, 80, 0},  {7.4, 5, 80, 5}, {7.6, 5, 80, 10},  {80, 5, 80, 80}, {95, 5, 80, 80},
               {-3, 5, 80, 0}, {13, 2, 28, 14}, {28.9, 2, 28, 28}, {0.9, 2, 28, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(company::steppedValue(c.value, c.step, c.max), c.expected) << c.value;
  // The number of steps from one end of a slider to the other; the table's 80 / 5 and 28 / 2 give
  // the same 16 and 14.
  EXPECT_EQ(company::kOverlayMax / company::kOverlayStep, 16);
  EXPECT_EQ(company::kRadiusMax / company::kRadiusStep, 14);
}

}  // namespace

/*
 * Builds the company hub as a setup card above a list of rows grouped under section headings. The
 * widgets are made once in the constructor; render() then sets words and visibility from a view
 * computed out of the session, the last setup status and the SMC answer. A session change runs
 * render() and then follow(), which starts new reads when the session or company name differs, and
 * their answers call render() again. Clicks go through pageFor() or a tile's own factory to
 * openFromHub(), which reads the setup status again once the pushed page is closed.
 */
#include "company/ui/hub/company_hub_screen.h"

#include <set>
#include <utility>

#include "account/area/account_area_texts.h"
#include "common/texts/app_localizations.h"
#include "common/ui/shell/page_header.h"
#include "company/company_roles.h"
#include "company/hub/company_hub_texts.h"
#include "company/ui/document_design_screen.h"
#include "company/ui/setup/company_form_page.h"
#include "company/ui/setup/company_information_screen.h"
#include "company/ui/setup/setup_wizard_screen.h"
#include "company/ui/setup/signup_approval_screen.h"
#include "company/ui/setup/support_legal_screen.h"
#include "dashboard/ui/my_coins/member_coins_screen.h"

namespace company::ui {
namespace {

namespace ht = hub_texts;

// Searches depth first and returns the first label with this name. A widget of that name that is
// not a label ends its own branch with null, and the search goes on among its siblings.
Gtk::Label* titleOf(Gtk::Widget& widget, const std::string& name) {
  if (widget.get_name() == name) return dynamic_cast<Gtk::Label*>(&widget);
  if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
    for (auto* child : container->get_children())
      if (auto* found = titleOf(*child, name)) return found;
  return nullptr;
}

// Indexed by the numeric value of HubSection, so the order here must follow the enumerators, and a
// new section needs its name at the matching place.
constexpr const char* kSections[] = {"companies_section_members", "companies_section_payments",
                                     "companies_section_settings", "companies_section_membership"};

}  // namespace

CompanyHubScreen::CompanyHubScreen(common::ui::AppScope& scope,
                                   account::ui::LeaveCompanyServices services,
                                   std::shared_ptr<const account::ui::CompanyHubScreens> screens,
                                   PickFile pickFile)
    : AccountAreaPage(scope, "company-hub",
                      std::string(account::area_texts::kCompanyHubTitle.form(
                          common::ui::localizationsOf(scope).language()))),
      services_(std::move(services)),
      screens_(std::move(screens)),
      pickFile_(std::move(pickFile)),
      language_(common::ui::localizationsOf(scope).language()) {
  card_.set_name("companies_setup_card");
  card_.set_margin_start(12);
  card_.set_margin_end(12);
  card_.set_margin_top(8);
  card_.set_margin_bottom(8);
  cardBox_.set_border_width(12);
  name_.set_name("companies_setup_name");
  name_.set_xalign(0);
  name_.get_style_context()->add_class("title");
  cardLine_.set_name("companies_setup_line");
  cardLine_.set_xalign(0);
  cardLine_.set_line_wrap(true);
  progressLine_.set_name("companies_setup_progress");
  progressLine_.set_xalign(0);
  progress_.set_name("companies_setup_bar");
  continue_.set_name("companies_setup_continue");
  continue_.set_halign(Gtk::ALIGN_START);
  continue_.signal_clicked().connect([this] { openFromHub(wizard()); });
  cardBox_.pack_start(name_, Gtk::PACK_SHRINK);
  cardBox_.pack_start(cardLine_, Gtk::PACK_SHRINK);
  cardBox_.pack_start(progressLine_, Gtk::PACK_SHRINK);
  cardBox_.pack_start(progress_, Gtk::PACK_SHRINK);
  cardBox_.pack_start(continue_, Gtk::PACK_SHRINK);
  card_.add(cardBox_);
  list_.pack_start(card_, Gtk::PACK_SHRINK);

  // Every entry is built once; each render shows those of the role and sets their words.
  std::optional<HubSection> section;
  for (const auto& entry : companyHubEntries()) {
    // A heading is made whenever the section differs from the previous entry's, so entries of one
    // section must stand together. A section that came back later would get a second heading and
    // replace the first in headings_.
    if (entry.section != section) {
      section = entry.section;
      auto* heading = Gtk::make_managed<Gtk::Label>();
      heading->set_name(kSections[static_cast<int>(entry.section)]);
      heading->set_xalign(0);
      heading->set_margin_start(16);
      heading->set_margin_top(12);
      heading->get_style_context()->add_class("dim-label");
      list_.pack_start(*heading, Gtk::PACK_SHRINK);
      headings_[entry.section] = heading;
    }
    const std::string key(entry.key);
    // Leaving starts a flow on this page instead of opening another, so its row has no chevron and
    // carries the danger look.
    const bool leave = key == "companies_leave";
    auto row = account::ui::makeListRow({.name = key,
                                         .icon = std::string(entry.icon),
                                         .title = std::string(entry.title.form(language_)),
                                         .subtitle = std::string(entry.subtitle.form(language_)),
                                         .chevron = !leave,
                                         .danger = leave},
                                        [this, key, leave] {
                                          if (leave) {
                                            flow_->start();
                                            return;
                                          }
                                          // The title is looked up at the click, not captured, so
                                          // the page gets the words render() stored last.
                                          open(key, rows_[key].row.title);
                                        });
    Gtk::Label* badge = nullptr;
    if (entry.badge != HubBadge::None) {
      // The badge sits inside the row's own button. If the row is not a button holding a box,
      // badge stays null and render() skips it.
      if (auto* button = dynamic_cast<Gtk::Button*>(row.widget)) {
        if (auto* box = dynamic_cast<Gtk::Box*>(button->get_child())) {
          badge = Gtk::make_managed<Gtk::Label>();
          badge->set_name(key + "-badge");
          setChipTone(*badge, ChipTone::Todo);
          box->pack_end(*badge, Gtk::PACK_SHRINK);
        }
      }
    }
    list_.pack_start(*row.widget, Gtk::PACK_SHRINK);
    rows_[key] = Row{row.widget, row, badge};
  }
  // Lent tiles the hub has no entry for stand at the end of the company settings.
  if (screens_) {
    for (const auto& tile : screens_->tiles) {
      // A name that already has a row keeps the hub's own entry, and a tile lacking its page,
      // words or visibility test is left out, since render() and the click call them unchecked.
      if (rows_.contains(tile.name) || !tile.page || !tile.words || !tile.shows) continue;
      const auto [title, subtitle] = tile.words(language_);
      auto row = account::ui::makeListRow({.name = tile.name,
                                           .icon = tile.icon,
                                           .title = title,
                                           .subtitle = subtitle,
                                           .chevron = true},
                                          [this, &tile] {
                                            // The tile is captured by reference, as its address is
                                            // kept in extraTiles_; both rely on screens_ keeping
                                            // the shared list alive and unchanged.
                                            if (auto page = tile.page(scope_))
                                              openFromHub(std::move(page));
                                          });
      list_.pack_start(*row.widget, Gtk::PACK_SHRINK);
      rows_[tile.name] = Row{row.widget, row, nullptr};
      extraTiles_.push_back(&tile);
    }
    if (screens_->smcTile) {
      const auto [title, subtitle] = screens_->smcTile(language_);
      // Relies on the hub entries containing this key, because indexing with an unknown one would
      // add an empty row with no widget to search.
      auto& smc = rows_["companies_smc_setup"];
      if (auto* label = titleOf(*smc.widget, "companies_smc_setup-title")) label->set_text(title);
      smc.row.title = title;
      smc.row.setSubtitle(subtitle);
    }
  }
  // Must come before the no-show-all flags below: show_all() passes over flagged widgets, so the
  // contents of the card and rows would stay hidden even when render() shows their parents.
  show_all();
  // Shown and hidden by render() alone: the navigator shows a pushed page whole.
  for (auto* w : std::initializer_list<Gtk::Widget*>{&card_, &cardLine_, &progressLine_, &progress_,
                                                     &continue_})
    w->set_no_show_all(true);
  for (auto& [section, heading] : headings_) heading->set_no_show_all(true);
  for (auto& [key, row] : rows_) {
    row.widget->set_no_show_all(true);
    if (row.badge) row.badge->set_no_show_all(true);
  }
  flow_ = account::ui::makeLeaveCompanyFlow(scope, *this, services_);
  sessionChanges_ = scope.states.session.observe([this] {
    render();
    follow();
  });
  // The first render() draws from what is held already; follow() then queues the reads that fill
  // in the rest.
  render();
  follow();
}

// Starts a read only when its key has changed. With session key "s1", a rename from "Acme" to
// "Beta" turns "s1|Acme" into "s1|Beta" and reads again, while other session changes leave the key
// equal and cost no request.
void CompanyHubScreen::follow() {
  const auto& session = scope_.states.session;
  const core::SessionApi api(scope_.states.session);
  // A new sign-in or workspace (or its new name) reads both again.
  const auto key = api.sessionKey() + "|" + session.fields().tenantName.value_or("");
  // Loads wait for the idle loop, so none starts inside a session notification or the constructor.
  // The token covers a screen destroyed before its turn comes.
  const auto later = [this, alive = lifetime_.watch()](void (CompanyHubScreen::*load)()) {
    Glib::signal_idle().connect_once([this, alive, load] {
      if (!alive.expired()) (this->*load)();
    });
  };
  if (session.hasToken() && administersCompany(session.fields()) && key != smcKey_) {
    // Stored before the load runs, so a second session change in the meantime does not queue it
    // twice. The two reads keep separate keys because their role tests differ.
    smcKey_ = key;
    later(&CompanyHubScreen::refreshSmcAvailability);
  }
  if (session.hasToken() && isCompanyOwner(session) && key != statusKey_) {
    statusKey_ = key;
    later(&CompanyHubScreen::refreshSetupStatus);
  }
}

void CompanyHubScreen::refreshSetupStatus() {
  const auto& session = scope_.states.session;
  // Tested again because the session may have changed during the idle wait or while a pushed page
  // was open.
  if (!session.hasToken() || !isCompanyOwner(session)) return;
  const core::SessionApi api(scope_.states.session);
  // Also recorded here because the return from a pushed page does not pass through follow(); the
  // next session change with the same key then starts no second read.
  statusKey_ = api.sessionKey() + "|" + session.fields().tenantName.value_or("");
  // Failures are silent: the previous status stays. An answer for an earlier session is dropped.
  statusCall_ = fetchSetupStatus(api, [this](platform::Result<SetupStatus> answer) {
    if (!answer) return;
    status_ = std::move(*answer);
    render();
  });
}

void CompanyHubScreen::refreshSmcAvailability() {
  // Without a lent availability check nothing is asked and smcAvailable_ keeps its value.
  if (!scope_.states.session.hasToken() || !screens_ || !screens_->smcAvailable) return;
  smcCall_ = screens_->smcAvailable(core::SessionApi(scope_.states.session), [this](bool on) {
    smcAvailable_ = on;
    render();
  });
}

void CompanyHubScreen::render() {
  const auto& session = scope_.states.session;
  auto fields = session.fields();
  // Changes a copy only: with no token the view is computed as for a personal account, whatever
  // the session fields still hold.
  if (!session.hasToken()) fields.tenantType = "PERSONAL";
  // The SMC flag needs both a positive answer and a lent setup page to open.
  const auto view =
      companyHubView(fields, status_, smcAvailable_ && screens_ && screens_->smcSetup, language_);
  card_.set_visible(view.card);
  name_.set_text(view.companyName.empty()
                     ? std::string(account::area_texts::kCompanyHubTitle.form(language_))
                     : view.companyName);
  cardLine_.set_text(view.cardLine);
  // The card shows either its plain line or the progress line, bar and button, never both.
  cardLine_.set_visible(!view.progress);
  progressLine_.set_visible(view.progress.has_value());
  progress_.set_visible(view.progress.has_value());
  continue_.set_visible(view.progress.has_value());
  if (view.progress) {
    progressLine_.set_text(view.progress->line);
    progress_.set_fraction(view.progress->fraction);
    continue_.set_label(view.progress->button);
  }
  // Each row shown or hidden once, never hidden on the way: a hidden row loses the focus.
  std::set<HubSection> headings;
  std::set<std::string> rows;
  for (const auto& block : view.blocks) {
    headings_[block.section]->set_text(block.heading);
    headings.insert(block.section);
    for (const auto& shown : block.rows) {
      auto& row = rows_[shown.key];
      // A lent SMC tile's words were set in the constructor and must not be overwritten by the
      // view's.
      if (shown.key != "companies_smc_setup" || !screens_ || !screens_->smcTile) {
        if (auto* label = titleOf(*row.widget, shown.key + "-title")) label->set_text(shown.title);
        row.row.title = shown.title;
        row.row.setSubtitle(shown.subtitle);
      }
      rows.insert(shown.key);
      if (row.badge) {
        // With 3 waiting the badge reads "3" followed by the translated words; with 0 it is hidden
        // and the description is emptied, so no old count is read out.
        const auto count =
            std::to_string(shown.waiting) + std::string(ht::kWaiting.form(language_));
        row.badge->set_text(count);
        row.badge->set_visible(shown.waiting > 0);
        // A screen reader does not enter the row's button: the count is told with the title.
        row.widget->get_accessible()->set_description(shown.waiting > 0 ? count : "");
      }
    }
  }
  // Lent tiles are not part of the view's blocks, so they are added here: the card must be visible
  // and the tile's own test must pass. One such tile is enough to show the Settings heading.
  for (const auto* tile : extraTiles_)
    if (view.card && tile->shows(session)) {
      rows.insert(tile->name);
      headings.insert(HubSection::Settings);
    }
  // Whatever was not collected above is hidden here, including rows left over from an earlier
  // role.
  for (auto& [section, heading] : headings_) heading->set_visible(headings.contains(section));
  for (auto& [key, row] : rows_) row.widget->set_visible(rows.contains(key));
}

// A null page opens nothing. On return the status is read again, so steps finished in the page
// show on the card; the token guards against the hub having gone first.
void CompanyHubScreen::openFromHub(std::unique_ptr<Gtk::Widget> page) {
  if (!page) return;
  scope_.navigator.push(std::move(page), [this, alive = lifetime_.watch()] {
    if (!alive.expired()) refreshSetupStatus();
  });
}

void CompanyHubScreen::open(const std::string& key, const std::string& title) {
  openFromHub(pageFor(key, title));
}

// The order decides: built-in keys come first, then lent pages, then lent tiles, and the not-ready
// page takes what is left. A lent page under a built-in key such as "companies_profile" is
// therefore not reached.
std::unique_ptr<Gtk::Widget> CompanyHubScreen::pageFor(const std::string& key,
                                                       const std::string& title) {
  // The back callbacks below capture the app scope through this reference instead of the hub, so
  // they do not depend on this screen still existing.
  auto& scope = scope_;
  if (key == "companies_signup_approval") return std::make_unique<SignUpApprovalScreen>(scope);
  if (key == "companies_profile") return std::make_unique<CompanyInformationScreen>(scope);
  if (key == "companies_setup") return wizard();
  if (key == "companies_telegram_groups") return telegramGroupsPage(scope);
  if (key == "companies_document_design") return std::make_unique<DocumentDesignScreen>(scope);
  if (key == "companies_smc_setup" && screens_ && screens_->smcSetup)
    return screens_->smcSetup(scope);
  if (key == "companies_default_coins")
    return std::make_unique<dashboard::ui::MemberCoinsScreen>(
        scope, scope.states.session.restClientOrShared(), [&scope] { scope.navigator.pop(); });
  if (screens_) {
    // An entry with an empty factory counts as absent and the search moves on to the tiles.
    if (const auto it = screens_->pages.find(key); it != screens_->pages.end() && it->second)
      return it->second(scope);
    for (const auto& tile : screens_->tiles)
      if (tile.name == key && tile.page) return tile.page(scope);
  }
  return common::ui::notReadyPage(key + "_page", title, common::ui::localizationsOf(scope),
                                  [&scope] { scope.navigator.pop(); });
}

// Makes a new wizard on each call, for the card's button and the setup row alike. The file picker
// is copied, not moved, so later calls still have it.
std::unique_ptr<Gtk::Widget> CompanyHubScreen::wizard() {
  return std::make_unique<SetupWizardScreen>(
      scope_, CompanySetupServices{.pickFile = pickFile_, .screens = screens_});
}

}  // namespace company::ui

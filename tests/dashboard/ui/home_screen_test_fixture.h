#pragma once
// A home dashboard screen in a window against the loopback service: a member of one company
// (an administrator when asked, with a second workspace when asked) signed in, the dashboard's
// table list answered.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "dashboard/ui/home_dashboard_screen.h"
#include "support/dashboard_section_cards.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace dashboard_test {

using namespace std::chrono_literals;
using support::FakeService;

class HomeScreenTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    run_.attach(*preferences_);
    support::addDashboardSectionCards(run_.catalogue);
    // The list of data tables the dashboard asks for when it opens.
    service_->route("GET", "/generic/tables", FakeService::Response::json(200, "[]"));
    signIn(false);
  }
  void TearDown() override {
    window_.reset();
    ScreenTest::TearDown();
  }
  void signIn(bool admin, int workspaces = 1) {
    // The server confirms the role the member signed in with.
    service_->route("GET", "/dashboard-data",
                    FakeService::Response::json(200, nlohmann::json{{"is_admin", admin}}.dump()));
    session_->update([&](core::SessionState::Fields& f) {
      f.token = "member-token";
      // Each role its own member, so their stored flags stay apart.
      f.email = admin ? "admin@vantyr.test" : "ann@vantyr.test";
      f.name = "Ann  Lee";
      f.isAdmin = admin;
      f.tenantId = 5;
      f.tenantName = "Acme Desk";
      f.tenantType = "COMPANY";
      f.tenants.clear();
      f.tenants.push_back({5, "Acme Desk", "COMPANY", "MEMBER", "77", 0, std::nullopt});
      if (workspaces > 1)
        f.tenants.push_back(
            {9, "Ann Personal", "PERSONAL", "OWNER", std::nullopt, 0, std::nullopt});
    });
  }
  dashboard::ui::HomeDashboardScreen& show(int width = 1280, int height = 800) {
    auto screen = std::make_unique<dashboard::ui::HomeDashboardScreen>(*scope_, run_);
    screen_ = screen.get();
    navigator_->replaceAll(std::move(screen));
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(width, height);
    auto* overlay = Gtk::make_managed<Gtk::Overlay>();
    overlay->add(*navigator_);
    overlay->add_overlay(*modals_);
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
    box->pack_start(*overlay, Gtk::PACK_EXPAND_WIDGET);
    box->pack_start(*bar_, Gtk::PACK_SHRINK);
    window_->add(*box);
    box->show();
    overlay->show();
    navigator_->show();
    modals_->show();
    window_->show();
    support::pumpFor(120ms);
    return *screen_;
  }
  // What a subsystem's card factory makes, stood in by a label (named `name` when given); the
  // counter values the host hands it land in standInGenerations_.
  cards::ui::MadeCard standInCard(const std::string& name = {}) {
    auto label = std::make_unique<Gtk::Label>("stand-in");
    if (!name.empty()) label->set_name(name);
    cards::ui::MadeCard made;
    made.setRefreshGeneration = [this](std::int64_t value) {
      standInGenerations_.push_back(value);
    };
    made.widget = std::move(label);
    return made;
  }
  // The catalogue's card `id` (one that reloads in place) stood in by what `make` makes, in the
  // section of the entry it replaces.
  void standIn(const std::string& id, std::function<cards::ui::MadeCard(cards::CardHost)> make) {
    cards::ui::CardEntry entry;
    if (const auto* known = run_.catalogue.find(id)) {
      entry = {known->id, known->title, known->icon, known->audience};
      entry.section = known->section;
    }
    entry.id = id;
    entry.reloadsInPlace = true;
    entry.make = [make = std::move(make)](common::ui::AppScope&, cards::CardHost host) {
      return make(std::move(host));
    };
    run_.catalogue.add(std::move(entry));
  }
  int countNamed(GtkWidget* root, const std::string& prefix) {
    int n = 0;
    if (std::string(gtk_widget_get_name(root)).rfind(prefix, 0) == 0) ++n;
    if (GTK_IS_CONTAINER(root)) {
      GList* children = gtk_container_get_children(GTK_CONTAINER(root));
      for (GList* c = children; c; c = c->next) n += countNamed(GTK_WIDGET(c->data), prefix);
      g_list_free(children);
    }
    return n;
  }

  dashboard::ui::DashboardRun run_;
  dashboard::ui::HomeDashboardScreen* screen_ = nullptr;
  std::vector<std::int64_t> standInGenerations_;  // what standInCard was handed
};

}  // namespace dashboard_test

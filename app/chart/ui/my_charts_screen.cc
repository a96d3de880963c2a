#include "chart/ui/my_charts_screen.h"

#include "chart/candle_history.h"
#include "chart/chart_paint_texts.h"
#include "chart/chart_preferences.h"
#include "chart/header_texts.h"
#include "chart/ui/text_input_dialog.h"
#include "common/ui/message_bar.h"

namespace chart::ui {

namespace ct = chart::chart_texts;

MyChartState::Services chartServicesOf(common::ui::AppScope& scope) {
  MyChartState::Services services;
  services.session = &scope.states.session;
  services.preferences = &scope.states.locale.preferences();
  services.loadPreferences = chartPreferenceLoader();
  auto* locale = &scope.states.locale;
  services.language = [locale] { return locale->localizations().language(); };
  auto* messages = &scope.messageBar;
  services.showNotice = [messages](const std::string& text) {
    messages->hideCurrent();
    common::ui::MessageBarMessage message;
    message.text = text;
    messages->show(std::move(message));
  };
  auto* modals = &scope.modals;
  services.askText = [modals, locale](TextInputRequest request, auto done) {
    showTextInputDialog(
        *modals, locale->localizations().language(),
        {.title = request.title,
         .fieldLabel = request.fieldLabel,
         .initialText = request.initialText,
         .maxLength = request.maxLength,
         .hint = request.hint,
         .extraActionLabel = std::nullopt,
         .fieldKey = request.fieldKey,
         .saveKey = request.saveKey,
         .extraActionKey = {}},
        [done = std::move(done)](std::optional<TextInputResult> result) {
          done(result ? std::optional<std::string>(std::move(result->text)) : std::nullopt);
        });
  };
  services.confirm = [modals](ConfirmRequest request, auto done) {
    showConfirmDialog(*modals,
                      {.title = request.title,
                       .text = request.text,
                       .cancelLabel = request.cancelLabel,
                       .confirmLabel = request.confirmLabel,
                       .confirmKey = request.confirmKey},
                      std::move(done));
  };
  // The root's clock outlives every screen.
  services.clock = std::shared_ptr<platform::Clock>(&scope.clock, [](platform::Clock*) {});
  services.loadOlderPage = loadPriceCandles;
  // The live update rests while the window has been out of use for a minute.
  services.chartActive = [foreground = &scope.foreground] { return !foreground->away(); };
  return services;
}

ChartHeaderSeams chartHeaderSeamsOf(common::ui::AppScope& scope) {
  ChartHeaderSeams seams;
  seams.modals = &scope.modals;
  // The coin's alerts screen lands with the alerts; until then its page says so. The
  // reference price goes to that screen.
  seams.openPriceAlerts = [&scope](const std::string& symbol, std::optional<double>) {
    const auto& texts = localizationsOf(scope);
    auto* navigator = &scope.navigator;
    navigator->push(common::ui::notReadyPage(
        "coin-price-alerts:" + symbol,
        std::string(texts.text(header_texts::kPriceAlerts)) + " · " + symbol, texts,
        [navigator] { navigator->pop(); }));
  };
  return seams;
}

namespace {

std::shared_ptr<MyChartState> startedState(common::ui::AppScope& scope, bool section) {
  MyChartState::HostConfig host;
  host.section = section;
  auto state = MyChartState::create(chartServicesOf(scope), std::move(host));
  // What a chart without stored indicators shows, until the chart preferences are read.
  state->enabledIndicators = {std::begin(indicators::kDefaultIndicatorIds),
                              std::end(indicators::kDefaultIndicatorIds)};
  state->start();
  return state;
}

}  // namespace

MyChartsScreen::MyChartsScreen(common::ui::AppScope& scope, std::function<void()> onBack)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL),
      state_(startedState(scope, true)),
      header_("my-charts", onBack, 6) {
  set_name("my-charts-page");
  const auto& texts = localizationsOf(scope);
  const auto language = texts.language();
  header_.setTitle(std::string(texts.text(ct::kMyCharts)), texts);
  pack_start(header_, Gtk::PACK_SHRINK);
  view_ = std::make_unique<MyChartView>(state_, language, ChartForm::Section, std::nullopt,
                                        chartHeaderSeamsOf(scope));
  pack_start(*view_, Gtk::PACK_EXPAND_WIDGET);
  // Keys reach the page from the focused control inside it: a focusable page would keep Tab
  // from ever entering its controls.
  add_events(Gdk::KEY_PRESS_MASK);
  signal_key_press_event().connect(
      [onBack](GdkEventKey* event) {
        if (event->keyval != GDK_KEY_Escape || !onBack) return false;
        onBack();
        return true;
      },
      false);
  signal_map().connect([this] { child_focus(Gtk::DIR_TAB_FORWARD); });
  show_all();
}

MyChartsScreen::~MyChartsScreen() { state_->dispose(); }

bool MyChartsScreen::on_focus(Gtk::DirectionType direction) {
  // A container that takes the focus itself never hands it on to its children.
  set_can_focus(false);
  const bool moved = Gtk::Box::on_focus(direction);
  set_can_focus(true);
  return moved;
}

MyChartCard::MyChartCard(common::ui::AppScope& scope, double height)
    : state_(startedState(scope, false)) {
  set_name("my-chart-card-frame");
  set_shadow_type(Gtk::SHADOW_ETCHED_IN);
  view_ = std::make_unique<MyChartView>(state_, localizationsOf(scope).language(), ChartForm::Card,
                                        height, chartHeaderSeamsOf(scope));
  add(*view_);
  show_all();
}

MyChartCard::~MyChartCard() { state_->dispose(); }

common::ui::ScreenFactory myChartsScreenFactory() {
  return [](common::ui::AppScope& scope) -> std::unique_ptr<Gtk::Widget> {
    auto* navigator = &scope.navigator;
    return std::make_unique<MyChartsScreen>(scope, [navigator] { navigator->pop(); });
  };
}

common::ui::ScreenFactory myChartCardFactory() {
  return [](common::ui::AppScope& scope) -> std::unique_ptr<Gtk::Widget> {
    return std::make_unique<MyChartCard>(scope, 500);
  };
}

}  // namespace chart::ui

/*
 * Builds the two hosts of a chart, a full page and a dashboard card, and ties the chart's state to
 * the app's scope. Each host gets its state from startedState, builds a MyChartView over it with
 * the hooks from chartHeaderSeamsOf, and disposes the state in its destructor. The callbacks made
 * here keep plain pointers into the scope, so the scope has to outlive the charts. Those that need
 * the chart state hold it weakly and test mounted() before they act. The factories at the end
 * build a new host on each call.
 */
#include "chart/ui/my_charts_screen.h"

#include "chart/candles/candle_history.h"
#include "chart/header/header_texts.h"
#include "chart/model/chart_paint_texts.h"
#include "chart/tabs/chart_preferences.h"
#include "chart/ui/header/exchange_help_dialog.h"
#include "chart/ui/header/text_input_dialog.h"
#include "chart/ui/my_chart_view.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/shell/message_bar.h"

namespace chart::ui {

namespace ct = chart::chart_texts;

MyChartState::Services chartServicesOf(common::ui::AppScope& scope,
                                       const ChartDashboardLinks& links) {
  MyChartState::Services services;
  // The dashboard's getter answers directly while the service takes a callback, so the wrapper
  // calls done at once. Without a getter the service stays empty.
  if (links.linkedCoin)
    services.linkedCoin = [linked = links.linkedCoin](auto done) { done(linked()); };
  services.selectLinkedCoin = links.selectLinkedCoin;
  services.session = &scope.states.session;
  services.preferences = &scope.states.locale.preferences();
  services.loadPreferences = chartPreferenceLoader();
  auto* locale = &scope.states.locale;
  // Asked for at each call, so a later change of language is picked up; the dialogs below read it
  // the same way.
  services.language = [locale] { return locale->localizations().language(); };
  auto* messages = &scope.messageBar;
  // Hides the message on show before it shows its own, which the share notice further down does
  // not do.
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
          // No result reaches done as nullopt, while an empty text is still an answer and is
          // passed on as one.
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
  services.showExchangeHelp = [modals, locale] {
    showExchangeHelpDialog(*modals, locale->localizations().language());
  };
  // The root's clock outlives every screen.
  services.clock = std::shared_ptr<platform::Clock>(&scope.clock, [](platform::Clock*) {});
  services.loadOlderPage = loadPriceCandles;
  // The live update rests while the window has been out of use for a minute.
  services.chartActive = [foreground = &scope.foreground] { return !foreground->away(); };
  return services;
}

namespace {

// The theme's background colour for the transparent parts of an exported image.
common::Argb exportBackground(Gtk::Widget* widget) {
  Gdk::RGBA colour;
  // Looks up two colour names in order and makes the one it finds opaque, so 0x80112233 becomes
  // 0xFF112233. With no widget, or neither colour in the theme, the result is opaque black.
  if (widget) {
    auto style = widget->get_style_context();
    if (style->lookup_color("vantyr_background", colour) ||
        style->lookup_color("theme_bg_color", colour))
      return common::ui::argbOf(colour) | 0xFF000000u;
  }
  return 0xFF000000u;
}

}  // namespace

// Both closures keep a copy of the getter. An empty getter counts the same as one that returns
// null.
void lendPriceAlerts(ChartDashboardLinks& links,
                     std::function<alerts::PriceAlertMonitor*()> monitor) {
  links.priceAlerts = [monitor] {
    auto* held = monitor ? monitor() : nullptr;
    return held ? held->alerts() : std::vector<alerts::PriceAlertRecord>{};
  };
  links.observePriceAlerts = [monitor](std::function<void()> listener) {
    auto* held = monitor ? monitor() : nullptr;
    // A listener that comes while there is no monitor gets an empty subscription; it has to
    // observe again to hear a monitor that appears later.
    return held ? held->observe(std::move(listener)) : common::Subscription{};
  };
}

ChartHeaderSeams chartHeaderSeamsOf(common::ui::AppScope& scope,
                                    const std::shared_ptr<MyChartState>& state, SaveFile saveFile,
                                    const ChartDashboardLinks& links) {
  ChartHeaderSeams seams;
  // share is set only with both a state and a way to save; otherwise it stays an empty function.
  if (state && saveFile) {
    seams.share = [&scope, weak = std::weak_ptr<MyChartState>(state), saveFile] {
      // The header must not keep the chart alive, so the state is locked only for the length of
      // one share.
      auto s = weak.lock();
      if (!s || !s->mounted()) return;
      // The lookup can give null; the export then uses a device ratio of 1 and the black
      // background.
      auto* boundary = captureBoundaryOf(s->chartCaptureKey);
      ChartShareServices services;
      services.language = localizationsOf(scope).language();
      services.displayName = core::appDisplayName(scope.siteInfo);
      services.companyName = scope.siteInfo.siteInfoValue("company_name").value_or("");
      services.siteUrl = scope.siteInfo.siteInfoValue("site_url").value_or("");
      services.deviceRatio = boundary ? boundary->get_scale_factor() : 1;
      services.background = exportBackground(boundary);
      auto* messages = &scope.messageBar;
      services.showNotice = [messages](const std::string& text) {
        common::ui::MessageBarMessage message;
        message.text = text;
        messages->show(std::move(message));
      };
      services.saveFile = saveFile;
      services.folder = platform::picturesFolder();
      shareChartImage(s, std::move(services));
    };
  }
  seams.modals = &scope.modals;
  seams.linkedCoin = links.linkedCoin;
  seams.observeLinkedCoin = links.observeLinkedCoin;
  seams.priceAlerts = links.priceAlerts;
  seams.observePriceAlerts = links.observePriceAlerts;
  // The coin's alerts screen lands with the alerts; until then its page says so. The
  // reference price goes to that screen.
  seams.openPriceAlerts = [&scope, screen = links.priceAlertsScreen](const std::string& symbol,
                                                                     std::optional<double> price) {
    const auto& texts = localizationsOf(scope);
    auto* navigator = &scope.navigator;
    if (auto page =
            screen ? screen(scope, symbol, price, [navigator] { navigator->pop(); }) : nullptr) {
      navigator->push(std::move(page));
      return;
    }
    navigator->push(common::ui::notReadyPage(
        "coin-price-alerts:" + symbol,
        std::string(texts.text(header_texts::kPriceAlerts)) + " · " + symbol, texts,
        [navigator] { navigator->pop(); }));
  };
  return seams;
}

namespace {

// Starts the state before any view observes it. A view therefore has to read the state as it
// stands when it is built, as MyChartView does by calling stateChanged in its constructor.
std::shared_ptr<MyChartState> startedState(common::ui::AppScope& scope, bool section,
                                           const ChartDashboardLinks& links) {
  MyChartState::HostConfig host;
  host.section = section;
  auto state = MyChartState::create(chartServicesOf(scope, links), std::move(host));
  // What a chart without stored indicators shows, until the chart preferences are read.
  state->indicators().enabledIndicators = {std::begin(indicators::kDefaultIndicatorIds),
                                           std::end(indicators::kDefaultIndicatorIds)};
  state->start();
  return state;
}

}  // namespace

MyChartsScreen::MyChartsScreen(common::ui::AppScope& scope, std::function<void()> onBack,
                               const ChartDashboardLinks& links, SaveFile saveFile)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL),
      state_(startedState(scope, true, links)),
      header_("my-charts", onBack, 6) {
  set_name("my-charts-page");
  const auto& texts = localizationsOf(scope);
  const auto language = texts.language();
  header_.setTitle(std::string(texts.text(ct::kMyCharts)), texts);
  pack_start(header_, Gtk::PACK_SHRINK);
  view_ =
      std::make_unique<MyChartView>(state_, language, ChartForm::Section, std::nullopt,
                                    chartHeaderSeamsOf(scope, state_, std::move(saveFile), links));
  pack_start(*view_, Gtk::PACK_EXPAND_WIDGET);
  // Keys reach the page from the focused control inside it: a focusable page would keep Tab
  // from ever entering its controls.
  add_events(Gdk::KEY_PRESS_MASK);
  signal_key_press_event().connect(
      [this, onBack](GdkEventKey* event) {
        // Key events climb from the focused widget, so with the focus in the chart the view's own
        // handler sees Escape first. The test here also covers focus in the page header.
        if (event->keyval != GDK_KEY_Escape) return false;
        // A sub-panel shown alone closes first; only the next Escape leaves the page.
        if (view_->closeFullScreenPanel()) return true;
        // With nowhere to go back to, Escape is left for the widgets further out.
        if (!onBack) return false;
        onBack();
        return true;
      },
      false);
  // Puts the focus on the first control inside, since the key handler above hears nothing while
  // the focus is elsewhere.
  signal_map().connect([this] { child_focus(Gtk::DIR_TAB_FORWARD); });
  show_all();
}

// Runs before the members are destroyed, so the state is disposed while the view over it still
// exists.
MyChartsScreen::~MyChartsScreen() { state_->dispose(); }

MyChartCard::MyChartCard(common::ui::AppScope& scope, double height,
                         const ChartDashboardLinks& links, MyChartCardActions actions,
                         SaveFile saveFile)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL), state_(startedState(scope, false, links)) {
  const auto language = localizationsOf(scope).language();
  view_ =
      std::make_unique<MyChartView>(state_, language, ChartForm::Card, height,
                                    chartHeaderSeamsOf(scope, state_, std::move(saveFile), links));
  std::weak_ptr<MyChartState> weak = state_;
  // The frame refers to the view and is declared after it, so it is also destroyed before it.
  frame_ = std::make_unique<MyChartCardFrame>(language, *view_, std::move(actions), [weak] {
    auto s = weak.lock();
    // A reload asked for during a load is dropped, so repeated presses do not start a second one.
    if (s && s->mounted() && !s->candles().candlesLoading) s->loadCandles();
  });
  // The dashboard's loading callback: the frame's header shows the chart's loads.
  auto host = state_->hostConfig();
  // Only this field of the copied config changes before it is written back, so the section flag
  // and the rest stay as they were.
  host.onLoadingChanged = [frame = frame_.get()](bool loading) { frame->setLoading(loading); };
  state_->updateHostConfig(std::move(host));
  // The state was started before the callback was in place, so a load already running is passed to
  // the frame by hand.
  frame_->setLoading(state_->candles().candlesLoading);
  pack_start(*frame_, Gtk::PACK_EXPAND_WIDGET);
  show_all();
}

// Disposing comes before the members go, so the frame that onLoadingChanged points at is still
// there.
MyChartCard::~MyChartCard() { state_->dispose(); }

common::ui::ScreenFactory myChartsScreenFactory(ChartDashboardLinks links, SaveFile saveFile) {
  return [links = std::move(links),
          saveFile](common::ui::AppScope& scope) -> std::unique_ptr<Gtk::Widget> {
    auto* navigator = &scope.navigator;
    // links and saveFile are copied for each page, so the factory can be called again.
    return std::make_unique<MyChartsScreen>(
        scope, [navigator] { navigator->pop(); }, links, saveFile);
  };
}

common::ui::ScreenFactory myChartCardFactory(
    ChartDashboardLinks links, SaveFile saveFile,
    std::function<MyChartCardActions(common::ui::AppScope&)> actions) {
  return [links = std::move(links), saveFile,
          actions](common::ui::AppScope& scope) -> std::unique_ptr<Gtk::Widget> {
    // The actions are asked for when the card is built, with the scope it is built in; an empty
    // function gives a card without actions.
    return std::make_unique<MyChartCard>(scope, 500, links,
                                         actions ? actions(scope) : MyChartCardActions{}, saveFile);
  };
}

}  // namespace chart::ui

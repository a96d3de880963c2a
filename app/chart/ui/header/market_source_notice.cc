/*
 * Shows a one-line banner whose text is worked out from the request limiter, the live price hub
 * and the chart's symbol. Changes in the limiter or hub call refresh(), which either hides the
 * banner or fills and shows it. A change of symbol is not observed here, so the owner has to call
 * refresh() for it.
 */
#include "chart/ui/header/market_source_notice.h"

#include "chart/market/market_source_notice.h"
#include "common/layout_rules.h"

namespace chart::ui {

MarketSourceNotice::MarketSourceNotice(std::shared_ptr<MyChartState> state,
                                       std::shared_ptr<market_data::RestRateLimiter> limiter,
                                       std::shared_ptr<market_data::LivePriceStreamHub> hub,
                                       texts::Language language)
    : state_(std::move(state)),
      limiter_(std::move(limiter)),
      hub_(std::move(hub)),
      language_(language) {
  set_name("market-source-notice");
  get_style_context()->add_class("vantyr-notice");
  icon_.set_from_icon_name("media-playlist-repeat-symbolic", Gtk::ICON_SIZE_MENU);
  icon_.set_pixel_size(16);
  label_.set_line_wrap(true);
  label_.set_xalign(0);
  row_.set_border_width(8);
  row_.pack_start(icon_, Gtk::PACK_SHRINK);
  row_.pack_start(label_, Gtk::PACK_EXPAND_WIDGET);
  add(row_);
  // Keeps a parent's show_all() from revealing an empty banner. It also stops show_all() on the
  // banner itself, so the inner row is shown separately and refresh() alone decides on the
  // outside.
  set_no_show_all(true);
  row_.show_all();
  if (limiter_) limiterChanges_ = limiter_->observe([this] { refresh(); });
  if (hub_) hubChanges_ = hub_->observe([this] { refresh(); });
  refresh();
}

void MarketSourceNotice::refresh() {
  const auto& symbol = state_->candles().chartSymbol;
  // Without a symbol or a hub this is false, and the order of the tests guards both dereferences.
  // A missing limiter likewise counts as not blocked, with no backup sources.
  const bool unavailable = symbol && hub_ && hub_->isSymbolUnavailable(*symbol);
  const auto text = market::marketSourceNoticeText(
      limiter_ && limiter_->blocked(),
      limiter_ ? limiter_->backupSourcesInUse() : std::set<market_data::BackupExchange>{},
      symbol ? std::optional<std::string_view>(*symbol) : std::nullopt, unavailable, language_,
      hub_ && hub_->noSourceReachable());
  text_ = text.value_or("");
  if (!text) {
    hide();
    return;
  }
  const int size = static_cast<int>(common::scaledFontSize(state_->screen().narrow(), 11));
  // Pango takes the size in 1024ths of a point: 11 becomes 11264. The text is escaped because it
  // is set as markup.
  label_.set_markup("<span size=\"" + std::to_string(size * 1024) + "\">" +
                    Glib::Markup::escape_text(text_) + "</span>");
  show();
}

}  // namespace chart::ui

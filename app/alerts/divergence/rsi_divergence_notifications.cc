/*
 * Words the desktop notice of one RSI divergence in the member's language and shows it. Showing
 * first records the trigger with the monitor, then builds the notice and hands it to the notifier,
 * so the trigger is recorded even where there is no notifier. The notice's key comes from the
 * alert id and the signal time, and its visible text from shortened copies of the symbol and
 * timeframe.
 */
#include "alerts/divergence/rsi_divergence_notifications.h"

#include "common/text_utilities.h"

namespace alerts {

AlertNotice rsiDivergenceNotice(const RsiDivergenceAlertRecord& alert, bool up,
                                std::int64_t signalMs, bool early, texts::Language language) {
  // A server's texts are cut so a notice stays readable.
  const auto pair = common::cutToCodePoints(alert.symbol, 32) + "/USDT";
  // Cut apart from the pair because the early sentence names the timeframe alone, while title and
  // body use both joined, as in "BTC/USDT 1h".
  const auto tf = common::cutToCodePoints(alert.timeframe, 8);
  const auto at = pair + " " + tf;
  AlertNotice notice;
  notice.key = rsiDivergenceKey(alert.id, signalMs);
  // The payload takes the whole symbol; the limit of 32 code points is for the visible text only.
  notice.payload = rsiDivergencePayload(alert.id, signalMs, alert.symbol);
  std::string earlyText;
  // There is no default case: a language without its own case would leave title, body and early
  // sentence empty, so a new one must be added here.
  switch (language) {
    case texts::Language::Malay:
      notice.title = at + ": divergens RSI";
      notice.body = up ? "Divergens RSI jenis naik pada " + at +
                             ": harga membuat paras rendah lebih rendah, RSI paras rendah lebih "
                             "tinggi. Satu corak, bukan ramalan."
                       : "Divergens RSI jenis turun pada " + at +
                             ": harga membuat paras tinggi lebih tinggi, RSI paras tinggi lebih "
                             "rendah. Satu corak, bukan ramalan.";
      earlyText = "Disahkan awal: lilin " + tf + " masih terbuka.";
      break;
    case texts::Language::SimplifiedChinese:
      notice.title = at + "：RSI 背离";
      notice.body =
          at + (up ? " 出现向上型 RSI 背离：价格创更低低点，RSI 低点抬高。这是形态，不是预测。"
                   : " 出现向下型 RSI 背离：价格创更高高点，RSI 高点降低。这是形态，不是预测。");
      earlyText = "提前确认：" + tf + " K线尚未收盘。";
      break;
    case texts::Language::TraditionalChinese:
      notice.title = at + "：RSI 背離";
      notice.body =
          at + (up ? " 出現向上型 RSI 背離：價格創更低低點，RSI 低點抬高。這是形態，不是預測。"
                   : " 出現向下型 RSI 背離：價格創更高高點，RSI 高點降低。這是形態，不是預測。");
      earlyText = "提前確認：" + tf + " K線尚未收盤。";
      break;
    case texts::Language::English:
      notice.title = at + ": RSI divergence";
      notice.body = up ? "Up-type RSI divergence on " + at +
                             ": price made a lower low, RSI a higher low. A pattern, not a "
                             "forecast."
                       : "Down-type RSI divergence on " + at +
                             ": price made a higher high, RSI a lower high. A pattern, not a "
                             "forecast.";
      earlyText = "Confirmed early: the " + tf + " candle is still open.";
      break;
  }
  // The early sentence is set in each case but used only here, so an ordinary notice ends with the
  // pattern sentence, while an early one on 15m goes on with "Confirmed early: the 15m candle is
  // still open."
  if (early) notice.body += " " + earlyText;
  return notice;
}

void showRsiDivergenceNotification(RsiDivergenceAlertMonitor& monitor, AlertNotifier* notifier,
                                   texts::Language language, const RsiDivergenceAlertRecord& alert,
                                   bool up, std::int64_t signalMs, bool early) {
  monitor.recordRsiDivergenceTrigger(alert, up, signalMs, true, early);
  if (notifier) notifier->show(rsiDivergenceNotice(alert, up, signalMs, early, language));
}

}  // namespace alerts

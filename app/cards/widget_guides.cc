/*
 * Holds the cards' reading guides as literals, in a table by language and then by guide id, and
 * turns one entry into the texts of a dialog. The table is built at the first lookup and stays
 * unchanged until the program ends, so the pointers the lookups give out stay valid. English has
 * an entry for every id; the other languages have "daily-report" alone and borrow the rest from
 * English. guideDialogView copies the chosen guide into strings, adds numbers, headings and
 * punctuation, and sets the tab on screen apart from the others.
 */
#include "cards/widget_guides.h"
#include "cards/card_frame_texts.h"

#include <map>

#include <fmt/format.h>

#include "common/texts/placeholder_format.h"

namespace cards {
namespace {

namespace ht = card_frame_texts;
using Guides = std::map<std::string_view, WidgetGuide>;

// clang-format off
WidgetGuide dailyReportEn() {
  // The values follow the field order of WidgetGuide: summary, flow, steps, fields, crypto note,
  // stocks note, tabs. The two notes have the same type, so swapping them would still compile and
  // put the stock advice under the crypto lead. Step titles carry no number, as guideDialogView
  // adds it. The empty braces at the end mean no tabs.
  return {
      "Use the report as a review: pick the day, check the closed trades, then judge performance quality rather than one headline number.",
      "Date → Trades → W / L and Win Rate → Total P&L and Profit Factor → Open the trades",
      {{"Pick the date (calendar button)", "Days follow your timezone in Settings, so set that first if trades land on the wrong day."},
       {"Check Trades", "The number of closed trades that day. A partial session or very few trades distorts every percentage. Tap it to open those trades."},
       {"Read W / L, Win Rate and Avg Win/Loss together", "A high Win Rate can still lose money when losses are much larger than wins."},
       {"Judge Total P&L with Profit Factor", "Tap the eye icon to show Total P&L. One unusually large trade can hide weak consistency."},
       {"Review the trades", "Open the trades behind the numbers and note entries, exits, risk and repeated mistakes. The report measures completed activity; it does not predict the next session."}},
      {{"Local date / timezone", "The calendar boundary used to group closed trades.", "Set this before comparing days; a UTC trade can belong to a different local date."},
       {"Trades (W / L)", "Count of profitable and losing closed positions.", "Use with win rate and average win/loss; a high win rate alone does not prove positive expectancy."},
       {"Total PnL", "Net realized profit or loss for the selected date.", "Compare with position size and risk per trade, not as an absolute performance score."},
       {"Profit factor", "Gross profits divided by gross losses.", "Values above 1 indicate gross profits exceeded losses for that period; small samples are unreliable."}},
      "Cryptocurrency markets run continuously, so choose a timezone deliberately and account for funding, fees, and 24/7 session changes.",
      "Stock results follow exchange sessions; compare like-for-like trading days and account for overnight gaps, commissions, and dividends.",
      {}};
}

// Runs parallel to dailyReportEn: five steps and four fields in the same order. Nothing compares
// the languages, so a step added to one of them has to be added to the others by hand.
WidgetGuide dailyReportMs() {
  return {
      "Gunakan laporan sebagai semakan: pilih hari, semak dagangan tertutup, kemudian nilai kualiti prestasi dan bukan satu nombor utama.",
      "Tarikh → Dagangan → M / K dan Kadar Menang → Jumlah P&L dan Faktor Keuntungan → Buka dagangan",
      {{"Pilih tarikh (butang kalendar)", "Hari mengikut zon masa anda dalam Tetapan, jadi tetapkan itu dahulu jika dagangan jatuh pada hari yang salah."},
       {"Semak Dagangan", "Bilangan dagangan tertutup hari itu. Sesi separa atau terlalu sedikit dagangan memesongkan setiap peratusan. Ketik untuk membuka dagangan tersebut."},
       {"Baca M / K, Kadar Menang dan Purata Menang/Kalah bersama", "Kadar Menang yang tinggi masih boleh rugi apabila kerugian jauh lebih besar daripada keuntungan."},
       {"Nilai Jumlah P&L bersama Faktor Keuntungan", "Ketik ikon mata untuk memaparkan Jumlah P&L. Satu dagangan yang luar biasa besar boleh menyembunyikan ketekalan yang lemah."},
       {"Semak dagangan", "Buka dagangan di sebalik nombor dan catat kemasukan, keluar, risiko dan kesilapan berulang. Laporan mengukur aktiviti yang selesai; ia tidak meramal sesi seterusnya."}},
      {{"Tarikh tempatan / zon masa", "Sempadan kalendar yang digunakan untuk mengumpulkan dagangan tertutup.", "Tetapkan ini sebelum membandingkan hari; dagangan UTC boleh tergolong dalam tarikh tempatan yang berbeza."},
       {"Dagangan (W / L)", "Bilangan kedudukan tertutup yang untung dan rugi.", "Guna bersama kadar menang dan purata menang/kalah; kadar menang tinggi sahaja tidak membuktikan jangkaan positif."},
       {"Jumlah PnL", "Untung atau rugi bersih terealisasi bagi tarikh yang dipilih.", "Bandingkan dengan saiz kedudukan dan risiko setiap dagangan, bukan sebagai skor prestasi mutlak."},
       {"Faktor keuntungan", "Keuntungan kasar dibahagikan dengan kerugian kasar.", "Nilai melebihi 1 menunjukkan keuntungan kasar melebihi kerugian bagi tempoh itu; sampel kecil tidak boleh dipercayai."}},
      "Kripto berjalan berterusan, jadi pilih zon masa dengan teliti dan ambil kira pembiayaan, yuran dan perubahan sesi 24/7.",
      "Hasil ekuiti mengikut sesi bursa; bandingkan hari dagangan yang setara dan ambil kira jurang semalaman, komisen dan dividen.",
      {}};
}

// Stored under "zh", which a lookup by codes reaches for Chinese with an empty script or with one
// other than "Hant".
WidgetGuide dailyReportZh() {
  return {
      "把报告当作复盘：选择日期、核对已平仓交易，再评估表现质量，而不是只看一个数字。",
      "日期 → 交易次数 → 胜 / 负 与胜率 → 总盈亏与利润因子 → 打开交易",
      {{"选择日期（日历按钮）", "日期按“设置”中的时区划分；若交易落在错误的日期，请先设置时区。"},
       {"核对交易次数", "当天已平仓交易的数量。交易时段不完整或交易太少会扭曲所有百分比。点击可打开这些交易。"},
       {"同时阅读胜 / 负、胜率和平均胜/负", "胜率高但亏损远大于盈利时，仍可能亏钱。"},
       {"结合利润因子判断总盈亏", "点击眼睛图标显示总盈亏。一笔异常大的交易可能掩盖一致性不足。"},
       {"复盘交易", "打开数字背后的交易，记录入场、出场、风险和重复错误。报告衡量已完成的活动，不预测下一个时段。"}},
      {{"本地日期 / 时区", "用于归类已平仓交易的日历边界。", "比较不同日期前请先设定此项；同一笔 UTC 交易可能属于不同的本地日期。"},
       {"交易笔数（W / L）", "盈利与亏损的已平仓仓位数量。", "请与胜率和平均盈亏一起使用；高胜率本身并不能证明正期望值。"},
       {"总盈亏", "所选日期的净已实现盈亏。", "请与仓位规模及每笔交易风险一起比较，而非视为绝对表现分数。"},
       {"利润因子", "总盈利除以总亏损。", "数值大于 1 表示该时段总盈利超过总亏损；样本量小时不可靠。"}},
      "加密货币市场持续运行，请谨慎选择时区，并考虑资金费率、手续费和全天候（24/7）时段变化。",
      "股票结果遵循交易所时段；请比较可比的交易日，并考虑隔夜跳空、佣金和股息因素。",
      {}};
}

// Stored under "zh_Hant". A guide that is not translated here falls back to the English text, not
// to the one under "zh".
WidgetGuide dailyReportZhHant() {
  return {
      "把報告當作複盤：選擇日期、核對已平倉交易，再評估表現品質，而不是只看一個數字。",
      "日期 → 交易次數 → 勝 / 負 與勝率 → 總盈虧與利潤因子 → 開啟交易",
      {{"選擇日期（日曆按鈕）", "日期按「設定」中的時區劃分；若交易落在錯誤的日期，請先設定時區。"},
       {"核對交易次數", "當天已平倉交易的數量。交易時段不完整或交易太少會扭曲所有百分比。點擊可開啟這些交易。"},
       {"同時閱讀勝 / 負、勝率和平均勝/負", "勝率高但虧損遠大於獲利時，仍可能虧錢。"},
       {"結合利潤因子判斷總盈虧", "點擊眼睛圖示顯示總盈虧。一筆異常大的交易可能掩蓋一致性不足。"},
       {"複盤交易", "開啟數字背後的交易，記錄進場、出場、風險和重複錯誤。報告衡量已完成的活動，不預測下一個時段。"}},
      {{"本地日期 / 時區", "用於歸類已平倉交易的日曆邊界。", "比較不同日期前請先設定此項；同一筆 UTC 交易可能屬於不同的本地日期。"},
       {"交易筆數（W / L）", "獲利與虧損的已平倉倉位數量。", "請與勝率和平均獲利/虧損一起使用；高勝率本身並不能證明正期望值。"},
       {"總損益", "所選日期的淨已實現損益。", "請與倉位規模及每筆交易風險一起比較，而非視為絕對表現分數。"},
       {"利潤因子", "總獲利除以總虧損。", "數值大於 1 表示該時段總獲利超過總虧損；樣本量小時不可靠。"}},
      "加密貨幣市場持續運作，請謹慎選擇時區，並考慮資金費率、手續費和全天候（24/7）時段變化。",
      "股票結果遵循交易所時段；請比較可比的交易日，並考慮隔夜跳空、佣金和股息因素。",
      {}};
}

// The other English guides: summary, reading order, step titles and, where a card has tabs,
// one line per tab.
WidgetGuide brief(std::string_view summary, std::string_view flow,
                  std::vector<std::string_view> steps, std::vector<GuideTab> tabs = {}) {
  // The empty braces stand for steps, fields and the two notes, so a brief guide shows neither a
  // fields section nor notes. The views are stored without copying the text: callers must pass
  // literals or text that lives as long as the table.
  WidgetGuide guide{summary, flow, {}, {}, {}, {}, std::move(tabs)};
  // A step gets an empty text here; its numbered title is all the dialog has to show for it.
  for (auto title : steps) guide.steps.push_back({title, {}});
  return guide;
}

// The keys of this map are the ids that widgetGuideIds reports. A guide added to another language
// under an id that is missing here would be found in that language but not listed, and the other
// languages would have nothing to fall back on.
Guides englishGuides() {
  Guides g;
  g["daily-report"] = dailyReportEn();
  g["market-brief"] = brief("Market Brief is the starting point: how the market looks on one timeframe, the coins most widgets agree on, and the latest alerts. Use it to decide where to look next, not to decide a trade.",
      "Timeframe → How's the market? → Since your last visit / Your coin → Where to look next → Recent Alerts → open a coin",
      {"Pick the timeframe", "Read How's the market?", "Check what needs your attention", "Review Where to look next", "Scan Recent Alerts", "Go deeper before acting"});
  g["trends-info"] = brief("Trends Info is for investigating stored records. Pick the right view, confirm each row is current, then open it for the full detail.",
      "Select Analysis View → Symbol and Search criteria → read the row → open the record → confirm in the widgets",
      {"Select Analysis View", "Narrow with Symbol and Search criteria", "Read direction and strength together", "Open the record", "Confirm in the dashboard widgets"});
  g["open-trades"] = brief("Open Trades (Simulated) is a live risk list. The entry explains why a position exists; current exposure and the exit levels decide what matters now.",
      "Open Trades (Simulated) table → entry context → row colour → stop loss / take profit → total exposure",
      {"Check the row is current", "Revisit the entry", "Note the row colour", "Review the stop loss and take profit", "Manage total exposure"});
  // A tab is given as id, title, text, and the id must equal the current tab that the card passes.
  // This is the one brief guide whose tabs have a text, so its box for the current tab shows a
  // line below the title.
  g["market-pulse"] = brief("Read Market Pulse as a map of alignment, not a trade list: see the distribution, narrow it, then inspect one tile.",
      "Summary → All → direction → Symbol → tile → MACD Signal Insights",
      {"Start with Summary", "Start with All", "Tap a direction button", "Pick a coin with Symbol", "Read the tile's tooltip", "Open MACD Signal Insights", "Confirm the candidate"},
      {{"breadth", "Market Breadth", "How many coins lean each way on the chosen timeframe."},
       {"signals", "Signal Timeline", "When the coins' alignment changed, newest first."},
       {"macd", "MACD Profiles", "Each MACD profile's reading per coin, side by side."}});
  g["trend-tracker"] = brief("Trend Tracker tells you which coins are changing early enough to investigate now. Coins combines lifecycle, velocity and fresh independent confirmation with the existing one-hour watch status.",
      "Summary: Top Bullish / Top Bearish → Coins: Time-to-market → Lifecycle and 30-day history → Forward validation → Optional lifecycle alert → Confidence → Watch status and line → Confirm elsewhere",
      {"Start with Summary", "Confirm before acting"});
  g["source-agreement"] = brief("Source Agreement exists to show disagreement. Every other panel reports one view; this one puts four independent sources beside each other under every coin, so a contradiction cannot stay hidden.",
      "Window → four cells → badge and tally → orange-outlined cell → No data",
      {"Pick the window (1h / 6h / 24h buttons)", "Read the four cells under each coin", "Read the badge and the tally on the right", "Resolve the orange-outlined cell before acting", "Weigh No data correctly"});
  g["price-oi-analysis"] = brief("Price and open interest are read as a relationship: shortlist fresh directional readings in Summary, then open one coin and look for independent confirmation.",
      "Timeframe → Summary: Top Bullish / Top Bearish → symbol → Overview → Line chart → Historical Outcomes and OI Anomaly → My Chart",
      {"Start with Summary", "Open a symbol", "Read Overview", "Check the supporting cards", "Look back with Historical Outcomes and OI Anomaly", "Confirm the structure"});
  // The id serves for matching and is not shown, and it can differ from the title: "leaders"
  // appears as Summary, "recentBreakouts" as Breakout Lifecycle. The empty braces before the tabs
  // are the steps, so the dialog goes from the reading order straight to the tabs.
  g["scanner-intelligence"] = brief("Scanner Intelligence follows a signal from the first warning to a confirmed breakout. Use the tabs in order: where activity moves, how far it got, and what evidence produced it.",
      "Summary → Rotation Map → Opportunity Funnel → Signal Replay → Scanner Confluence → Outcomes", {},
      {{"rotation", "Rotation Map", ""}, {"funnel", "Opportunity Funnel", ""}, {"replay", "Signal Replay", ""}, {"leaders", "Summary", ""},
       {"confluence", "Scanner Confluence", ""}, {"outcomes", "Outcomes", ""}, {"recentBreakouts", "Breakout Lifecycle", ""}});
  g["scanner-signals"] = brief("Scanner Signals ranks the scanner's current readings by coin so you can find candidates, then open the detail elsewhere.",
      "Symbol → Sort signals by → Bar chart view / Table view → bullish and bearish counts → Scanner Signal Insights", {},
      {{"bar", "Bar chart view", ""}, {"table", "Table view", ""}});
  g["scanner-signal-analysis"] = brief("Scanner Signal Insights shows one coin's scanner readings on every timeframe over time, so you can see whether a state persists and where it changed.",
      "Symbol and Lookback → Tile view / Trend lanes → breakout markers → tooltip → Higher timeframes", {},
      {{"tiles", "Tile view", ""}, {"line", "Trend lanes", ""}});
  g["strategy-signals"] = brief("Strategic Opportunity Insights lists coins where scanner and higher-timeframe confirmations line up. Use the levels to prioritise research, not as instructions.",
      "Up Coming / Super / MEGA → Opportunities, Bullish, Bearish, Mixed, Confirmed setup → Minimum strength and Sort by → Confirmation pipeline → My Chart", {},
      {{"mega", "MEGA", ""}, {"superSignal", "Super", ""}, {"upcoming", "Up Coming", ""}});
  g["my-chart"] = brief("My Chart is the candle chart. Read raw price first, then add indicators one at a time with the shortcut boxes above the chart (highlighted when on).",
      "Symbol and timeframe → raw price → one indicator at a time → drawings", {"Set Symbol and timeframe"});
  // The steps have no default value, so an empty list is passed. With no tabs either, the dialog
  // comes down to the title, summary, reading order and disclaimer.
  g["macd-shadow-books"] = brief("MACD Shadow Books paper-trade each enabled MACD preset and trigger with the live entry rules, so books can be compared before the live setup changes. Results are in R, not currency.",
      "Live book → Book performance → vs control → triggers opened / Blocked by → Recent shadow trades", {});
  g["market-confirmation-insights"] = brief("Market Confirmation Insights combines independent evidence per coin and timeframe. Shortlist symbols in Summary, then open a symbol's Candidates and the evidence behind a row.",
      "Summary: Top Bullish / Top Bearish → symbol → Candidates: All / Bullish / Bearish / Mixed → Confirmed and Minimum confirmations → Sort leaderboard → Evidence details", {});
  g["market-forecast"] = brief("Market Forecast V2 estimates future prices from closed 5m price/volume candles; read each estimate with its evidence before relying on it.",
      "Symbol and horizon → Source freshness → Forecast → Shadow trade risk → Validation", {});
  g["market-forecast-summary"] = brief("Market Forecast gives every signed-in user experimental estimates for their own assigned symbols. Read each price with its future target time and evidence status; this is observation, not a trading instruction.",
      "Your symbol → target time → estimated price and range → direction probabilities → evidence and freshness", {});
  return g;
}
// clang-format on

const std::map<std::string_view, Guides>& guideTable() {
  // A local static is initialised once, at the first call, and other threads that arrive meanwhile
  // wait for it. After that the table is const, so readers need no lock.
  static const std::map<std::string_view, Guides> table = [] {
    std::map<std::string_view, Guides> t;
    // This entry must exist: widgetGuideIds reads it with at(), which throws when the key is
    // missing, and findWidgetGuide ends its search here.
    t["en"] = englishGuides();
    // The outer brackets create the language's map on first use, so a further language needs no
    // other preparation than its first guide.
    t["ms"]["daily-report"] = dailyReportMs();
    t["zh"]["daily-report"] = dailyReportZh();
    t["zh_Hant"]["daily-report"] = dailyReportZhHant();
    return t;
  }();
  return table;
}

// Null stands for an unknown language as well as for an unknown id; findWidgetGuide treats both
// alike and turns to English. The match is exact, including upper and lower case.
const WidgetGuide* entryOf(std::string_view language, std::string_view guideId) {
  const auto& table = guideTable();
  auto lang = table.find(language);
  if (lang == table.end()) return nullptr;
  auto entry = lang->second.find(guideId);
  return entry == lang->second.end() ? nullptr : &entry->second;
}

}  // namespace

std::vector<std::string_view> widgetGuideIds() {
  std::vector<std::string_view> ids;
  // The ids come in the sorted order of the map, not in the order the guides are written in:
  // "daily-report" is first and "trends-info" last.
  for (const auto& [id, guide] : guideTable().at("en")) ids.push_back(id);
  return ids;
}

const WidgetGuide* findWidgetGuide(std::string_view languageCode, std::string_view scriptCode,
                                   std::string_view guideId) {
  // The script counts for Chinese alone: "zh" with "Hant" gives "zh_Hant", "zh" with "Hans" stays
  // "zh", and "en" with "Hant" stays "en". A joined tag such as "zh-Hant" passed as the language
  // code matches no key and leads to the English guide.
  const std::string_view language =
      languageCode == "zh" && scriptCode == "Hant" ? std::string_view("zh_Hant") : languageCode;
  // The fallback goes guide by guide: "ms" has its own "daily-report", while "ms" with "my-chart"
  // gives the English guide. An id that English lacks too ends in null, which the caller has to
  // check for.
  if (const auto* guide = entryOf(language, guideId)) return guide;
  return entryOf("en", guideId);
}

const WidgetGuide* findWidgetGuide(texts::Language language, std::string_view guideId) {
  // Traditional Chinese has to be passed as code and script, since that pair is what leads to the
  // "zh_Hant" table. The other languages go by their tag with an empty script, and a tag without a
  // table ends at English.
  if (language == texts::Language::TraditionalChinese)
    return findWidgetGuide("zh", "Hant", guideId);
  return findWidgetGuide(texts::languageTag(language), "", guideId);
}

GuideDialogView guideDialogView(const std::string& cardTitle, const WidgetGuide& guide,
                                const std::optional<std::string>& currentTab,
                                texts::Language language) {
  // Headings, leads and the disclaimer take their language from here and not from the guide. When
  // the guide is the English fallback, a dialog can thus have headings in the member's language
  // around English text.
  auto tr = [language](const texts::TextRow& row) { return std::string(row.form(language)); };
  GuideDialogView view;
  // The card's title is put in at a placeholder instead of being appended, so each language can
  // place it where its word order needs it.
  const texts::TextParam title[] = {{"title", cardTitle}};
  view.title =
      texts::fillPlaceholders(cards::card_frame_texts::kHowToReadTitle.form(language), title);
  // Stays null when no current tab is given or when the guide has no tab with that id; the box at
  // the top is then left out. The loop does not stop at a match, so of two tabs with the same id
  // the later one would be shown.
  const GuideTab* shown = nullptr;
  if (currentTab)
    for (const auto& tab : guide.tabs)
      if (tab.id == *currentTab) shown = &tab;
  // The texts are copied into strings here and below, so the view does not depend on the guide
  // once it is returned.
  if (shown)
    view.currentTab = {{tr(cards::card_frame_texts::kThisTab) + std::string(shown->title),
                        std::string(shown->text)}};
  view.summary = guide.summary;
  view.flow = guide.flow;
  if (!guide.steps.empty()) view.stepsHeading = tr(cards::card_frame_texts::kStepByStep);
  // The numbers start at 1: the first step of the English daily report becomes "1. Pick the date
  // (calendar button): ".
  for (std::size_t i = 0; i < guide.steps.size(); ++i)
    view.steps.emplace_back(fmt::format("{}. {}: ", i + 1, guide.steps[i].title),
                            std::string(guide.steps[i].text));
  // The tab already shown at the top is skipped. For "market-pulse" with "macd", the box has MACD
  // Profiles and this list has Market Breadth and Signal Timeline under the "other tabs" heading.
  // With an id the guide does not know, all three are listed under the plain "tabs" heading.
  for (const auto& tab : guide.tabs)
    if (!currentTab || tab.id != *currentTab)
      view.tabs.emplace_back(std::string(tab.title) + ": ", std::string(tab.text));
  // Tested on the finished list and not on the guide: if the guide's sole tab is the one on
  // screen, the list is empty and must not get a heading.
  if (!view.tabs.empty())
    view.tabsHeading =
        tr(shown ? cards::card_frame_texts::kOtherTabs : cards::card_frame_texts::kTabs);
  if (!guide.fields.empty()) view.fieldsHeading = tr(cards::card_frame_texts::kFieldsMean);
  // The name stays without a colon, unlike the leads of steps and tabs, because the dialog gives
  // it a line of its own.
  for (const auto& field : guide.fields)
    view.fields.push_back(
        {std::string(field.name), std::string(field.meaning),
         tr(cards::card_frame_texts::kHowToUse) + ": " + std::string(field.howToUse)});
  // Each note depends on its own text: the daily report yields two, crypto first, and the brief
  // guides yield none.
  if (!guide.cryptoNote.empty())
    view.notes.emplace_back(tr(cards::card_frame_texts::kCrypto) + ": ",
                            std::string(guide.cryptoNote));
  if (!guide.stocksNote.empty())
    view.notes.emplace_back(tr(cards::card_frame_texts::kStocks) + ": ",
                            std::string(guide.stocksNote));
  // These two are filled in for every guide, however little else it has.
  view.disclaimer = tr(cards::card_frame_texts::kDisclaimer);
  view.close = tr(cards::card_frame_texts::kClose);
  return view;
}

}  // namespace cards

/*
 * Holds the card's wording as compile-time constants, so drawing code can refer to a text by name
 * and leave the choice of language to the text helpers. A row is positional: a text id first, then
 * English, Malay, Simplified Chinese and Traditional Chinese. Swapping two columns still compiles
 * and shows the wrong language, so keep the order when adding a row. Several rows state the same
 * rule, such as the 5-point limit or the 80% range, and have to be changed together.
 */
#pragma once
// The Market Forecast card's own words in the four languages: titles, views, filters and their
// options, notes, the reading guide and the paging bar.

#include "analytics/forecast/forecast_panel_texts.h"
#include "common/texts/text_row.h"

namespace forecast::ui::card_texts {

using ::texts::sharedChinese;
using ::texts::TextRow;
// The direction words and "Unavailable" are the panels' own too.
using forecast::texts::kBearish;
using forecast::texts::kBullish;
using forecast::texts::kNeutral;
using forecast::texts::kUnavailable;

// clang-format off
inline constexpr TextRow kTitle{"forecast_card_title", "Market Forecast", "Ramalan Pasaran", "市场预测", "市場預測"};
// Ids carry the prefix of their group: forecast_view_ for the views, forecast_filter_,
// forecast_option_ and forecast_guide_ for the rows further down. Following the prefix keeps a new
// id from clashing with another group.
inline constexpr TextRow kViewForecast{"forecast_view_forecast", "Forecast", "Ramalan", "预测", "預測"};
inline constexpr TextRow kViewTradeRisk{"forecast_view_trade_risk", "Trade risk", "Risiko dagangan", "交易风险", "交易風險"};
inline constexpr TextRow kViewValidation{"forecast_view_validation", "Validation", "Pengesahan", "验证", "驗證"};
// Heads the five kGuide paragraphs at the end, together with the subtitle below.
inline constexpr TextRow kGuideTitle{"forecast_guide_title", "How to read", "Cara membaca", "如何解读", "如何解讀"};
inline constexpr TextRow kGuideSubtitle{"forecast_guide_subtitle", "What the probabilities, price and grades mean", "Maksud kebarangkalian, harga dan gred", "概率、价格和评级的含义", "機率、價格和評級的含義"};
inline constexpr TextRow kRefresh{"forecast_refresh", "Refresh", "Muat semula", "刷新", "重新整理"};
// Both Chinese columns hold the same characters here. They are still filled in separately, because
// each language has its own position in the row.
inline constexpr TextRow kAll{"forecast_all", "All", "Semua", "全部", "全部"};

// Two promises have to survive rewording in every language: nothing trades or protects a position
// automatically, and the probabilities are no guarantee. The note leaves the horizons to the
// backend configuration and names none, while the first guide paragraph does name 30m, 1h and 4h.
inline constexpr TextRow kInfoNote{"forecast_info_note", "Experimental · Closed-candle forecasts. Available horizons follow the backend configuration. No automatic trading or protection. Probabilities and nominal intervals are not guarantees.", "Eksperimen · Ramalan lilin tertutup. Tempoh yang tersedia mengikut konfigurasi pelayan. Tiada dagangan atau perlindungan automatik. Kebarangkalian dan julat nominal bukan jaminan.", "实验性 · 基于已收盘K线的预测。可用周期取决于后端配置。不会自动交易或提供保护。概率和名义区间并非保证。", "實驗性 · 基於已收盤K線的預測。可用週期取決於後端設定。不會自動交易或提供保護。機率和名義區間並非保證。"};
// States how an ambiguous candle is counted. With a long trade's stop at 95 and target at 105, a
// candle that runs from 94 to 106 touches both, and by this text it counts as a stop.
inline constexpr TextRow kTradeRiskNote{"forecast_trade_risk_note", "Historical analogue rates are uncalibrated, not probabilities of your trade losing. Stops and targets are frozen; same-candle double touches count as stop first.", "Kadar analog sejarah belum ditentukur, bukan kebarangkalian dagangan anda rugi. Henti dan sasaran dibekukan; sentuhan berganda dalam lilin yang sama dikira sebagai henti dahulu.", "历史类比比率未经校准，并非您的交易亏损的概率。止损和目标已冻结；同一K线内的双重触及按先触及止损计算。", "歷史類比比率未經校準，並非您的交易虧損的機率。停損和目標已凍結；同一K線內的雙重觸及按先觸及停損計算。"};
// Says two things at once, that the refresh failed and that the forecasts are hidden. It fits only
// where the old forecasts are really taken off the card.
inline constexpr TextRow kRefreshFailed{"forecast_refresh_failed", "Unable to refresh. Forecasts have been hidden.", "Tidak dapat memuat semula. Ramalan telah disembunyikan.", "无法刷新。预测已隐藏。", "無法重新整理。預測已隱藏。"};
// Meant for filters that leave an empty list, which is a different case from the failed refresh
// above.
inline constexpr TextRow kNoMatch{"forecast_no_match", "No records match these filters.", "Tiada rekod sepadan dengan penapis ini.", "没有符合这些筛选条件的记录。", "沒有符合這些篩選條件的記錄。"};

// Filters.
inline constexpr TextRow kFilterSymbol{"forecast_filter_symbol", "Coin Symbol (e.g. BTC)", "Simbol Syiling (cth. BTC)", "币种代码（如 BTC）", "幣種代碼（如 BTC）"};
inline constexpr TextRow kFilterHorizon{"forecast_filter_horizon", "Forecast horizon", "Tempoh ramalan", "预测周期", "預測週期"};
// The bracket keeps a grade of the model from being read as advice on a trade. The validation
// filter below carries the same bracket, so keep the two alike.
inline constexpr TextRow kFilterQuality{"forecast_filter_quality", "Model research quality (not trading approval)", "Kualiti penyelidikan model (bukan kelulusan dagangan)", "模型研究质量（并非交易批准）", "模型研究品質（並非交易核准）"};
inline constexpr TextRow kFilterBook{"forecast_filter_book", "Book", "Buku", "账本", "帳本"};
// The label spells out the rule for Mixed. With Bullish 40, Neutral 23 and Bearish 37, Bullish is
// highest, but it is only 3 points from Bearish, so the label calls it Mixed. The second guide
// paragraph repeats the 5 points, so a new limit means editing both rows in four languages.
inline constexpr TextRow kFilterDirection{"forecast_filter_direction", "Leading forecast direction (highest probability; Bullish and Bearish within 5 points are Mixed)", "Arah ramalan utama (kebarangkalian tertinggi; Menaik dan Menurun dalam 5 mata ialah Bercampur)", "主导预测方向（概率最高；看涨与看跌相差 5 个百分点以内为混合）", "主導預測方向（機率最高；看漲與看跌相差 5 個百分點以內為混合）"};
// "Leading" has the meaning given in the direction filter, the highest probability. A leading 55
// reaches the 50% option but not the 60% one.
inline constexpr TextRow kFilterProbability{"forecast_filter_probability", "Minimum leading forecast probability", "Kebarangkalian ramalan utama minimum", "主导预测最低概率", "主導預測最低機率"};
inline constexpr TextRow kFilterTradeDirection{"forecast_filter_trade_direction", "Trade direction", "Arah dagangan", "交易方向", "交易方向"};
// Not the forecast horizon: this is the candle period a trade was entered on. The Chinese texts
// use the same word for period in both filters, so the words before it have to carry the
// difference.
inline constexpr TextRow kFilterTimeframe{"forecast_filter_timeframe", "Trade entry timeframe", "Jangka masa kemasukan dagangan", "交易入场周期", "交易進場週期"};
inline constexpr TextRow kFilterRates{"forecast_filter_rates", "Historical analogue rates", "Kadar analog sejarah", "历史类比比率", "歷史類比比率"};
inline constexpr TextRow kFilterReadiness{"forecast_filter_readiness", "Forecast data readiness", "Kesediaan data ramalan", "预测数据就绪状态", "預測資料就緒狀態"};
inline constexpr TextRow kFilterValidation{"forecast_filter_validation", "Validation metric filter (not trading approval)", "Penapis metrik pengesahan (bukan kelulusan dagangan)", "验证指标筛选（并非交易批准）", "驗證指標篩選（並非交易核准）"};

// Options.
inline constexpr TextRow kMixed{"forecast_option_mixed", "Mixed", "Bercampur", "混合", "混合"};
// Digits and signs read the same in every language, so the columns are equal. The threshold stands
// in the id as well as in the text; another threshold needs a row of its own rather than an edited
// number.
inline constexpr TextRow kAtLeast50{"forecast_option_50", "≥ 50%", "≥ 50%", "≥ 50%", "≥ 50%"};
inline constexpr TextRow kAtLeast60{"forecast_option_60", "≥ 60%", "≥ 60%", "≥ 60%", "≥ 60%"};
inline constexpr TextRow kAtLeast70{"forecast_option_70", "≥ 70%", "≥ 70%", "≥ 70%", "≥ 70%"};
// The side of a trade, kept apart from Bullish and Bearish, which describe a forecast. The Malay
// words are the everyday ones for buy and sell.
inline constexpr TextRow kLong{"forecast_option_long", "Long", "Beli", "做多", "做多"};
inline constexpr TextRow kShort{"forecast_option_short", "Short", "Jual", "做空", "做空"};
// "Uncalibrated" repeats the warning of the trade risk note, so that the option alone does not
// make the rates look like probabilities.
inline constexpr TextRow kRatesAvailable{"forecast_option_rates_available", "Rates available (uncalibrated)", "Kadar tersedia (belum ditentukur)", "有比率（未校准）", "有比率（未校準）"};
inline constexpr TextRow kShadowOnly{"forecast_option_shadow_only", "Shadow only", "Bayangan sahaja", "仅影子模式", "僅影子模式"};
// A lower Brier score is better, so "below baseline" selects the favourable side.
inline constexpr TextRow kBrierBelow{"forecast_option_brier", "Brier below baseline", "Brier di bawah garis dasar", "Brier 低于基线", "Brier 低於基線"};
// Mean absolute error, also better when lower. The baseline assumes an unchanged price: a model
// error of 0.8 against a no-change error of 1.0 is below it.
inline constexpr TextRow kMaeBelow{"forecast_option_mae", "MAE below no-change baseline", "MAE di bawah garis dasar tanpa perubahan", "MAE 低于无变化基线", "MAE 低於無變化基線"};
// Together with the next option this splits the scale without gap or overlap: exactly 80% belongs
// here, 79.9% to the other. The 80 is also the nominal share of the price range explained in the
// third guide paragraph.
inline constexpr TextRow kCoverageHigh{"forecast_option_coverage_high", "Coverage ≥ 80%", "Liputan ≥ 80%", "覆盖率 ≥ 80%", "覆蓋率 ≥ 80%"};
inline constexpr TextRow kCoverageLow{"forecast_option_coverage_low", "Coverage < 80%", "Liputan < 80%", "覆盖率 < 80%", "覆蓋率 < 80%"};

// Paging.
inline constexpr TextRow kRowsPerPage{"forecast_rows_per_page", "Rows per page:", "Baris setiap halaman:", "每页行数：", "每頁列數："};
// The names in braces are placeholders and must stay untranslated and spelled alike in each
// column, though a language may place them differently. With 10 rows per page and 25 records, the
// second page reads "11–20 of 25" and the last "21–25 of 25".
inline constexpr TextRow kPageRange{"forecast_page_range", "{first}–{last} of {total}", "{first}–{last} daripada {total}", "第 {first}–{last} 条，共 {total} 条", "第 {first}–{last} 筆，共 {total} 筆"};
inline constexpr TextRow kPreviousPage{"forecast_previous_page", "Previous page", "Halaman sebelumnya", "上一页", "上一頁"};
inline constexpr TextRow kNextPage{"forecast_next_page", "Next page", "Halaman seterusnya", "下一页", "下一頁"};

// The reading guide.
inline constexpr TextRow kGuide1{"forecast_guide_1", "Bullish · Neutral · Bearish: the chance that the price at the target time (30m, 1h or 4h after the candle close) is above, inside or below a small no-move band—at least ±0.15%, wider for volatile coins, longer horizons and livelier markets. Neutral is usually the largest because small moves are the most common. Because the band grows with volatility, a high chance of a move does not mean a big move.", "Menaik · Neutral · Menurun: peluang harga pada masa sasaran (30m, 1j atau 4j selepas lilin ditutup) berada di atas, di dalam atau di bawah jalur tanpa gerakan yang kecil—sekurang-kurangnya ±0.15%, lebih lebar bagi syiling yang meruap, tempoh yang lebih panjang dan pasaran yang lebih aktif. Neutral biasanya paling besar kerana gerakan kecil paling kerap berlaku. Oleh kerana jalur melebar mengikut kemeruapan, peluang gerakan yang tinggi tidak bermakna gerakan yang besar.", "看涨 · 中性 · 看跌：目标时间（K线收盘后 30 分钟、1 小时或 4 小时）价格高于、处于或低于一个小的无变动区间的概率——该区间至少为 ±0.15%，波动大的币种、较长周期和更活跃的市场会更宽。中性通常最大，因为小幅波动最常见。由于区间随波动率扩大，出现变动的概率高并不代表变动幅度大。", "看漲 · 中性 · 看跌：目標時間（K線收盤後 30 分鐘、1 小時或 4 小時）價格高於、處於或低於一個小的無變動區間的機率——該區間至少為 ±0.15%，波動大的幣種、較長週期和更活躍的市場會更寬。中性通常最大，因為小幅波動最常見。由於區間隨波動率擴大，出現變動的機率高並不代表變動幅度大。"};
// English and Malay quotes are escaped because they would end the string, while the Chinese
// columns use their own quotation marks. The remark that the larger side was right about half the
// time reports past results, so it needs checking whenever those results change.
inline constexpr TextRow kGuide2{"forecast_guide_2", "Direction: compare Bullish with Bearish. When they are within 5 points the page shows \"No clear side\". A larger difference is not a signal either: in the published forecasts checked so far, the larger side was right only about half the time when the price moved.", "Arah: bandingkan Menaik dengan Menurun. Apabila bezanya dalam 5 mata, halaman menunjukkan \"Tiada pihak yang jelas\". Perbezaan yang lebih besar juga bukan isyarat: dalam ramalan yang diterbitkan dan disemak setakat ini, pihak yang lebih besar hanya betul kira-kira separuh masa apabila harga bergerak.", "方向：比较看涨与看跌。两者相差在 5 个百分点以内时，页面显示“无明确方向”。差距更大也不是信号：在目前已核查的已发布预测中，价格变动时较大的一方只有约一半的时间是正确的。", "方向：比較看漲與看跌。兩者相差在 5 個百分點以內時，頁面顯示「無明確方向」。差距更大也不是訊號：在目前已核查的已發布預測中，價格變動時較大的一方只有約一半的時間是正確的。"};
// Of 50 forecasts, about 40 should end inside such a range. The estimated price is described as
// the middle of the range, so the text warns against using it as a target.
inline constexpr TextRow kGuide3{"forecast_guide_3", "80% range and estimated price: the price should end inside the range about 8 times in 10, so the range is the part to rely on; its width shows the expected volatility. Very volatile days can fall outside it more often. The estimated price is the middle of the range, usually close to the current price—not a target or take-profit level.", "Julat 80% dan harga anggaran: harga sepatutnya berakhir di dalam julat kira-kira 8 kali daripada 10, jadi julat ialah bahagian yang boleh dipercayai; lebarnya menunjukkan kemeruapan yang dijangka. Hari yang sangat meruap boleh lebih kerap jatuh di luarnya. Harga anggaran ialah bahagian tengah julat, biasanya hampir dengan harga semasa—bukan sasaran atau tahap ambil untung.", "80% 区间与估计价格：价格大约每 10 次中有 8 次会收在区间内，因此区间才是可以依赖的部分；其宽度反映预期波动率。波动剧烈的日子更常落在区间之外。估计价格是区间的中点，通常接近当前价格——并非目标价或止盈位。", "80% 區間與估計價格：價格大約每 10 次中有 8 次會收在區間內，因此區間才是可以依賴的部分；其寬度反映預期波動率。波動劇烈的日子更常落在區間之外。估計價格是區間的中點，通常接近目前價格——並非目標價或停利位。"};
// The grade is quoted by name, so its wording has to follow the label of that grade in each
// language. Like the second paragraph, it ends with a finding about published forecasts that can
// go out of date.
inline constexpr TextRow kGuide4{"forecast_guide_4", "\"Promising research evidence\" grades the model, not the market: it beat the frequency benchmark on unseen past data. It is not a bullish signal and does not mean the next move will be right. Reliability status shows how the published forecasts have done since. Published Promising forecasts have so far done no better than the others.", "\"Bukti penyelidikan yang menjanjikan\" menilai model, bukan pasaran: ia mengatasi penanda aras kekerapan pada data lampau yang belum dilihat. Ia bukan isyarat menaik dan tidak bermakna gerakan seterusnya akan betul. Status kebolehpercayaan menunjukkan prestasi ramalan yang diterbitkan sejak itu. Ramalan Menjanjikan yang diterbitkan setakat ini tidak lebih baik daripada yang lain.", "“有前景的研究证据”评价的是模型，而非市场：它在未见过的历史数据上优于频率基准。这不是看涨信号，也不代表下一次变动会判断正确。可靠性状态显示已发布预测此后的表现。迄今为止，已发布的“有前景”预测并不比其他预测表现更好。", "「有前景的研究證據」評價的是模型，而非市場：它在未見過的歷史資料上優於頻率基準。這不是看漲訊號，也不代表下一次變動會判斷正確。可靠性狀態顯示已發布預測此後的表現。迄今為止，已發布的「有前景」預測並不比其他預測表現更好。"};
inline constexpr TextRow kGuide5{"forecast_guide_5", "Use it as context next to your trade signals—mainly the range, for expected volatility—never as a buy or sell instruction on its own.", "Gunakannya sebagai konteks di samping isyarat dagangan anda—terutamanya julat, untuk kemeruapan yang dijangka—jangan sekali-kali sebagai arahan beli atau jual dengan sendirinya.", "请将其作为交易信号旁的参考背景——主要看区间以了解预期波动——切勿单独作为买入或卖出的指令。", "請將其作為交易訊號旁的參考背景——主要看區間以了解預期波動——切勿單獨作為買入或賣出的指令。"};
// clang-format on

}  // namespace forecast::ui::card_texts

/*
 * Defines constant rows of display text, each with a key followed by the same wording in English,
 * Malay, Simplified Chinese and Traditional Chinese. The columns are filled by position, so two
 * swapped translations still compile and show up only as the wrong language on screen. Nothing
 * here holds changing state: the rows are inline constexpr objects, shared by the translation
 * units that include the header and alive for the whole run. Rows are grouped by panel, and key
 * prefixes such as forecast_risk_ or forecast_reason_ follow that grouping. Limits quoted inside
 * the sentences are plain text, so a changed limit has to be edited by hand in all four languages.
 */
#pragma once
// The words of the administrators' evidence panels of the forecast block in the four languages:
// trade-risk analogue rates, the shadow baseline, reliability, the closed higher-timeframe
// context and the historical research. Templates hold {name} where their value goes.

#include "common/texts/text_row.h"

namespace forecast::admin_texts {

using ::texts::TextRow;

// clang-format off
// Trade risk.
inline constexpr TextRow kNoOpenTrades{"forecast_risk_no_trades", "No open MACD shadow trades for this selection.", "Tiada dagangan bayangan MACD terbuka untuk pilihan ini.", "此选择没有未平仓的MACD影子交易。", "此選擇沒有未平倉的MACD影子交易。"};
// {days} appears once in each language and must keep that exact spelling; a translation that loses
// it drops the window length for that language alone. With 30 filled in, the English reads "over
// 30 days". The sentence on filters matters because a filtered trade list can stand beside figures
// that still cover the whole symbol and book, so the two need not agree.
inline constexpr TextRow kRollingNote{"forecast_risk_rolling_note", "Rolling V2 diagnostics describe this symbol and book over {days} days, not the individual trade or selected direction/timeframe. Trade filters do not recalculate this historical evidence. These are not realized P&L or live-trading protection.", "Diagnostik V2 bergulir menerangkan simbol dan buku ini sepanjang {days} hari, bukan dagangan individu atau arah/jangka masa yang dipilih. Penapis dagangan tidak mengira semula bukti sejarah ini. Ini bukan untung/rugi sebenar atau perlindungan dagangan langsung.", "滚动V2诊断描述的是该品种和账本在{days}天内的情况，而不是单笔交易或所选方向/周期。交易筛选不会重新计算这些历史证据。这些不是已实现盈亏，也不是实盘交易保护。", "滾動V2診斷描述的是該品種和帳本在{days}天內的情況，而不是單筆交易或所選方向/週期。交易篩選不會重新計算這些歷史證據。這些不是已實現盈虧，也不是實盤交易保護。"};
// A trade paired with three forecasts counts as three scenarios, so the sample count can exceed
// the number of trades. The baseline is mentioned because where neither level is usually reached,
// predicting "neither" every time already earns a low Brier score.
inline constexpr TextRow kSamplesNote{"forecast_risk_samples_note", "Rolling samples count trade–forecast scenarios, not distinct independent trades. The always-neither baseline predicts that neither frozen level is reached. A low Brier alone does not establish trading value.", "Sampel bergulir mengira senario dagangan–ramalan, bukan dagangan bebas yang berbeza. Garis dasar sentiasa-tiada meramalkan bahawa tiada paras beku dicapai. Brier yang rendah sahaja tidak membuktikan nilai dagangan.", "滚动样本统计的是交易–预测情景，而不是相互独立的不同交易。“始终都未触及”基准预测两个冻结价位都不会触及。仅凭较低的Brier不能证明交易价值。", "滾動樣本統計的是交易–預測情境，而不是相互獨立的不同交易。「始終都未觸及」基準預測兩個凍結價位都不會觸及。僅憑較低的Brier不能證明交易價值。"};
// The bracket fixes which price is meant: the close of the source candle, not a live quote.
inline constexpr TextRow kRowReferencePrice{"forecast_risk_reference_price", "Reference price (source close)", "Harga rujukan (tutup sumber)", "参考价格（源K线收盘）", "參考價格（來源K線收盤）"};
// "Frozen" sets this level apart from a stop that trails the price, so it need not match the stop
// a trade carries later.
inline constexpr TextRow kRowActiveStop{"forecast_risk_active_stop", "Frozen active stop price", "Harga henti aktif beku", "冻结的有效止损价", "凍結的有效停損價"};
inline constexpr TextRow kRowTarget{"forecast_risk_target", "Frozen target price (TP1)", "Harga sasaran beku (TP1)", "冻结的目标价（TP1）", "凍結的目標價（TP1）"};
// The unit sits in the label. With a reference of 100 and a stop of 98, the distance is 2%.
inline constexpr TextRow kRowStopDistance{"forecast_risk_stop_distance", "Distance to stop (%)", "Jarak ke henti (%)", "距止损（%）", "距停損（%）"};
inline constexpr TextRow kRowTargetDistance{"forecast_risk_target_distance", "Distance to target (%)", "Jarak ke sasaran (%)", "距目标（%）", "距目標（%）"};
inline constexpr TextRow kRowAnalogueRates{"forecast_risk_analogue_rates", "Historical analogue rates", "Kadar analog sejarah", "历史类似样本比率", "歷史類似樣本比率"};
// Stop-first, target-first and neither split the same analogues by what happened first, since one
// price path may touch both levels. Of 50 analogues, 20 stop-first, 15 target-first and 15 neither
// read as 40%, 30% and 30%.
inline constexpr TextRow kRowStopFirst{"forecast_risk_stop_first", "Historical stop-first rate", "Kadar henti-dahulu sejarah", "历史先触及止损比率", "歷史先觸及停損比率"};
inline constexpr TextRow kRowTargetFirst{"forecast_risk_target_first", "Historical target-first rate", "Kadar sasaran-dahulu sejarah", "历史先触及目标比率", "歷史先觸及目標比率"};
inline constexpr TextRow kRowNeither{"forecast_risk_neither", "Neither reached", "Tiada yang dicapai", "均未触及", "均未觸及"};
inline constexpr TextRow kRowSamples{"forecast_risk_samples", "Samples", "Sampel", "样本数", "樣本數"};
// A different state from kUnavailable: here a filter left the trade out, there the data is not to
// be had. Using one for the other would make a filter choice look like absent evidence.
inline constexpr TextRow kExcludedByFilters{"forecast_risk_excluded", "Excluded by filters", "Dikecualikan oleh penapis", "已被筛选排除", "已被篩選排除"};
inline constexpr TextRow kUnavailable{"forecast_risk_unavailable", "Unavailable", "Tidak tersedia", "不可用", "不可用"};
// Takes the same {days} placeholder as kRollingNote. Both need the same number, or the heading and
// its note would describe different windows.
inline constexpr TextRow kRollingHeading{"forecast_risk_rolling_heading", "Rolling V2 · book level ({days} days)", "V2 bergulir · peringkat buku ({days} hari)", "滚动V2 · 账本级（{days}天）", "滾動V2 · 帳本級（{days}天）"};
// The score's name is the same in every language. Lower is better, and 0 is a perfect forecast.
inline constexpr TextRow kRowBrier{"forecast_risk_brier", "Brier", "Brier", "Brier", "Brier"};
// Gives the forecast's own Brier its yardstick: 0.45 against a baseline of 0.50 is an improvement,
// while 0.52 against 0.50 is worse than always predicting "neither".
inline constexpr TextRow kRowNeitherBrier{"forecast_risk_neither_brier", "Brier · always-neither baseline", "Brier · garis dasar sentiasa-tiada", "Brier · 始终都未触及基准", "Brier · 始終都未觸及基準"};
// The order stop, target, neither is the same in all four languages, and the value has to follow
// it: "12 / 7 / 31" means 12 stops, 7 targets and 31 with neither level reached.
inline constexpr TextRow kRowCounts{"forecast_risk_counts", "Observed stop / target / neither counts", "Kiraan henti / sasaran / tiada yang diperhatikan", "观察到的止损 / 目标 / 均未触及次数", "觀察到的停損 / 目標 / 均未觸及次數"};
// Carries the same wording as kRowReadiness under its own key. The two are separate rows, so an
// edit to one leaves the other as it was.
inline constexpr TextRow kReadinessTitle{"forecast_risk_readiness", "Forecast data readiness", "Kesediaan data ramalan", "预测数据就绪状态", "預測資料就緒狀態"};

// Shadow baseline.
inline constexpr TextRow kLiveUnverified{"forecast_baseline_live_unverified", "The configured live book could not be verified. Existing paper-book results remain available; no trading settings are changed.", "Buku langsung yang dikonfigurasi tidak dapat disahkan. Keputusan buku simulasi sedia ada kekal tersedia; tiada tetapan dagangan diubah.", "无法验证已配置的实盘账本。现有模拟账本结果仍然可用；不会更改任何交易设置。", "無法驗證已設定的實盤帳本。現有模擬帳本結果仍然可用；不會變更任何交易設定。"};
inline constexpr TextRow kLiveBooks{"forecast_baseline_live_books", "Live books", "Buku langsung", "实盘账本", "實盤帳本"};
// This row and kDefault name the two sources of the live book that kBaselineNote describes: the
// administrator's choice comes first, and the environment default applies when there is none.
inline constexpr TextRow kSetByAdministrator{"forecast_baseline_set_by_admin", "Set by Administrator", "Ditetapkan oleh Pentadbir", "由管理员设置", "由管理員設定"};
inline constexpr TextRow kDefault{"forecast_baseline_default", "Default", "Lalai", "默认", "預設"};
// Sets out how the group figures may be read. A forecast is linked only when it was verified as
// available before entry, which keeps hindsight out of the comparison. R covers the whole trade,
// so a 4-hour forecast may be linked to a trade that closes two days later, and the result does
// not measure that forecast's accuracy. A change to the linking rule or to how the live book is
// chosen has to be carried into this text in all four languages.
inline constexpr TextRow kBaselineNote{"forecast_baseline_note", "Observation follows the Administrator-selected live book, otherwise the environment default. System Baseline stays as a reference; each book's history and existing entry associations remain separate after a switch. Only original forecasts verified available before entry are linked. These are whole-trade paper returns, not forecast-horizon accuracy; fees and fills are not reconstructed. Keep/skip subsets are observational, not proof that an executed filter improves returns. Trade filters do not recalculate book-level evidence. Trading rules are unchanged.", "Pemerhatian mengikut buku langsung yang dipilih Pentadbir, jika tidak lalai persekitaran. Garis Dasar Sistem kekal sebagai rujukan; sejarah setiap buku dan kaitan kemasukan sedia ada kekal berasingan selepas pertukaran. Hanya ramalan asal yang disahkan tersedia sebelum kemasukan dipautkan. Ini ialah pulangan simulasi keseluruhan dagangan, bukan ketepatan tempoh ramalan; yuran dan pelaksanaan tidak dibina semula. Subset simpan/langkau adalah pemerhatian, bukan bukti bahawa penapis yang dilaksanakan meningkatkan pulangan. Penapis dagangan tidak mengira semula bukti peringkat buku. Peraturan dagangan tidak berubah.", "观察跟随管理员选择的实盘账本，否则使用环境默认值。系统基准仍作为参考；切换后，每个账本的历史和现有入场关联保持独立。仅关联入场前已验证可用的原始预测。这些是整笔交易的模拟收益，而不是预测周期的准确度；未重建手续费和成交。保留/跳过子集仅为观察结果，不能证明执行筛选会提高收益。交易筛选不会重新计算账本级证据。交易规则不变。", "觀察跟隨管理員選擇的實盤帳本，否則使用環境預設值。系統基準仍作為參考；切換後，每個帳本的歷史和現有進場關聯保持獨立。僅關聯進場前已驗證可用的原始預測。這些是整筆交易的模擬收益，而不是預測週期的準確度；未重建手續費和成交。保留/跳過子集僅為觀察結果，不能證明執行篩選會提高收益。交易篩選不會重新計算帳本級證據。交易規則不變。"};
inline constexpr TextRow kReferenceRole{"forecast_baseline_reference_role", "System Baseline reference", "Rujukan Garis Dasar Sistem", "系统基准参考", "系統基準參考"};
// As kBaselineNote says, switching the live book does not merge histories. A book that was
// observed earlier keeps its own trades and forecast links, and this role tells it apart from the
// current one.
inline constexpr TextRow kPreviousRole{"forecast_baseline_previous_role", "Previously observed book", "Buku yang pernah diperhatikan", "以前观察的账本", "以前觀察的帳本"};
inline constexpr TextRow kBaselineTitle{"forecast_baseline_title", "Paper books · prospective forecast linkage", "Buku simulasi · pautan ramalan prospektif", "模拟账本 · 前向预测关联", "模擬帳本 · 前向預測關聯"};
// Worded exactly like kGroupMatched in all four languages, but under its own key. Edit both
// together, or the section and the group would seem to describe different trades.
inline constexpr TextRow kBaselineSection{"forecast_baseline_section", "Book trades with verified pre-entry forecasts", "Dagangan buku dengan ramalan sah sebelum kemasukan", "具备入场前已验证预测的账本交易", "具備進場前已驗證預測的帳本交易"};
// The widest group, which also takes in trades that have no verified pre-entry forecast. Its
// figures can therefore differ from the matched group's even when forecasts have no effect.
inline constexpr TextRow kGroupAll{"forecast_baseline_group_all", "All book paper trades", "Semua dagangan simulasi buku", "账本全部模拟交易", "帳本全部模擬交易"};
inline constexpr TextRow kGroupMatched{"forecast_baseline_group_matched", "Book trades with verified pre-entry forecasts", "Dagangan buku dengan ramalan sah sebelum kemasukan", "具备入场前已验证预测的账本交易", "具備進場前已驗證預測的帳本交易"};
// Alignment compares the forecast's direction with the trade's: a long trade with an upward
// forecast is aligned, and the same trade with a downward forecast is opposed.
inline constexpr TextRow kGroupAligned{"forecast_baseline_group_aligned", "Forecast-aligned", "Selaras ramalan", "与预测一致", "與預測一致"};
inline constexpr TextRow kGroupOpposed{"forecast_baseline_group_opposed", "Forecast-opposed", "Bertentangan ramalan", "与预测相反", "與預測相反"};
// A neutral forecast exists but favours neither side, so it belongs to neither the aligned nor the
// opposed group. It also differs from kNoPreEntry, where there is no verified forecast to compare.
inline constexpr TextRow kGroupNeutral{"forecast_baseline_group_neutral", "Neutral forecast", "Ramalan neutral", "中性预测", "中性預測"};
// Narrower than kGroupAligned: the direction has to agree and the policy conditions have to be met
// as well.
inline constexpr TextRow kGroupQualified{"forecast_baseline_group_qualified", "Policy-qualified alignment", "Penjajaran layak dasar", "符合策略条件的一致", "符合策略條件的一致"};
inline constexpr TextRow kClosedTrades{"forecast_baseline_closed", "Closed paper trades", "Dagangan simulasi ditutup", "已平仓模拟交易", "已平倉模擬交易"};
// R measures a result in units of the initial risk: entry 100, stop 98 and exit 103 give 3 / 2 =
// +1.5R. "Stored" says that recorded values are averaged; as kBaselineNote adds, fees and fills
// are not reconstructed.
inline constexpr TextRow kMeanR{"forecast_baseline_mean_r", "Mean stored paper R", "Purata R simulasi tersimpan", "已存模拟平均R", "已存模擬平均R"};
// Needs the mean R beside it. With 60% wins of +0.5R and 40% losses of -1R the win rate looks
// good, yet the mean is 0.30 - 0.40 = -0.10R.
inline constexpr TextRow kWinRate{"forecast_baseline_win_rate", "Paper win rate", "Kadar menang simulasi", "模拟胜率", "模擬勝率"};
inline constexpr TextRow kNoPreEntry{"forecast_baseline_no_pre_entry", "No verified pre-entry forecast", "Tiada ramalan sah sebelum kemasukan", "无入场前已验证预测", "無進場前已驗證預測"};
// The interval is for a difference in R, so zero is the mark to look for: 0.03 to 0.20 lies wholly
// above it, while -0.05 to 0.20 includes it and shows no clear gain. The comparison is with the
// matched group, because trades without a linked forecast cannot be kept or skipped by alignment.
inline constexpr TextRow kAlignedInterval{"forecast_baseline_aligned_interval", "Aligned keep/skip vs matched baseline · 95% R interval", "Simpan/langkau selaras lwn garis dasar sepadan · selang R 95%", "一致保留/跳过 对比 匹配基准 · 95% R区间", "一致保留/跳過 對比 匹配基準 · 95% R區間"};
// The time of the calculation, not of the newest trade, so trades closed after it are not
// reflected in the figures.
inline constexpr TextRow kEvidenceCalculated{"forecast_baseline_calculated", "Evidence last calculated", "Bukti terakhir dikira", "证据最后计算时间", "證據最後計算時間"};

// Reliability.
inline constexpr TextRow kReliabilityTitle{"forecast_reliability_title", "Forecast reliability — published outcomes", "Kebolehpercayaan ramalan — hasil diterbitkan", "预测可靠性 — 已发布预测的结果", "預測可靠性 — 已發布預測的結果"};
inline constexpr TextRow kRequired{"forecast_reliability_required", "Required", "Diperlukan", "要求", "要求"};
inline constexpr TextRow kRowReadiness{"forecast_reliability_readiness", "Forecast data readiness", "Kesediaan data ramalan", "预测数据就绪状态", "預測資料就緒狀態"};
inline constexpr TextRow kRowChecksNotPassed{"forecast_reliability_checks", "Reliability checks not passed", "Semakan kebolehpercayaan tidak lulus", "未通过的可靠性检查", "未通過的可靠性檢查"};
inline constexpr TextRow kRowModelType{"forecast_reliability_model_type", "Model type", "Jenis model", "模型类型", "模型類型"};
inline constexpr TextRow kRowPriceBasis{"forecast_reliability_price_basis", "Price estimate basis", "Asas anggaran harga", "价格估计依据", "價格估計依據"};
// This baseline predicts that the price stays at the reference, so its error is the whole move. If
// the price goes from 100 to 103 it is off by 3, while a forecast of 102 is off by 1.
inline constexpr TextRow kNoChangeBaseline{"forecast_reliability_no_change", "No-change baseline (reference price)", "Garis dasar tanpa perubahan (harga rujukan)", "无变化基准（参考价格）", "無變化基準（參考價格）"};
// Days are counted apart from targets because forecasts made on the same day share much of the
// same market. A hundred targets gathered in two days meet the sample minimum in kReliabilityNote
// but not its 20 days.
inline constexpr TextRow kRowDays{"forecast_reliability_days", "Observed UTC days", "Hari UTC diperhatikan", "观察的UTC天数", "觀察的UTC天數"};
inline constexpr TextRow kRowHitRate{"forecast_reliability_hit_rate", "Directional hit rate", "Kadar kena arah", "方向命中率", "方向命中率"};
// The yardstick for kRowHitRate: a 55% hit rate shows no skill where the baseline reaches 57%.
inline constexpr TextRow kRowBaselineHitRate{"forecast_reliability_baseline_hit_rate", "Baseline directional hit rate", "Kadar kena arah garis dasar", "基准方向命中率", "基準方向命中率"};
// Averages the accuracy of each class, so a common direction cannot carry the score. If 90 of 100
// moves are up, always saying "up" has a 90% hit rate but only (100% + 0%) / 2 = 50% here.
inline constexpr TextRow kRowBalanced{"forecast_reliability_balanced", "Balanced directional accuracy", "Ketepatan arah seimbang", "平衡方向准确率", "平衡方向準確率"};
// The share of predictions for a direction that came true, so it divides by predicted targets, not
// observed ones. With 25 predicted and 15 correct, precision is 60%, whatever the number of
// observed moves.
inline constexpr TextRow kPrecision{"forecast_reliability_precision", "Precision", "Ketepatan", "精确率", "精確率"};
// The observed count comes first and the predicted count second, in all four languages. A value
// joined the other way round would look just as plausible and mislead the reader.
inline constexpr TextRow kObservedPredicted{"forecast_reliability_observed_predicted", "Observed / predicted targets", "Sasaran diperhatikan / diramal", "观察 / 预测目标数", "觀察 / 預測目標數"};
// Worded as an improvement, so a positive value is good. The research row kBrierChange is a
// difference of scores, where a negative value is good, and the two labels cannot be exchanged
// without turning the sign. "Paired" means both sides are scored on the same targets, so a hard
// period weighs on both.
inline constexpr TextRow kRowBrierInterval{"forecast_reliability_brier_interval", "Brier improvement · paired 95% interval", "Peningkatan Brier · selang 95% berpasangan", "Brier改进 · 配对95%区间", "Brier改進 · 配對95%區間"};
inline constexpr TextRow kRowMaeInterval{"forecast_reliability_mae_interval", "Price-error improvement · paired 95% interval (%)", "Peningkatan ralat harga · selang 95% berpasangan (%)", "价格误差改进 · 配对95%区间（%）", "價格誤差改進 · 配對95%區間（%）"};
// Reports the worst class, unlike kCalibrationAverage in the research rows. Class errors of 0.02,
// 0.03 and 0.10 give 0.10 here and 0.05 there, so the two figures should not be compared directly.
inline constexpr TextRow kRowCalibration{"forecast_reliability_calibration", "Largest class calibration error", "Ralat penentukuran kelas terbesar", "最大类别校准误差", "最大類別校準誤差"};
// The share of outcomes that fell inside the forecast range: 82 of 100 is 82%. Higher is not
// simply better, since very wide ranges catch nearly everything; kReasonRecentCoverage therefore
// names an upper bound as well as a lower one.
inline constexpr TextRow kRowCoverage{"forecast_reliability_coverage", "Observed forward range coverage", "Liputan julat ke hadapan diperhatikan", "观察到的前向区间覆盖率", "觀察到的前向區間覆蓋率"};
// The frequency goes before the slash and the sample count after it. The count shows whether the
// band reaches the 40 observations that kReliabilityNote asks for.
inline constexpr TextRow kRowBand{"forecast_reliability_band", "Current probability band · observed frequency / samples", "Jalur kebarangkalian semasa · kekerapan diperhatikan / sampel", "当前概率区间 · 观察频率 / 样本数", "當前機率區間 · 觀察頻率 / 樣本數"};
// The publication time could not be confirmed here, whereas kRowLate covers publications found to
// be late or invalid. Keeping the two counts apart shows whether evidence was lost to unknown
// timing or to bad timing.
inline constexpr TextRow kRowUnverified{"forecast_reliability_unverified", "Excluded: availability time unverified", "Dikecualikan: masa ketersediaan tidak disahkan", "已排除：可用时间未验证", "已排除：可用時間未驗證"};
inline constexpr TextRow kRowLate{"forecast_reliability_late", "Excluded: late or invalid publication", "Dikecualikan: penerbitan lewat atau tidak sah", "已排除：发布延迟或无效", "已排除：發布延遲或無效"};
inline constexpr TextRow kRowRecent{"forecast_reliability_recent", "Recent published outcomes", "Hasil diterbitkan terkini", "近期已发布结果", "近期已發布結果"};
// The minimums apply together: 120 scored targets over 15 days still fall short, because 20 days
// are needed. Seven-day blocks keep neighbouring days together when the intervals are estimated;
// treating related days as independent would make the intervals too narrow. The 100, 20, 40 and
// seven-day figures are literal text and have to match the rules that grade the forecast.
inline constexpr TextRow kReliabilityNote{"forecast_reliability_note", "This grade combines held-out research with publication-verified forward outcomes. Reliability requires at least 100 scored targets, 20 observed UTC days and directional evidence; the current probability band needs at least 40 observations. Estimated 95% intervals use moving seven-day blocks. Rolling-policy evidence is not validation of the newest model alone. Paper monitoring only.", "Gred ini menggabungkan penyelidikan ketepian dengan hasil ke hadapan yang disahkan penerbitannya. Kebolehpercayaan memerlukan sekurang-kurangnya 100 sasaran berskor, 20 hari UTC diperhatikan dan bukti arah; jalur kebarangkalian semasa memerlukan sekurang-kurangnya 40 pemerhatian. Selang 95% anggaran menggunakan blok tujuh hari bergerak. Bukti dasar bergulir bukan pengesahan model terbaharu sahaja. Pemantauan simulasi sahaja.", "该等级结合了留出研究和发布时间已验证的前向结果。可靠性要求至少100个已评分目标、20个观察的UTC天以及方向证据；当前概率区间至少需要40个观察。估计的95%区间使用移动的七天区块。滚动策略证据并不是仅对最新模型的验证。仅限模拟监控。", "該等級結合了留出研究和發布時間已驗證的前向結果。可靠性要求至少100個已評分目標、20個觀察的UTC天以及方向證據；當前機率區間至少需要40個觀察。估計的95%區間使用移動的七天區塊。滾動策略證據並不是僅對最新模型的驗證。僅限模擬監控。"};
// With up 45%, down 35% and neutral 20%, the forecast counts for the up band only. With up and
// down both at 40% there is no unique leader, so it counts for neither. Measuring from the
// evaluation time means that if the last outcome is 35 days old, a 30-day window is empty, not
// filled with old results.
inline constexpr TextRow kBandNote{"forecast_reliability_band_note", "Probability-band evidence counts only forecasts where that direction was the unique leader. Tied predictions do not count. Recent checks use the evaluation time, not the last available outcome.", "Bukti jalur kebarangkalian hanya mengira ramalan di mana arah itu ialah peneraju tunggal. Ramalan seri tidak dikira. Semakan terkini menggunakan masa penilaian, bukan hasil terakhir yang tersedia.", "概率区间证据只统计该方向为唯一领先的预测。并列的预测不计入。近期检查使用评估时间，而不是最后可用的结果。", "機率區間證據只統計該方向為唯一領先的預測。並列的預測不計入。近期檢查使用評估時間，而不是最後可用的結果。"};
// The words match kRowSamples, but this key belongs to the reasons: it names a check that was not
// met, not the label of a count.
inline constexpr TextRow kReasonSamples{"forecast_reason_samples", "Samples", "Sampel", "样本数", "樣本數"};
inline constexpr TextRow kReasonNoImprovement{"forecast_reason_no_improvement", "No demonstrated improvement", "Tiada peningkatan terbukti", "未证明有改进", "未證明有改進"};
inline constexpr TextRow kReasonChecksFailed{"forecast_reason_checks_failed", "Quality checks not passed", "Semakan kualiti tidak lulus", "质量检查未通过", "品質檢查未通過"};
// Can apply even when the overall sample is large enough: 150 scored targets meet the minimum of
// 100, yet only 12 of them may lie in the band of the current forecast.
inline constexpr TextRow kReasonBand{"forecast_reason_band", "Current probability band needs more evidence", "Jalur kebarangkalian semasa memerlukan lebih banyak bukti", "当前概率区间需要更多证据", "當前機率區間需要更多證據"};
// Concerns the conditions of the moment, not past scores, so a model with a good record can still
// get this reason.
inline constexpr TextRow kReasonDrift{"forecast_reason_drift", "Unfamiliar current conditions", "Keadaan semasa yang tidak biasa", "当前市场条件不熟悉", "當前市場條件不熟悉"};
inline constexpr TextRow kReasonRecent{"forecast_reason_recent", "Recent underperformance", "Prestasi terkini lemah", "近期表现不佳", "近期表現不佳"};
// This row and the two after it are whole sentences with a full stop, while the other reasons are
// short phrases. Code that joins reasons with a separator will show that stop in front of it.
inline constexpr TextRow kReasonRecentCalibration{"forecast_reason_recent_calibration", "Recent probability calibration has deteriorated.", "Penentukuran kebarangkalian terkini telah merosot.", "近期概率校准已变差。", "近期機率校準已變差。"};
// The range is broken on either side: 72% means too many outcomes escaped the range, and 94% means
// the ranges were wider than needed. Both bounds are literal text in each language.
inline constexpr TextRow kReasonRecentCoverage{"forecast_reason_recent_coverage", "Recent observed price-range coverage is outside 75–90%.", "Liputan julat harga yang diperhatikan baru-baru ini berada di luar 75–90%.", "近期观察到的价格区间覆盖率不在75–90%之内。", "近期觀察到的價格區間覆蓋率不在75–90%之內。"};
// By this wording 39 outcomes fall short and 40 do not. The count and the 30 days are typed into
// each translation.
inline constexpr TextRow kReasonRecentEvidence{"forecast_reason_recent_evidence", "Fewer than 40 verified outcomes in the last 30 days.", "Kurang daripada 40 hasil disahkan dalam 30 hari lepas.", "过去30天内已验证的结果少于40个。", "過去30天內已驗證的結果少於40個。"};
inline constexpr TextRow kReasonIncomplete{"forecast_reason_incomplete", "Incomplete evidence", "Bukti tidak lengkap", "证据不完整", "證據不完整"};
inline constexpr TextRow kReasonInsufficient{"forecast_reason_insufficient", "Insufficient evidence", "Bukti tidak mencukupi", "证据不足", "證據不足"};

// Closed higher-timeframe context.
inline constexpr TextRow kContextTitle{"forecast_context_title", "Closed Weekly / Daily / 12H context", "Konteks mingguan / harian / 12H ditutup", "已收盘周线 / 日线 / 12H背景", "已收盤週線 / 日線 / 12H背景"};
// "Closed" is the rule of this panel: a candle still in progress can change its high, low and
// close, so a figure taken from it would not be final. A weekly candle becomes usable only when
// its week has ended.
inline constexpr TextRow kClosedAvailable{"forecast_context_available", "Closed observation available", "Pemerhatian ditutup tersedia", "已有收盘观察", "已有收盤觀察"};
inline constexpr TextRow kRowPrice{"forecast_context_price", "Price", "Harga", "价格", "價格"};
inline constexpr TextRow kRowCandleChange{"forecast_context_change", "Closed candle change (%)", "Perubahan lilin ditutup (%)", "已收盘K线涨跌（%）", "已收盤K線漲跌（%）"};
inline constexpr TextRow kRowSourceClose{"forecast_context_source_close", "Source candle close", "Tutup lilin sumber", "源K线收盘", "來源K線收盤"};
// The span that was asked for, not what was received; a market listed more recently than that has
// less history to give.
inline constexpr TextRow kRowRequestedDays{"forecast_context_requested_days", "Requested history (days)", "Sejarah diminta (hari)", "请求的历史（天）", "請求的歷史（天）"};
// 21 is an upper limit written into the text, and a market with a short history may show fewer.
inline constexpr TextRow kRowRecentCandles{"forecast_context_recent_candles", "Recent closed candles (up to 21)", "Lilin ditutup terkini (hingga 21)", "近期已收盘K线（最多21根）", "近期已收盤K線（最多21根）"};
inline constexpr TextRow kRowCollection{"forecast_context_collection", "History collection", "Pengumpulan sejarah", "历史收集", "歷史收集"};
// Says that collection has caught up, not that every requested candle exists. Completeness of the
// window is the subject of the forecast_coverage_ rows.
inline constexpr TextRow kCollected{"forecast_collection_collected", "History collection caught up", "Pengumpulan sejarah sudah terkini", "历史收集已追上", "歷史收集已追上"};
inline constexpr TextRow kBackfilling{"forecast_collection_backfilling", "Backfilling history", "Mengisi semula sejarah", "正在回填历史", "正在回填歷史"};
inline constexpr TextRow kCollectionRetry{"forecast_collection_retry", "Collection retry pending", "Cubaan semula pengumpulan menunggu", "等待重试收集", "等待重試收集"};
// Without a verified listing date, a late start of the history has two readings: the market did
// not exist earlier, or older candles were not obtained. The wording leaves that open.
inline constexpr TextRow kPartialHistory{"forecast_collection_partial", "Partial available history — listing date not verified", "Sejarah tersedia separa — tarikh penyenaraian tidak disahkan", "部分可用历史 — 上市日期未验证", "部分可用歷史 — 上市日期未驗證"};
inline constexpr TextRow kCollectionPending{"forecast_collection_pending", "Collection pending", "Pengumpulan menunggu", "等待收集", "等待收集"};
// Applies when some selected models take these inputs. kContextDescriptiveNote says the opposite,
// that the observations feed no V2 probabilities, so the two notes contradict each other if shown
// for the same selection.
inline constexpr TextRow kContextInputsNote{"forecast_context_inputs_note", "Some selected models use strictly closed higher-timeframe, BTC, taker-flow, funding, open-interest or scanner inputs. Check the model variant for each horizon; other displayed context remains descriptive. No trading rules are changed.", "Sesetengah model terpilih menggunakan input jangka masa lebih tinggi, BTC, aliran pengambil, pembiayaan, kepentingan terbuka atau pengimbas yang benar-benar ditutup. Semak varian model bagi setiap tempoh; konteks lain yang dipaparkan kekal deskriptif. Tiada peraturan dagangan diubah.", "部分选定模型使用严格已收盘的高周期、BTC、主动成交流、资金费率、持仓量或扫描器输入。请检查每个周期的模型变体；其他显示的背景仅作描述。不更改任何交易规则。", "部分選定模型使用嚴格已收盤的高週期、BTC、主動成交流、資金費率、持倉量或掃描器輸入。請檢查每個週期的模型變體；其他顯示的背景僅作描述。不變更任何交易規則。"};
inline constexpr TextRow kContextDescriptiveNote{"forecast_context_descriptive_note", "Collected observations only; not inputs to V2 probabilities or trading rules. Older history is backfilled gradually, subject to the market's listing date and exchange availability.", "Pemerhatian yang dikumpul sahaja; bukan input kepada kebarangkalian V2 atau peraturan dagangan. Sejarah lama diisi semula secara beransur-ansur, tertakluk kepada tarikh penyenaraian pasaran dan ketersediaan bursa.", "仅为收集的观察；不是V2概率或交易规则的输入。较早的历史会逐步回填，取决于市场上市日期和交易所可用性。", "僅為收集的觀察；不是V2機率或交易規則的輸入。較早的歷史會逐步回填，取決於市場上市日期和交易所可用性。"};

// Historical research.
inline constexpr TextRow kResearchTitle{"forecast_research_title", "Historical research — separate from live evidence", "Penyelidikan sejarah — berasingan daripada bukti langsung", "历史研究 — 与实时证据分开", "歷史研究 — 與即時證據分開"};
inline constexpr TextRow kTimingTitle{"forecast_research_timing_title", "Research timing & refresh", "Masa & penyegaran penyelidikan", "研究时间与刷新", "研究時間與重新整理"};
inline constexpr TextRow kCoverageTitle{"forecast_research_coverage_title", "Actual historical coverage", "Liputan sejarah sebenar", "实际历史覆盖", "實際歷史覆蓋"};
inline constexpr TextRow kTrainingTitle{"forecast_research_training_title", "Recent training history — sample capacity", "Sejarah latihan terkini — kapasiti sampel", "近期训练历史 — 样本容量", "近期訓練歷史 — 樣本容量"};
// "Paired" means both variants are judged on the same dates, so a difference between them does not
// come from one having had easier days.
inline constexpr TextRow kComparisonTitle{"forecast_research_comparison_title", "Paired HTF comparison", "Perbandingan HTF berpasangan", "高周期配对比较", "高週期配對比較"};
inline constexpr TextRow kCostTitle{"forecast_research_cost_title", "Recorded-entry cost scenario — not realized P&L", "Senario kos kemasukan direkod — bukan untung/rugi sebenar", "已记录入场成本情景 — 非真实盈亏", "已記錄入場成本情境 — 非真實盈虧"};
inline constexpr TextRow kCoverageAudited{"forecast_research_coverage_audited", "Coverage audited at", "Liputan diaudit pada", "覆盖审计时间", "覆蓋審計時間"};
// Data after the cutoff plays no part in the simulation, so the scores can describe an older state
// than the candles now collected.
inline constexpr TextRow kDataCutoff{"forecast_research_cutoff", "Simulation data cutoff", "Had data simulasi", "模拟数据截止", "模擬資料截止"};
inline constexpr TextRow kNextAttempt{"forecast_research_next", "Next scheduled research attempt", "Cubaan penyelidikan berjadual seterusnya", "下次计划研究时间", "下次排定研究時間"};
// Refitting with older labels only keeps the future out of each simulation. At a cutoff on day 100
// with a 7-day horizon, a target begun on day 93 is resolved and usable, while one begun on day 97
// resolves on day 104 and must stay out. The same holds for Weekly, Daily and 12h bars, which
// count only once closed.
inline constexpr TextRow kResearchNote{"forecast_research_note", "Historical simulations refit a linear baseline at each cutoff using only older labels and already-closed Weekly/Daily/12h bars. Matched baseline and HTF use the same eligible training/target dates; OOD abstentions are explicit. These results never activate models, count as live-forward evidence or approve trading. More history does not guarantee accuracy.", "Simulasi sejarah memadankan semula garis dasar linear pada setiap had menggunakan hanya label lama dan bar Mingguan/Harian/12j yang sudah ditutup. Garis dasar sepadan dan HTF menggunakan tarikh latihan/sasaran layak yang sama; pengecualian OOD dinyatakan. Keputusan ini tidak sekali-kali mengaktifkan model, dikira sebagai bukti ke hadapan langsung atau meluluskan dagangan. Lebih banyak sejarah tidak menjamin ketepatan.", "历史模拟在每个截止点只使用较早的标签和已收盘的周线/日线/12h K线重新拟合线性基准。匹配基准和高周期使用相同的合格训练/目标日期；分布外弃权会明确列出。这些结果绝不会启用模型、计为实时前向证据或批准交易。更多历史并不保证准确度。", "歷史模擬在每個截止點只使用較早的標籤和已收盤的週線/日線/12h K線重新擬合線性基準。匹配基準和高週期使用相同的合格訓練/目標日期；分布外棄權會明確列出。這些結果絕不會啟用模型、計為即時前向證據或批准交易。更多歷史並不保證準確度。"};
// Concerns the age of the coverage audit, while kOutdatedNote concerns a research run that lags
// behind collection. Both can hold at once, and in both cases the older figures remain on display.
inline constexpr TextRow kStaleNote{"forecast_research_stale_note", "Coverage audit is overdue. The last recorded percentage may not reflect current collection.", "Audit liputan sudah lewat. Peratusan terakhir yang direkod mungkin tidak mencerminkan pengumpulan semasa.", "覆盖审计已逾期。最后记录的百分比可能无法反映当前收集情况。", "覆蓋審計已逾期。最後記錄的百分比可能無法反映目前收集情況。"};
inline constexpr TextRow kOutdatedNote{"forecast_research_outdated_note", "Collection progress is newer than the completed research inputs. A throttled replay is pending; displayed scores still describe the dated run.", "Kemajuan pengumpulan lebih baharu daripada input penyelidikan yang selesai. Ulang tayang berperingkat sedang menunggu; skor yang dipaparkan masih menerangkan larian bertarikh.", "收集进度比已完成研究的输入更新。限速重放正在等待；显示的分数仍描述所注明日期的运行。", "收集進度比已完成研究的輸入更新。限速重播正在等待；顯示的分數仍描述所註明日期的執行。"};
inline constexpr TextRow kEvidenceProcessing{"forecast_research_processing", "Evidence processing", "Pemprosesan bukti", "证据处理", "證據處理"};
// Reads together with kValidExpected: 8,400 valid candles out of 8,760 expected come to about
// 95.9%.
inline constexpr TextRow kRequestedCoverage{"forecast_research_requested_coverage", "Requested-window coverage", "Liputan tetingkap diminta", "请求窗口覆盖率", "請求視窗覆蓋率"};
inline constexpr TextRow kValidExpected{"forecast_research_valid_expected", "Valid / expected candles", "Lilin sah / dijangka", "有效 / 预期K线", "有效 / 預期K線"};
// The three positions mean different things. Leading gaps may come from a late listing, internal
// gaps break the series, and trailing gaps mean the data stops before the window ends. The value
// follows the label's order, so "120 / 3 / 0" has three candles missing inside the series.
inline constexpr TextRow kMissingCandles{"forecast_research_missing", "Missing candles: leading / internal / trailing", "Lilin hilang: awal / dalaman / akhir", "缺失K线：开头 / 中间 / 结尾", "缺失K線：開頭 / 中間 / 結尾"};
// Same wording as kCoverageInvalid, but here it labels two counts, invalid first and duplicate
// second, while the other row is a status.
inline constexpr TextRow kInvalidDuplicate{"forecast_research_invalid_duplicate", "Invalid / duplicate candles", "Lilin tidak sah / pendua", "无效 / 重复K线", "無效 / 重複K線"};
inline constexpr TextRow kFirstCandle{"forecast_research_first_candle", "First available candle", "Lilin pertama tersedia", "最早可用K线", "最早可用K線"};
inline constexpr TextRow kLastClose{"forecast_research_last_close", "Last available close", "Tutup terakhir tersedia", "最后可用收盘", "最後可用收盤"};
// Means only that enough candidate targets exist. As kCapacityNote says, class balance,
// calibration and skill against the baseline still have to pass.
inline constexpr TextRow kCapacityAvailable{"forecast_research_capacity_available", "Sample capacity available", "Kapasiti sampel tersedia", "样本容量充足", "樣本容量充足"};
inline constexpr TextRow kMoreHistory{"forecast_research_more_history", "More valid history needed", "Lebih banyak sejarah sah diperlukan", "需要更多有效历史", "需要更多有效歷史"};
// An upper bound can rule a run out but cannot approve it: with 200 required, 180 candidates can
// never be enough, while 240 may still fall short once scoring drops some.
inline constexpr TextRow kHeldOutTargets{"forecast_research_held_out", "Candidate held-out targets / required (upper bound)", "Sasaran ketepian calon / diperlukan (had atas)", "候选留出目标 / 要求（上限）", "候選留出目標 / 要求（上限）"};
// The requirement holds for each fold, so a large total can hide a weak one. With 50 required,
// folds of 160, 100 and 40 add up to 300 targets, yet the third fails.
inline constexpr TextRow kFoldTargets{"forecast_research_fold_targets", "Candidate fold targets / required per fold (upper bound)", "Sasaran lipatan calon / diperlukan setiap lipatan (had atas)", "候选折目标 / 每折要求（上限）", "候選折目標 / 每折要求（上限）"};
inline constexpr TextRow kCapacityNote{"forecast_research_capacity_note", "These counts are upper bounds, not scored evidence. Class balance, fitted folds, calibration and baseline skill must still pass. Quality thresholds are unchanged.", "Kiraan ini ialah had atas, bukan bukti berskor. Keseimbangan kelas, lipatan dipadan, penentukuran dan kemahiran garis dasar masih mesti lulus. Ambang kualiti tidak berubah.", "这些数量是上限，不是已评分证据。类别平衡、拟合折、校准和基准技能仍须通过。质量阈值不变。", "這些數量是上限，不是已評分證據。類別平衡、擬合折、校準和基準技能仍須通過。品質閾值不變。"};
// Folds follow time, so each is tested on data later than its training data. Shuffled folds would
// let later prices inform earlier forecasts.
inline constexpr TextRow kReplayFolds{"forecast_research_replay_folds", "Chronological replay folds", "Lipatan ulang tayang kronologi", "按时间顺序的重放折数", "按時間順序的重播折數"};
// These targets cannot enter the paired comparison, because the HTF side has nothing to work with.
// Of 500 eligible targets with 80 lacking inputs, 420 remain for both sides.
inline constexpr TextRow kMissingHtf{"forecast_research_missing_htf", "Targets without complete closed HTF inputs", "Sasaran tanpa input HTF ditutup yang lengkap", "缺少完整已收盘高周期输入的目标", "缺少完整已收盤高週期輸入的目標"};
// The order of subtraction sets the meaning: HTF 0.58 minus baseline 0.60 is -0.02, and a negative
// value favours HTF because a lower Brier is better. Swapping the operands would turn every
// reading around.
inline constexpr TextRow kBrierChange{"forecast_research_brier_change", "Brier change: HTF − matched baseline", "Perubahan Brier: HTF − garis dasar sepadan", "Brier变化：高周期 − 匹配基准", "Brier變化：高週期 − 匹配基準"};
// Same sign rule as kBrierChange: an MAE of 1.2% against 1.5% gives -0.3, in favour of HTF.
inline constexpr TextRow kMaeChange{"forecast_research_mae_change", "MAE change: HTF − matched baseline (%)", "Perubahan MAE: HTF − garis dasar sepadan (%)", "MAE变化：高周期 − 匹配基准（%）", "MAE變化：高週期 − 匹配基準（%）"};
// An interval wholly below zero, such as -0.04 to -0.01, supports HTF; one from -0.03 to 0.01 does
// not settle it. Whole days are kept as blocks because targets within a day are related.
inline constexpr TextRow kBrierInterval{"forecast_research_brier_interval", "Brier change · day-block 95% interval", "Perubahan Brier · selang 95% blok hari", "Brier变化 · 日区块95%区间", "Brier變化 · 日區塊95%區間"};
inline constexpr TextRow kHtfImprovement{"forecast_research_htf_improvement", "Measured HTF improvement — research only", "Peningkatan HTF diukur — penyelidikan sahaja", "已测得高周期改进 — 仅限研究", "已測得高週期改進 — 僅限研究"};
inline constexpr TextRow kNoHtfImprovement{"forecast_research_no_htf_improvement", "No demonstrated HTF improvement", "Tiada peningkatan HTF terbukti", "未证明高周期有改进", "未證明高週期有改進"};
// Covers every eligible target, including those without HTF inputs, so its score should not be set
// directly against the HTF candidate. kVariantMatched, limited to the same dates, is the fair
// counterpart.
inline constexpr TextRow kVariantCandles{"forecast_research_variant_candles", "Candle-only baseline — all eligible targets", "Garis dasar lilin sahaja — semua sasaran layak", "仅K线基准 — 所有合格目标", "僅K線基準 — 所有合格目標"};
inline constexpr TextRow kVariantMatched{"forecast_research_variant_matched", "Candle-only baseline — HTF-matched dates", "Garis dasar lilin sahaja — tarikh sepadan HTF", "仅K线基准 — 高周期匹配日期", "僅K線基準 — 高週期匹配日期"};
inline constexpr TextRow kVariantHtf{"forecast_research_variant_htf", "Candle + higher-timeframe candidate", "Calon lilin + jangka masa lebih tinggi", "K线 + 高周期候选", "K線 + 高週期候選"};
inline constexpr TextRow kBaseline{"forecast_research_baseline", "Baseline", "Garis dasar", "基准", "基準"};
inline constexpr TextRow kMae{"forecast_research_mae", "MAE (%)", "MAE (%)", "MAE（%）", "MAE（%）"};
inline constexpr TextRow kCalibrationAverage{"forecast_research_calibration", "Calibration error (class-average)", "Ralat penentukuran (purata kelas)", "校准误差（类别平均）", "校準誤差（類別平均）"};
// A variant that abstains often is judged on fewer targets, so a good score needs this count
// beside it.
inline constexpr TextRow kAbstentions{"forecast_research_abstentions", "Unfamiliar-condition abstentions", "Pengecualian keadaan tidak biasa", "陌生条件下的弃权", "陌生條件下的棄權"};
inline constexpr TextRow kResearchChecks{"forecast_research_checks", "Research checks not passed", "Semakan penyelidikan tidak lulus", "未通过的研究检查", "未通過的研究檢查"};
inline constexpr TextRow kAllChecksPassed{"forecast_research_all_passed", "All research checks passed — not trading approval", "Semua semakan penyelidikan lulus — bukan kelulusan dagangan", "所有研究检查均已通过 — 并非交易批准", "所有研究檢查均已通過 — 並非交易批准"};
inline constexpr TextRow kFoldLimitation{"forecast_research_fold_limitation", "Fold evaluation limitation", "Had penilaian lipatan", "折评估限制", "折評估限制"};
// Worked case: a long trade enters at 100 with stop 98 and target 104. A candle from 97 to 105
// touches both levels in unknown order and counts as the stop, -1R. If neither level is reached
// and the window closes at 101, the trade is marked at 1 / 2 = +0.5R. Assuming the stop first
// keeps unclear candles from flattering the result.
inline constexpr TextRow kCostNote{"forecast_research_cost_note", "Replays original recorded entries and frozen SL/TP, not trailing exits. Ambiguous candles assume stop first; intrabar entries, missing paths and immature windows are excluded. Unresolved scenarios are marked to the configured window close. Fees, slippage and adverse funding are assumptions, not actual historical costs; zero assumed funding does not establish zero exchange funding. Trades may overlap.", "Mengulang tayang kemasukan asal yang direkod dan SL/TP beku, bukan keluar mengekor. Lilin samar dianggap henti dahulu; kemasukan dalam lilin, laluan hilang dan tetingkap belum matang dikecualikan. Senario tidak selesai ditanda pada tutup tetingkap yang dikonfigurasi. Yuran, gelinciran dan pembiayaan buruk ialah andaian, bukan kos sejarah sebenar; pembiayaan andaian sifar tidak membuktikan pembiayaan bursa sifar. Dagangan mungkin bertindih.", "重放原始记录的入场和冻结的止损/止盈，而不是追踪离场。含糊的K线假定先触及止损；K线内入场、缺失路径和未成熟窗口被排除。未解决的情景按配置的窗口收盘计价。手续费、滑点和不利资金费率是假设，不是实际历史成本；假设资金费率为零并不代表交易所资金费率为零。交易可能重叠。", "重播原始記錄的進場和凍結的停損/停利，而不是追蹤出場。含糊的K線假定先觸及停損；K線內進場、缺失路徑和未成熟視窗被排除。未解決的情境按設定的視窗收盤計價。手續費、滑價和不利資金費率是假設，不是實際歷史成本；假設資金費率為零並不代表交易所資金費率為零。交易可能重疊。"};
// One basis point is 0.01%, and a trade has two sides, so 5 bps per side cost 10 bps, or 0.10%,
// for entry and exit together.
inline constexpr TextRow kFeePerSide{"forecast_research_fee", "Assumed fee per side (bps)", "Yuran andaian setiap sisi (bps)", "假设每边手续费（基点）", "假設每邊手續費（基點）"};
inline constexpr TextRow kSlippagePerSide{"forecast_research_slippage", "Assumed slippage per side (bps)", "Gelinciran andaian setiap sisi (bps)", "假设每边滑点（基点）", "假設每邊滑價（基點）"};
// The charge grows with holding time: 1 bps per 8 hours over 24 hours is 3 bps. "Adverse" means it
// is assumed to be paid, not received.
inline constexpr TextRow kFundingPer8h{"forecast_research_funding", "Assumed adverse funding per 8h (bps)", "Pembiayaan buruk andaian setiap 8j (bps)", "假设每8小时不利资金费率（基点）", "假設每8小時不利資金費率（基點）"};
// Includes trades that reached neither level and were valued at the window close, so it is not
// purely a sum of stop and target hits.
inline constexpr TextRow kGrossR{"forecast_research_gross_r", "Simulated gross R (including window-close marks)", "R kasar simulasi (termasuk tanda tutup tetingkap)", "模拟总R（含窗口收盘计价）", "模擬總R（含視窗收盤計價）"};
// Costs weigh more when the stop is near. Total costs of 0.20% are 0.1R where the risk is 2%,
// turning +1.5R into +1.4R, but 0.4R where the risk is 0.5%.
inline constexpr TextRow kNetR{"forecast_research_net_r", "Simulated net R after assumed costs", "R bersih simulasi selepas kos andaian", "扣除假设成本后的模拟净R", "扣除假設成本後的模擬淨R"};
inline constexpr TextRow kExcludedScenarios{"forecast_research_excluded", "Excluded scenarios", "Senario dikecualikan", "排除的情景", "排除的情境"};
// These candles are counted, not excluded: as kCostNote says, the stop is assumed to come first. A
// high number means the result leans heavily on that assumption.
inline constexpr TextRow kAmbiguous{"forecast_research_ambiguous", "Ambiguous stop/target candles", "Lilin henti/sasaran samar", "止损/目标含糊的K线", "停損/目標含糊的K線"};
// For an entry inside a candle, its high or low may have occurred before the trade existed, so the
// candle cannot show which level the trade reached.
inline constexpr TextRow kExclusionIntrabar{"forecast_research_ex_intrabar", "Excluded: entry timing within a candle is unresolved", "Dikecualikan: masa kemasukan dalam lilin tidak dapat ditentukan", "已排除：K线内的入场时间无法确定", "已排除：K線內的進場時間無法確定"};
inline constexpr TextRow kExclusionPath{"forecast_research_ex_path", "Excluded: missing price-path candles", "Dikecualikan: lilin laluan harga hilang", "已排除：缺少价格路径K线", "已排除：缺少價格路徑K線"};
// A trade entered 20 hours ago cannot complete a 72-hour window. Including it would compare a
// shorter path with full ones.
inline constexpr TextRow kExclusionImmature{"forecast_research_ex_immature", "Excluded: scenario window not yet mature", "Dikecualikan: tetingkap senario belum matang", "已排除：情景窗口尚未成熟", "已排除：情境視窗尚未成熟"};
// Levels on the wrong side leave no valid risk to divide by: a long trade entered at 100 with a
// stop at 101 has no meaningful R.
inline constexpr TextRow kExclusionLevels{"forecast_research_ex_levels", "Excluded: invalid entry / stop / target levels", "Dikecualikan: paras kemasukan / henti / sasaran tidak sah", "已排除：无效的入场 / 止损 / 目标价位", "已排除：無效的進場 / 停損 / 目標價位"};
// The totals then cover only part of the trades and should not be read as the result of the whole
// book.
inline constexpr TextRow kTruncatedNote{"forecast_research_truncated", "Trade evidence capped — partial scenario results", "Bukti dagangan dihadkan — keputusan senario separa", "交易证据已封顶 — 情景结果不完整", "交易證據已封頂 — 情境結果不完整"};
inline constexpr TextRow kResearchComplete{"forecast_research_complete", "Last completed research run", "Larian penyelidikan terakhir selesai", "最近完成的研究运行", "最近完成的研究執行"};
inline constexpr TextRow kResearchRunning{"forecast_research_running", "Research running", "Penyelidikan sedang berjalan", "研究运行中", "研究執行中"};
// Results on display in this state may come from an earlier completed run, so the status and the
// scores can describe different runs.
inline constexpr TextRow kResearchRetry{"forecast_research_retry", "Research retry pending — prior completed results may remain", "Cubaan semula penyelidikan menunggu — keputusan selesai sebelumnya mungkin kekal", "研究等待重试 — 之前完成的结果可能保留", "研究等待重試 — 之前完成的結果可能保留"};
inline constexpr TextRow kResearchDisabled{"forecast_research_disabled", "Historical research disabled", "Penyelidikan sejarah dilumpuhkan", "历史研究已停用", "歷史研究已停用"};
inline constexpr TextRow kCoverageComplete{"forecast_coverage_complete", "Complete requested window", "Tetingkap diminta lengkap", "请求窗口已完整", "請求視窗已完整"};
// Speaks of gaps inside the series only; a window that merely starts late has leading gaps, which
// kMissingCandles counts separately.
inline constexpr TextRow kCoverageGapped{"forecast_coverage_gapped", "Internal candle gaps", "Jurang lilin dalaman", "内部K线缺口", "內部K線缺口"};
// Of the forecast_coverage_ rows, this one also tells the reader that the forecast is withheld, so
// it fits only where that is the case.
inline constexpr TextRow kCoverageStale{"forecast_coverage_stale", "Stale data — forecast withheld", "Data lapuk — ramalan ditahan", "数据过期 — 暂停预测", "資料過期 — 暫停預測"};
inline constexpr TextRow kCoverageInvalid{"forecast_coverage_invalid", "Invalid / duplicate candles", "Lilin tidak sah / pendua", "无效 / 重复K线", "無效 / 重複K線"};
// clang-format on

}  // namespace forecast::admin_texts

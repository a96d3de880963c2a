/*
 * Holds the wording of the forecast panels as constant rows, each a key followed by the English,
 * Malay, Simplified Chinese and Traditional Chinese text. Code picks one with form(language), as
 * buildComparisonTable does with kMetric for the heading above the row labels. The texts are told
 * apart by position alone, so two in the wrong order still compile and show the wrong language. A
 * placeholder has to keep the same name in all four texts and be filled in before the text is
 * shown. Units, limits and percentages written into the words do not follow the calculations, so a
 * change there has to be repeated here.
 */
#pragma once
// The words of the forecast block and its evidence panels in the four languages: titles, row
// labels, cell texts, notes and the code tables of the evidence. Templates hold {name} where
// their value goes.

#include "common/texts/text_row.h"

namespace forecast::texts {

using ::texts::sharedChinese;
using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kMetric{"forecast_metric", "Metric", "Metrik", "指标", "指標"};
// The plus sign belongs to the English and Malay texts, so {count} takes a bare number: 3 gives
// "+3 more", and in Chinese "另有 3 项" without a sign.
inline constexpr TextRow kMoreLines{"forecast_more_lines", "+{count} more", "+{count} lagi", "另有 {count} 项", "另有 {count} 項"};
// Bullish, Bearish and Neutral are also the three classes of the calibration rows. kBullishBy,
// kBearishBy and kBullishAgainstBearish repeat the first two words, so a new wording has to be
// carried over to them in each language.
inline constexpr TextRow kBullish{"forecast_option_bullish", "Bullish", "Menaik", "看涨", "看漲"};
inline constexpr TextRow kBearish{"forecast_option_bearish", "Bearish", "Menurun", "看跌", "看跌"};
inline constexpr TextRow kNeutral{"forecast_option_neutral", "Neutral", "Neutral", "中性", "中性"};
inline constexpr TextRow kUnavailable{"forecast_option_unavailable", "Unavailable", "Tidak tersedia", "不可用", "不可用"};

// The block and its first panels.
inline constexpr TextRow kForecastSummary{"forecast_summary_title", "Forecast summary", "Ringkasan ramalan", "预测摘要", "預測摘要"};
inline constexpr TextRow kDirectionProbabilities{"forecast_probabilities_title", "Direction probabilities", "Kebarangkalian arah", "方向概率", "方向機率"};
inline constexpr TextRow kDetailsEvidence{"forecast_details_title", "Details & evidence", "Butiran & bukti", "详情与证据", "詳情與證據"};
inline constexpr TextRow kDetailsSubtitle{"forecast_details_subtitle", "Source data, research checks and published outcomes.", "Data sumber, semakan penyelidikan dan hasil yang diterbitkan.", "源数据、研究检查和已发布结果。", "來源資料、研究檢查和已發布結果。"};
// The 80% is written into this label and again into kSummaryNote, so a range of another level
// needs both rows changed in all four languages. Nominal marks the level aimed at;
// kRowObservedCoverage and kRowHeldOutCoverage name what was reached.
inline constexpr TextRow kRowPriceRange{"forecast_row_price_range", "Nominal 80% price range", "Julat harga nominal 80%", "名义 80% 价格区间", "名義 80% 價格區間"};
// The label promises the middle of the range, so 90 to 120 calls for 105. kRowMedianPriceEstimate
// promises a median, which need not be the same number.
inline constexpr TextRow kRowEstimatedPrice{"forecast_row_estimated_price", "Estimated price (middle of range)", "Anggaran harga (tengah julat)", "估计价格（区间中值）", "估計價格（區間中值）"};
// The unit sits in the label, so the value is in percent: from a reference of 200, a median of 203
// is a change of 1.5.
inline constexpr TextRow kRowMedianChange{"forecast_row_median_change", "Median change from reference (%)", "Perubahan median daripada rujukan (%)", "相对参考价的中位变化（%）", "相對參考價的中位變化（%）"};
inline constexpr TextRow kRowForecastEvidence{"forecast_row_forecast_evidence", "Forecast evidence", "Bukti ramalan", "预测证据", "預測證據"};
inline constexpr TextRow kRowReliabilityStatus{"forecast_row_reliability_status", "Reliability status", "Status kebolehpercayaan", "可靠性状态", "可靠性狀態"};
// Says which price counts as the reference, the close of the source candle, so that it is not
// taken for a live quote.
inline constexpr TextRow kRowReferencePrice{"forecast_row_reference_price", "Reference price (source close)", "Harga rujukan (tutup sumber)", "参考价格（源K线收盘）", "參考價格（來源K線收盤）"};
// By kSummaryNote a horizon starts at the close of the source candle. A candle closing at 08:00
// with a 4h horizon therefore has its target at 12:00, whenever the panel is opened.
inline constexpr TextRow kRowTargetTime{"forecast_row_target_time", "Forecast target time", "Masa sasaran ramalan", "预测目标时间", "預測目標時間"};
inline constexpr TextRow kRowSourceClose{"forecast_row_source_close", "Source candle close", "Tutup lilin sumber", "源K线收盘", "來源K線收盤"};
inline constexpr TextRow kRowSnapshotUpdated{"forecast_row_snapshot_updated", "Snapshot last updated", "Petikan terakhir dikemas kini", "快照最后更新", "快照最後更新"};
inline constexpr TextRow kRowMeaningfulMove{"forecast_row_meaningful_move", "Meaningful move threshold", "Ambang pergerakan bermakna", "有效波动阈值", "有效波動閾值"};
// States the terms on which the estimates hold: when they apply, where a horizon starts and what
// the range does not promise. If one of these changes, this note becomes false in four languages
// at once.
inline constexpr TextRow kSummaryNote{"forecast_summary_note", "Estimates apply at the target time—not live quotes or trade targets. Horizons start at the source candle close. The nominal 80% range is not guaranteed.", "Anggaran terpakai pada masa sasaran—bukan sebut harga langsung atau sasaran dagangan. Tempoh bermula pada tutup lilin sumber. Julat nominal 80% tidak dijamin.", "估计值适用于目标时间——不是实时报价或交易目标。周期从源K线收盘开始。名义 80% 区间并无保证。", "估計值適用於目標時間——不是即時報價或交易目標。週期從來源K線收盤開始。名義 80% 區間並無保證。"};
// Gives another reason for an empty place than kNoDataForHorizon: here something was filtered out,
// there nothing exists for the horizon. Mixing them up would send the reader after the wrong
// cause.
inline constexpr TextRow kExcludedByFilters{"forecast_excluded_by_filters", "Excluded by filters", "Dikecualikan oleh penapis", "已被筛选排除", "已被篩選排除"};
inline constexpr TextRow kNoDataForHorizon{"forecast_no_data_for_horizon", "No data for this horizon", "Tiada data untuk tempoh ini", "此周期没有数据", "此週期沒有資料"};
// Speaks of a lack of proof, not of a model proven worse. kCollectingEvidence is the case where
// the evidence is still being gathered.
inline constexpr TextRow kExperimentalNoAdvantage{"forecast_experimental_no_advantage", "Experimental — no proven advantage", "Eksperimen — tiada kelebihan terbukti", "实验性 — 未证明有优势", "實驗性 — 未證明有優勢"};
inline constexpr TextRow kCollectingEvidence{"forecast_collecting_evidence", "Collecting validation evidence", "Mengumpul bukti pengesahan", "正在收集验证证据", "正在收集驗證證據"};
inline constexpr TextRow kBullishAgainstBearish{"forecast_row_bullish_against_bearish", "Bullish against Bearish", "Menaik berbanding Menurun", "看涨对比看跌", "看漲對比看跌"};
inline constexpr TextRow kNoClearSide{"forecast_no_clear_side", "No clear side", "Tiada pihak yang jelas", "没有明确方向", "沒有明確方向"};
// The side is in the words and the plus sign is fixed, so {points} has to be the size of the lead
// without a sign. Bullish 45 against Bearish 33 gives "Bullish +12", and the reverse takes
// kBearishBy with 12; a negative number would read "+-12".
inline constexpr TextRow kBullishBy{"forecast_bullish_by", "Bullish +{points}", "Menaik +{points}", "看涨 +{points}", "看漲 +{points}"};
inline constexpr TextRow kBearishBy{"forecast_bearish_by", "Bearish +{points}", "Menurun +{points}", "看跌 +{points}", "看跌 +{points}"};
// A probability of 60% for Bullish is easily read as six winning trades in ten. This remark denies
// that reading, so the denial has to survive any rewording in each language.
inline constexpr TextRow kProbabilityRemark{"forecast_probability_remark", "Remark: Experimental model estimates—not trading win rates or guarantees. Trading can result in losses. Trade at your own risk.", "Catatan: Anggaran model eksperimen—bukan kadar kemenangan dagangan atau jaminan. Dagangan boleh mengakibatkan kerugian. Berdagang atas risiko sendiri.", "备注：实验性模型估计——不是交易胜率或保证。交易可能导致亏损。风险自负。", "備註：實驗性模型估計——不是交易勝率或保證。交易可能導致虧損。風險自負。"};

// Readiness, price estimates and timing.
inline constexpr TextRow kReadinessTitle{"forecast_readiness_title", "Forecast data readiness", "Kesediaan data ramalan", "预测数据就绪状态", "預測資料就緒狀態"};
// The bracketed words keep a good grade from being read as leave to trade. kSufficientMeasurement,
// kAllChecksPassed and kNonOverlappingNote draw the same line, so their wording should stay in
// step.
inline constexpr TextRow kRowModelResearchQuality{"forecast_row_model_research_quality", "Model research quality (not trading approval)", "Kualiti penyelidikan model (bukan kelulusan dagangan)", "模型研究质量（并非交易批准）", "模型研究品質（並非交易核准）"};
// Names the checks that were not passed; kAllChecksPassed has the words for when there are none.
inline constexpr TextRow kRowResearchChecksFailed{"forecast_row_research_checks_failed", "Research checks not passed", "Semakan penyelidikan tidak lulus", "未通过的研究检查", "未通過的研究檢查"};
inline constexpr TextRow kPriceEstimatesTitle{"forecast_prices_title", "Price estimates", "Anggaran harga", "价格估计", "價格估計"};
inline constexpr TextRow kRowMedianPriceEstimate{"forecast_row_median_price_estimate", "Median price estimate", "Anggaran harga median", "中位价格估计", "中位價格估計"};
inline constexpr TextRow kTimingTitle{"forecast_timing_title", "Data timing & quality", "Masa & kualiti data", "数据时间与质量", "資料時間與品質"};
inline constexpr TextRow kRowModelTrainedAt{"forecast_row_model_trained_at", "Model trained at", "Model dilatih pada", "模型训练时间", "模型訓練時間"};
inline constexpr TextRow kRowClosedCandles{"forecast_row_closed_candles", "Closed candles", "Lilin tertutup", "已收盘K线", "已收盤K線"};
// The label fixes the unit, so two minutes have to appear as 120 and not as "2m".
inline constexpr TextRow kRowSourceAge{"forecast_row_source_age", "Source age (seconds)", "Usia sumber (saat)", "源数据时长（秒）", "來源資料時長（秒）"};
// A z-score is a distance from the mean in standard deviations: 3 says that the most unusual
// feature lies three of them away from its mean.
inline constexpr TextRow kRowMaxZ{"forecast_row_max_z", "Max feature z-score", "Skor-z ciri maksimum", "最大特征 z 分数", "最大特徵 z 分數"};
inline constexpr TextRow kDriftWarningNote{"forecast_drift_warning_note", "Input drift warning: conditions differ from training.", "Amaran hanyutan input: keadaan berbeza daripada latihan.", "输入漂移警告：当前状况与训练时不同。", "輸入漂移警告：目前狀況與訓練時不同。"};

// The Validation view.
inline constexpr TextRow kCalibrationNote{"forecast_calibration_note", "Calibration error compares original predicted probabilities with observed frequencies in five disjoint bins per class. Lower is better; values use a 0–1 scale, not accuracy. Small or partial samples remain descriptive. This does not recalibrate the model or approve trading; targets can still be dependent.", "Ralat penentukuran membandingkan kebarangkalian ramalan asal dengan kekerapan yang diperhatikan dalam lima bin berasingan bagi setiap kelas. Lebih rendah lebih baik; nilai menggunakan skala 0–1, bukan ketepatan. Sampel kecil atau separa kekal deskriptif. Ini tidak menentukur semula model atau meluluskan dagangan; sasaran masih boleh bergantung.", "校准误差将原始预测概率与每个类别五个互不重叠分箱中的观察频率进行比较。越低越好；数值采用 0–1 刻度，而非准确率。小样本或部分样本仅作描述。这不会重新校准模型，也不代表批准交易；目标之间仍可能相关。", "校準誤差將原始預測機率與每個類別五個互不重疊分箱中的觀察頻率進行比較。越低越好；數值採用 0–1 刻度，而非準確率。小樣本或部分樣本僅作描述。這不會重新校準模型，也不代表核准交易；目標之間仍可能相關。"};
// Keeps two models apart: the research scores belong to the one frozen before refitting, while the
// live one has new coefficients and calibration carried over. Good held-out figures therefore do
// not prove the live model; later published outcomes do that.
inline constexpr TextRow kPreRefitNote{"forecast_pre_refit_note", "Research scores describe the frozen pre-refit model on unseen targets. Live coefficients are subsequently refitted using all eligible matured history; calibration is transferred from chronological out-of-sample data. Only subsequent publication-verified outcomes validate the refitted model.", "Skor penyelidikan menerangkan model pra-pemasangan semula yang dibekukan pada sasaran yang belum dilihat. Pekali langsung kemudian dipasang semula menggunakan semua sejarah matang yang layak; penentukuran dipindahkan daripada data luar sampel mengikut kronologi. Hanya hasil kemudian yang disahkan penerbitan mengesahkan model yang dipasang semula.", "研究分数描述的是冻结的重新拟合前模型在未见目标上的表现。实盘系数随后使用全部符合条件的已到期历史重新拟合；校准沿用按时间顺序的样本外数据。只有之后经发布核实的结果才能验证重新拟合的模型。", "研究分數描述的是凍結的重新擬合前模型在未見目標上的表現。實盤係數隨後使用全部符合條件的已到期歷史重新擬合；校準沿用按時間順序的樣本外資料。只有之後經發布核實的結果才能驗證重新擬合的模型。"};
// Dropping overlaps removes shared time spans but not dependence: two neighbouring 4h targets can
// still follow the same market move. The number of targets thus overstates how much independent
// evidence there is.
inline constexpr TextRow kNonOverlappingNote{"forecast_non_overlapping_note", "Non-overlapping targets still have dependent outcomes. Model quality does not authorize trading.", "Sasaran tidak bertindih masih mempunyai hasil yang bergantung. Kualiti model tidak membenarkan dagangan.", "不重叠的目标仍有相关的结果。模型质量不代表授权交易。", "不重疊的目標仍有相關的結果。模型品質不代表授權交易。"};
inline constexpr TextRow kHeldOutTitle{"forecast_held_out_title", "Held-out evaluation", "Penilaian ujian simpanan", "留出测试评估", "保留測試評估"};
// {index} is shown as it is filled in, so a caller that counts from 0 has to add 1 if the first
// fold is to read "Fold 1".
inline constexpr TextRow kFoldTitle{"forecast_fold_title", "Walk-forward folds · Fold {index}", "Lipatan ujian ke hadapan · Lipatan {index}", "滚动前向验证分段 · 分段 {index}", "滾動前向驗證分段 · 分段 {index}"};
// Covers the current model version alone, while kRollingForwardTitle spans several. Figures under
// the two titles are therefore not the record of one and the same model.
inline constexpr TextRow kCurrentForwardTitle{"forecast_current_forward_title", "Actual forward performance — current model version", "Prestasi ke hadapan sebenar — versi model semasa", "实际前向表现 — 当前模型版本", "實際前向表現 — 目前模型版本"};
// Only {days} varies; "V2" and the mention of several versions are fixed words. 30 gives "30 days"
// in English and "30天", without a space, in Chinese.
inline constexpr TextRow kRollingForwardTitle{"forecast_rolling_forward_title", "Rolling V2 forward performance — {days} days, multiple model versions", "Prestasi ke hadapan V2 bergulir — {days} hari, pelbagai versi model", "V2滚动前向表现 — {days}天，多个模型版本", "V2滾動前向表現 — {days}天，多個模型版本"};

// Rows of the evidence panels.
inline constexpr TextRow kRowEvidenceProcessing{"forecast_row_evidence_processing", "Evidence processing", "Pemprosesan bukti", "证据处理", "證據處理"};
// Tells waiting from an empty result: while the refresh is queued, showing 0 would claim that a
// count had been made.
inline constexpr TextRow kRefreshQueued{"forecast_refresh_queued", "Evidence refresh queued — not zero observations", "Penyegaran bukti dalam baris gilir — bukan sifar pemerhatian", "证据刷新已排队 — 并非零观察", "證據重新整理已排隊 — 並非零觀察"};
// A capped window leaves out part of the history, so its figures describe only the records that
// were used. With a limit of 500, a window of 800 records is capped, while one of 300 fits
// kCalculatedWithinLimit. kRowEvidenceRecordLimit names the limit itself.
inline constexpr TextRow kEvidenceCapped{"forecast_evidence_capped", "Evidence capped — incomplete historical window", "Bukti dihadkan — tetingkap sejarah tidak lengkap", "证据已封顶 — 历史窗口不完整", "證據已封頂 — 歷史視窗不完整"};
inline constexpr TextRow kCalculatedWithinLimit{"forecast_calculated_within_limit", "Calculated within the configured limit", "Dikira dalam had yang ditetapkan", "在配置的限制内计算", "在設定的限制內計算"};
// Sufficient refers to the amount of evidence, not to the result: a model can be measured well and
// still score badly.
inline constexpr TextRow kSufficientMeasurement{"forecast_sufficient_measurement", "Sufficient measurement — not trading approval", "Pengukuran mencukupi — bukan kelulusan dagangan", "测量充分 — 并非交易批准", "測量充分 — 並非交易核准"};
inline constexpr TextRow kRowForwardLimitations{"forecast_row_forward_limitations", "Forward evidence limitations", "Had bukti ke hadapan", "前向证据的局限", "前向證據的侷限"};
// The Brier score is the mean squared gap between predicted probabilities and outcomes, so lower
// is better and 0 is perfect. As a proper name it stays the same in each language.
inline constexpr TextRow kRowBrier{"forecast_row_brier", "Brier", "Brier", "Brier", "Brier"};
inline constexpr TextRow kBaseline{"forecast_baseline", "Baseline", "Garis dasar", "基线", "基線"};
// Because a lower Brier score is better, an improvement is a score below the baseline. Taken
// relative to the baseline, 0.18 against 0.20 is 10%.
inline constexpr TextRow kRowBrierImprovement{"forecast_row_brier_improvement", "Brier improvement over baseline (%)", "Penambahbaikan Brier berbanding garis dasar (%)", "Brier 相对基线的改进（%）", "Brier 相對基線的改進（%）"};
// Mean absolute error drops the signs before averaging: misses of 1, -2 and 3 give 2, not 0.67.
// The unit is in this label but not in kMaeShort, so a value beside that one has to bring its own.
inline constexpr TextRow kRowMae{"forecast_row_mae", "MAE (%)", "MAE (%)", "MAE（%）", "MAE（%）"};
inline constexpr TextRow kMaeShort{"forecast_mae_short", "MAE", "MAE", "MAE", "MAE"};
inline constexpr TextRow kRowMaeImprovement{"forecast_row_mae_improvement", "MAE improvement over baseline (%)", "Penambahbaikan MAE berbanding garis dasar (%)", "MAE 相对基线的改进（%）", "MAE 相對基線的改進（%）"};
// Coverage is the share of outcomes that fell inside the predicted range: 156 of 200 is 78%, to be
// held against the nominal 80%. A much lower share means ranges that are too narrow, a much higher
// one ranges that are too wide.
inline constexpr TextRow kRowObservedCoverage{"forecast_row_observed_coverage", "Observed forward range coverage", "Liputan julat ke hadapan yang diperhatikan", "观察到的前向区间覆盖率", "觀察到的前向區間覆蓋率"};
// The same measure on held-out data instead of forward outcomes, so the two can differ.
inline constexpr TextRow kRowHeldOutCoverage{"forecast_row_held_out_coverage", "Held-out range coverage", "Liputan julat ujian simpanan", "留出区间覆盖率", "保留區間覆蓋率"};
inline constexpr TextRow kRowBaselineTarget{"forecast_row_baseline_target", "Baseline / target", "Garis dasar / sasaran", "基线 / 目标", "基線 / 目標"};
inline constexpr TextRow kRowUnfamiliarFraction{"forecast_row_unfamiliar_fraction", "Unfamiliar-condition fraction", "Pecahan keadaan luar biasa", "陌生状况比例", "陌生狀況比例"};
// Width has to be read together with coverage: a narrower range is better only while it still
// holds the expected share of outcomes.
inline constexpr TextRow kRowMeanIntervalWidth{"forecast_row_mean_interval_width", "Mean interval width (%)", "Purata lebar julat (%)", "平均区间宽度（%）", "平均區間寬度（%）"};
inline constexpr TextRow kRowEvidenceRecordLimit{"forecast_row_evidence_record_limit", "Evidence record limit", "Had rekod bukti", "证据记录上限", "證據記錄上限"};
// Without overlaps, 30 days hold at most 30 targets of one day each, so a small number here need
// not mean missing data.
inline constexpr TextRow kRowHeldOutTargets{"forecast_row_held_out_targets", "Held-out targets (non-overlapping, still dependent)", "Sasaran ujian simpanan (tidak bertindih, masih bergantung)", "留出目标（不重叠，仍相关）", "保留目標（不重疊，仍相關）"};
inline constexpr TextRow kRowSamples{"forecast_row_samples", "Samples", "Sampel", "样本", "樣本"};
inline constexpr TextRow kRowCalibrationEvidence{"forecast_row_calibration_evidence", "Calibration evidence", "Bukti penentukuran", "校准证据", "校準證據"};
// Averages the errors of the three classes, whereas kRowLargestClassError shows the worst one.
// Errors of 0.02, 0.05 and 0.11 give 0.06 and 0.11, so a good average can hide one poor class.
inline constexpr TextRow kRowCalibrationError{"forecast_row_calibration_error", "Calibration error (class-average)", "Ralat penentukuran (purata kelas)", "校准误差（类别平均）", "校準誤差（類別平均）"};
inline constexpr TextRow kRowLargestClassError{"forecast_row_largest_class_error", "Largest class calibration error", "Ralat penentukuran kelas terbesar", "最大类别校准误差", "最大類別校準誤差"};
inline constexpr TextRow kRowBullishCalibration{"forecast_row_bullish_calibration", "Bullish calibration error", "Ralat penentukuran menaik", "看涨校准误差", "看漲校準誤差"};
inline constexpr TextRow kRowNeutralCalibration{"forecast_row_neutral_calibration", "Neutral calibration error", "Ralat penentukuran neutral", "中性校准误差", "中性校準誤差"};
inline constexpr TextRow kRowBearishCalibration{"forecast_row_bearish_calibration", "Bearish calibration error", "Ralat penentukuran menurun", "看跌校准误差", "看跌校準誤差"};
// Calibration error needs the probabilities as they were predicted, so a target without them
// cannot count towards it. kRowTargetsMissingProbabilities names those left out.
inline constexpr TextRow kRowTargetsWithProbabilities{"forecast_row_targets_with_probabilities", "Targets with original probabilities", "Sasaran dengan kebarangkalian asal", "具有原始概率的目标", "具有原始機率的目標"};
inline constexpr TextRow kRowTargetsMissingProbabilities{"forecast_row_targets_missing_probabilities", "Targets missing valid probabilities", "Sasaran tanpa kebarangkalian sah", "缺少有效概率的目标", "缺少有效機率的目標"};
// Counted before overlapping targets are dropped, so it can be larger than the number of targets
// scored without contradicting it.
inline constexpr TextRow kRowResolvedTargets{"forecast_row_resolved_targets", "Resolved targets before overlap filtering", "Sasaran selesai sebelum penapisan pertindihan", "重叠过滤前已结算的目标", "重疊過濾前已結算的目標"};
inline constexpr TextRow kRowFoldLimitation{"forecast_row_fold_limitation", "Fold evaluation limitation", "Had penilaian lipatan", "分段评估的局限", "分段評估的侷限"};
inline constexpr TextRow kRowModelVersion{"forecast_row_model_version", "Model version", "Versi model", "模型版本", "模型版本"};
inline constexpr TextRow kRowModelType{"forecast_row_model_type", "Model type", "Jenis model", "模型类型", "模型類型"};
// Chinese nouns have no plural form here, so both Chinese texts add 数 or 數, "number", to differ
// from kRowModelVersion. They read as a count, and a list of version names would not fit them.
inline constexpr TextRow kRowModelVersions{"forecast_row_model_versions", "Model versions", "Versi-versi model", "模型版本数", "模型版本數"};
inline constexpr TextRow kRowEvidenceCalculated{"forecast_row_evidence_calculated", "Evidence last calculated", "Bukti terakhir dikira", "证据最后计算时间", "證據最後計算時間"};
// Together with kRowLastScoredTarget this bounds the scored span. The start is a source candle and
// the end a target, so the span reaches one horizon past its last source.
inline constexpr TextRow kRowFirstScoredSource{"forecast_row_first_scored_source", "First scored source", "Sumber pertama yang dinilai", "首个评分源K线", "首個評分來源K線"};
inline constexpr TextRow kRowLastScoredTarget{"forecast_row_last_scored_target", "Last scored target", "Sasaran terakhir yang dinilai", "最后评分目标", "最後評分目標"};

// Calibration status, fold failures and evidence limitations.
inline constexpr TextRow kCalibrationPartial{"forecast_calibration_partial", "Partial original-probability coverage", "Liputan kebarangkalian asal separa", "原始概率覆盖不完整", "原始機率覆蓋不完整"};
inline constexpr TextRow kCalibrationInputsMissing{"forecast_calibration_inputs_missing", "Original probabilities unavailable — cannot calculate", "Kebarangkalian asal tidak tersedia — tidak dapat dikira", "原始概率不可用 — 无法计算", "原始機率不可用 — 無法計算"};
inline constexpr TextRow kFoldHistoryShortage{"forecast_fold_history_shortage", "Insufficient eligible history for the fold", "Sejarah layak tidak mencukupi untuk lipatan", "该分段的合格历史不足", "該分段的合格歷史不足"};
// The limits are fixed words in each text. A split of 60 samples without a Bearish one falls
// short, and so does one of 39 samples with all three classes.
inline constexpr TextRow kFoldSampleShortage{"forecast_fold_sample_shortage", "A split needs at least 40 samples and all three classes", "Setiap pecahan memerlukan sekurang-kurangnya 40 sampel dan ketiga-tiga kelas", "每个切分至少需要 40 个样本并包含全部三个类别", "每個切分至少需要 40 個樣本並包含全部三個類別"};
inline constexpr TextRow kFoldInvalidData{"forecast_fold_invalid_data", "Invalid fold inputs", "Input lipatan tidak sah", "分段输入无效", "分段輸入無效"};
// Names no cause, unlike the three rows before it. kFoldCauseUnknown differs again: there the
// artifact holds no record of why the fold failed.
inline constexpr TextRow kFoldEvaluationFailed{"forecast_fold_evaluation_failed", "Fold evaluation failed", "Penilaian lipatan gagal", "分段评估失败", "分段評估失敗"};
inline constexpr TextRow kFoldCauseUnknown{"forecast_fold_cause_unknown", "Older artifact did not preserve the fold failure cause", "Artifak lama tidak menyimpan punca kegagalan lipatan", "旧版产物未保留分段失败原因", "舊版產物未保留分段失敗原因"};
inline constexpr TextRow kRecoveryCapped{"forecast_recovery_capped", "Original-probability recovery limited — partial calibration inputs", "Pemulihan kebarangkalian asal terhad — input penentukuran separa", "原始概率恢复受限 — 校准输入不完整", "原始機率恢復受限 — 校準輸入不完整"};
// A bare word without a colon or placeholder, so whatever shows it has to join the required value
// to it.
inline constexpr TextRow kRequired{"forecast_required", "Required", "Diperlukan", "要求", "要求"};

// Research checks.
inline constexpr TextRow kAllChecksPassed{"forecast_all_checks_passed", "All research checks passed — not trading approval", "Semua semakan penyelidikan lulus — bukan kelulusan dagangan", "所有研究检查均已通过 — 并非交易批准", "所有研究檢查均已通過 — 並非交易核准"};
// Skill compares a score with that of a reference forecast: above 0 is better, 0 is equal and
// below 0 is worse. Higher is therefore better here, although a lower Brier score is.
inline constexpr TextRow kCheckReplayBrierSkill{"forecast_check_replay_brier_skill", "Replay Brier skill", "Kemahiran Brier main semula", "回放 Brier 技能", "回放 Brier 技能"};
inline constexpr TextRow kCheckReplayMaeSkill{"forecast_check_replay_mae_skill", "Replay MAE skill", "Kemahiran MAE main semula", "回放 MAE 技能", "回放 MAE 技能"};
inline constexpr TextRow kCheckFoldCount{"forecast_check_fold_count", "Chronological replay folds", "Lipatan main semula kronologi", "按时间顺序的回放分段", "按時間順序的回放分段"};
// To abstain is to withhold a forecast, here because conditions are unfamiliar, so this check is
// about how often that happens and not about accuracy.
inline constexpr TextRow kCheckOodAbstention{"forecast_check_ood_abstention", "Unfamiliar-condition abstentions", "Pengecualian keadaan luar biasa", "陌生状况下的弃权", "陌生狀況下的棄權"};
// clang-format on

}  // namespace forecast::texts

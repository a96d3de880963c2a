/*
 * Gives the forecast's labels as constant rows, grouped by vocabulary, each with a key followed by
 * English, Malay, Simplified Chinese and Traditional Chinese. The rows carry no server codes, so
 * the link from a code to its row has to be kept where the label is chosen. Several rows differ by
 * a single word that carries the meaning, so compare the neighbours before rewording one.
 */
#pragma once
// The Market Forecast's texts in the four languages: the status, quality and model labels, the
// evidence vocabularies and the card's own words.

#include "common/texts/text_row.h"

namespace forecast::texts {

using ::texts::sharedChinese;
using ::texts::TextRow;

// clang-format off
// Forecast status codes.
inline constexpr TextRow kStatusShadow{"forecast_status_shadow", "Shadow only", "Bayangan sahaja", "仅影子模式", "僅影子模式"};
// The part after the dash says what is needed before forecasts can run; the four languages keep
// this two-part form.
inline constexpr TextRow kStatusDisabled{"forecast_status_disabled", "Disabled — deployment and model review required", "Dilumpuhkan — penggunaan dan semakan model diperlukan", "已停用 — 需要部署并审查模型", "已停用 — 需要部署並審查模型"};
// Shares "forecast withheld" with kStatusOutOfDistribution. Only the reason before the dash
// differs, so keep the second half alike in both.
inline constexpr TextRow kStatusStaleData{"forecast_status_stale", "Stale data — forecast withheld", "Data lapuk — ramalan ditahan", "数据过时 — 暂不发布预测", "資料過時 — 暫不發布預測"};
// Says that there is no model at all, while kStatusModelExpired and kStatusModelInvalid speak of
// one that exists but cannot be used.
inline constexpr TextRow kStatusModelMissing{"forecast_status_model_missing", "No trained model", "Tiada model terlatih", "没有已训练的模型", "沒有已訓練的模型"};
inline constexpr TextRow kStatusV2Pending{"forecast_status_v2_pending", "V2 model training pending", "Latihan model V2 belum selesai", "V2 模型训练待完成", "V2 模型訓練待完成"};
// Readers get "unfamiliar conditions" for out of distribution, meaning inputs unlike those the
// model learned from. kReliabilityUnfamiliar and kCheckHeldoutOod use the same plain words.
inline constexpr TextRow kStatusOutOfDistribution{"forecast_status_ood", "Unfamiliar conditions — forecast withheld", "Keadaan luar biasa — ramalan ditahan", "市场状况陌生 — 暂不发布预测", "市場狀況陌生 — 暫不發布預測"};
inline constexpr TextRow kStatusModelExpired{"forecast_status_model_expired", "Model expired", "Model tamat tempoh", "模型已过期", "模型已過期"};
inline constexpr TextRow kStatusUncalibrated{"forecast_status_uncalibrated", "Uncalibrated analogues", "Analog belum ditentukur", "类比样本未校准", "類比樣本未校準"};
// With a stop at 95 and a target at 110, a reference price of 94 or 112 is outside the interval
// and 100 is inside.
inline constexpr TextRow kStatusLevelReached{"forecast_status_level_reached", "Reference price is outside the stop–target interval", "Harga rujukan di luar julat henti–sasaran", "参考价格位于止损–目标区间之外", "參考價格位於停損–目標區間之外"};
// Covers two causes in one text, too few analogues and analogues too unlike the present, so it
// does not tell the reader which one applies.
inline constexpr TextRow kStatusFewAnalogues{"forecast_status_few_analogues", "Too few or dissimilar historical analogues", "Analog sejarah terlalu sedikit atau tidak serupa", "历史类比样本过少或不相似", "歷史類比樣本過少或不相似"};
inline constexpr TextRow kStatusModelInvalid{"forecast_status_model_invalid", "Invalid / incompatible model", "Model tidak sah / tidak serasi", "模型无效 / 不兼容", "模型無效 / 不相容"};
// Contiguous is the point: 300 candles with a gap in the middle are not 300 candles in a row.
inline constexpr TextRow kStatusShortHistory{"forecast_status_short_history", "Insufficient contiguous candle history", "Sejarah lilin berterusan tidak mencukupi", "连续K线历史不足", "連續K線歷史不足"};
// Names no particular cause, unlike the more specific rows above.
inline constexpr TextRow kStatusNotReady{"forecast_status_not_ready", "Not ready / insufficient evidence", "Belum sedia / bukti tidak mencukupi", "未就绪 / 证据不足", "未就緒 / 證據不足"};

// Model quality.
inline constexpr TextRow kQualityPromising{"forecast_quality_promising", "Promising research evidence", "Bukti penyelidikan yang menjanjikan", "有前景的研究证据", "有前景的研究證據"};
// A verdict on the evidence at hand, whereas kQualityInsufficient says that there is too little
// evidence for a verdict.
inline constexpr TextRow kQualityNoEdge{"forecast_quality_no_edge", "No demonstrated edge", "Tiada kelebihan terbukti", "未显示优势", "未顯示優勢"};
inline constexpr TextRow kQualityInsufficient{"forecast_quality_insufficient", "Insufficient evidence", "Bukti tidak mencukupi", "证据不足", "證據不足"};

// Model families.
inline constexpr TextRow kFamilyBenchmark{"forecast_family_benchmark", "Frequency / no-change benchmark", "Penanda aras kekerapan / tiada perubahan", "频率 / 无变化基准", "頻率 / 無變化基準"};
// The boosted rows that follow begin with "Boosted challenger +" and differ only in the inputs
// they add, so the shared beginning lets readers compare them.
inline constexpr TextRow kFamilyBoostedStumps{"forecast_family_boosted_stumps", "Regularized boosted-tree challenger", "Pencabar pokok dirangsang teratur", "正则化提升树挑战模型", "正則化提升樹挑戰模型"};
inline constexpr TextRow kFamilyContextBoost{"forecast_family_context_boost", "Boosted challenger + closed context", "Pencabar dirangsang + konteks tertutup", "提升挑战模型 + 已收盘背景", "提升挑戰模型 + 已收盤背景"};
inline constexpr TextRow kFamilyMarketBoost{"forecast_family_market_boost", "Boosted challenger + BTC context", "Pencabar dirangsang + konteks BTC", "提升挑战模型 + BTC 背景", "提升挑戰模型 + BTC 背景"};
inline constexpr TextRow kFamilyScannerBoost{"forecast_family_scanner_boost", "Boosted challenger + scanner indicators", "Pencabar dirangsang + penunjuk pengimbas", "提升挑战模型 + 扫描指标", "提升挑戰模型 + 掃描指標"};
inline constexpr TextRow kFamilyFlowBoost{"forecast_family_flow_boost", "Boosted challenger + taker flow & funding", "Pencabar dirangsang + aliran pengambil & pembiayaan", "提升挑战模型 + 主动成交流与资金费率", "提升挑戰模型 + 主動成交流與資金費率"};
// Adds OI, open interest, to the flow and funding of the row above. The Chinese texts spell it
// out.
inline constexpr TextRow kFamilyDerivativesBoost{"forecast_family_derivatives_boost", "Boosted challenger + flow, funding & OI", "Pencabar dirangsang + aliran, pembiayaan & OI", "提升挑战模型 + 成交流、资金费率与持仓量", "提升挑戰模型 + 成交流、資金費率與持倉量"};
// Pooled means one model fitted on the data of all coins together, not one model per coin.
inline constexpr TextRow kFamilyPooledLinear{"forecast_family_pooled_linear", "Pooled linear (all coins)", "Linear gabungan (semua syiling)", "合并线性（全部币种）", "合併線性（全部幣種）"};
inline constexpr TextRow kFamilyPooledBoost{"forecast_family_pooled_boost", "Pooled boosted (all coins)", "Dirangsang gabungan (semua syiling)", "合并提升（全部币种）", "合併提升（全部幣種）"};
inline constexpr TextRow kFamilyQuadratic{"forecast_family_quadratic", "Nonlinear challenger", "Pencabar tak linear", "非线性挑战模型", "非線性挑戰模型"};
inline constexpr TextRow kFamilyLinear{"forecast_family_linear", "Linear baseline", "Garis dasar linear", "线性基线", "線性基線"};
inline constexpr TextRow kFamilyRobustLinear{"forecast_family_robust_linear", "Experimental robust linear", "Linear teguh eksperimen", "实验性稳健线性", "實驗性穩健線性"};

// Reliability status.
inline constexpr TextRow kReliabilityPaperSupported{"forecast_reliability_paper_supported", "Evidence supports paper monitoring", "Bukti menyokong pemantauan kertas", "证据支持模拟盘监测", "證據支持模擬盤監測"};
// Keep both halves: the improvement belongs to the policy, and the version now in use has not
// shown it yet.
inline constexpr TextRow kReliabilityVersionPending{"forecast_reliability_version_pending", "Policy improvement; current version still pending", "Penambahbaikan dasar; versi semasa masih menunggu", "策略有改进；当前版本仍待验证", "策略有改進；目前版本仍待驗證"};
inline constexpr TextRow kReliabilityMeasured{"forecast_reliability_measured", "Measured improvement over baseline", "Penambahbaikan terukur berbanding garis dasar", "相对基线有可测改进", "相對基線有可測改進"};
inline constexpr TextRow kReliabilityChecksFailed{"forecast_reliability_checks_failed", "Quality checks not passed", "Semakan kualiti tidak lulus", "未通过质量检查", "未通過品質檢查"};
inline constexpr TextRow kReliabilityNoImprovement{"forecast_reliability_no_improvement", "No demonstrated improvement", "Tiada penambahbaikan terbukti", "未显示改进", "未顯示改進"};
inline constexpr TextRow kReliabilityUnderperformance{"forecast_reliability_underperformance", "Recent underperformance", "Prestasi rendah baru-baru ini", "近期表现欠佳", "近期表現欠佳"};
inline constexpr TextRow kReliabilityIncomplete{"forecast_reliability_incomplete", "Incomplete evidence", "Bukti tidak lengkap", "证据不完整", "證據不完整"};
inline constexpr TextRow kReliabilityUnfamiliar{"forecast_reliability_unfamiliar", "Unfamiliar current conditions", "Keadaan semasa luar biasa", "当前状况陌生", "目前狀況陌生"};
// Speaks of the band the current probability falls in, not of the whole model, which may have
// ample evidence in one band and little in another.
inline constexpr TextRow kReliabilityBandUnsupported{"forecast_reliability_band_unsupported", "Current probability band needs more evidence", "Jalur kebarangkalian semasa memerlukan lebih bukti", "当前概率区间需要更多证据", "目前機率區間需要更多證據"};
// Paper means simulated trading, as the Chinese texts say outright. "Observed" and "subset" limit
// the claim and should survive a rewording.
inline constexpr TextRow kReliabilityObservational{"forecast_reliability_observational", "Observed paper-subset improvement", "Penambahbaikan subset kertas yang diperhatikan", "观察到的模拟子集改进", "觀察到的模擬子集改進"};

// Drift status.
inline constexpr TextRow kDriftOk{"forecast_drift_ok", "No drift", "Tiada hanyutan", "无漂移", "無漂移"};
// The milder of the two input labels. By the limits in the registry's explanation, 2 differing
// inputs are a shift and 3 are a drift.
inline constexpr TextRow kDriftInputShift{"forecast_drift_input_shift", "Input shift", "Anjakan input", "输入偏移", "輸入偏移"};
inline constexpr TextRow kDriftInput{"forecast_drift_input", "Input drift", "Hanyutan input", "输入漂移", "輸入漂移"};
// Concerns results, not inputs: live forecasts do worse than the baseline, which can happen while
// the inputs still look as they did in training.
inline constexpr TextRow kDriftPerformance{"forecast_drift_performance", "Performance drift", "Hanyutan prestasi", "表现漂移", "表現漂移"};
// Not the same as kDriftNotChecked: here recent data is too scarce for a verdict, there no check
// has been made yet.
inline constexpr TextRow kDriftInsufficient{"forecast_drift_insufficient", "Too little recent data", "Data terkini terlalu sedikit", "近期数据太少", "近期資料太少"};
inline constexpr TextRow kDriftNotChecked{"forecast_drift_not_checked", "Not checked yet", "Belum disemak", "尚未检查", "尚未檢查"};

// Registry events.
inline constexpr TextRow kEventPromisingGained{"forecast_event_promising_gained", "Became PROMISING", "Menjadi PROMISING", "变为 PROMISING", "變為 PROMISING"};
inline constexpr TextRow kEventPromisingLost{"forecast_event_promising_lost", "Lost PROMISING", "Hilang PROMISING", "失去 PROMISING", "失去 PROMISING"};
inline constexpr TextRow kEventDriftDetected{"forecast_event_drift_detected", "Drift detected", "Hanyutan dikesan", "检测到漂移", "偵測到漂移"};
inline constexpr TextRow kEventDriftCleared{"forecast_event_drift_cleared", "Drift cleared", "Hanyutan hilang", "漂移已消除", "漂移已消除"};

// Evidence checks.
inline constexpr TextRow kCheckHeldoutSamples{"forecast_check_heldout_samples", "Held-out samples", "Sampel ketepikan", "留出样本", "保留樣本"};
inline constexpr TextRow kCheckFoldSamples{"forecast_check_fold_samples", "Fold samples", "Sampel lipatan", "折样本", "折樣本"};
// Walk-forward testing scores a model on data later than the data it learned from, fold after
// fold; this row is about the folds taken together.
inline constexpr TextRow kCheckWalkForward{"forecast_check_walk_forward", "Combined walk-forward skill", "Kemahiran langkah hadapan gabungan", "综合滚动前推技能", "綜合滾動前推技能"};
// The Brier score is the mean squared gap between a probability and the 0 or 1 that happened.
// Skill usually compares it with a baseline: 0.20 against 0.25 gives 1 − 0.20 / 0.25 = 0.2, and a
// value above zero beats the baseline.
inline constexpr TextRow kCheckBrierSkill{"forecast_check_brier_skill", "Held-out Brier skill", "Kemahiran Brier ketepikan", "留出 Brier 技能", "保留 Brier 技能"};
inline constexpr TextRow kCheckMaeSkill{"forecast_check_mae_skill", "Held-out MAE skill", "Kemahiran MAE ketepikan", "留出 MAE 技能", "保留 MAE 技能"};
// Counts folds instead of averaging them, so one very good fold cannot hide several poor ones.
inline constexpr TextRow kCheckFoldStability{"forecast_check_fold_stability", "Folds beating the Brier baseline", "Lipatan mengatasi garis dasar Brier", "优于 Brier 基线的折数", "優於 Brier 基線的折數"};
// Coverage is the share of outcomes that fell inside the predicted range: 80 of 100 is 80%.
inline constexpr TextRow kCheckIntervalCoverage{"forecast_check_interval_coverage", "Held-out interval coverage", "Liputan julat ketepikan", "留出区间覆盖率", "保留區間覆蓋率"};
inline constexpr TextRow kCheckHeldoutOod{"forecast_check_heldout_ood", "Held-out unfamiliar-condition fraction", "Pecahan keadaan luar biasa ketepikan", "留出陌生状况比例", "保留陌生狀況比例"};
// Calibration compares stated probabilities with frequencies: events given 70% should happen about
// 70 times in 100.
inline constexpr TextRow kCheckCalibrationError{"forecast_check_calibration_error", "Held-out calibration error", "Ralat penentukuran ketepikan", "留出校准误差", "保留校準誤差"};
// Worded as the failure itself, unlike its neighbours, which name what is measured. An interval
// from −0.01 to 0.05 is not above zero.
inline constexpr TextRow kCheckAdvantageInterval{"forecast_check_advantage_interval", "99% advantage interval not above zero", "Julat kelebihan 99% tidak melebihi sifar", "99% 优势区间未高于零", "99% 優勢區間未高於零"};
// Targets that overlap share the same price moves and count for less than their number: 100 hourly
// starts with a 4-hour horizon hold about 25 that do not overlap.
inline constexpr TextRow kCheckTrainingSamples{"forecast_check_training_samples", "Non-overlapping training samples", "Sampel latihan tidak bertindih", "不重叠训练样本", "不重疊訓練樣本"};
inline constexpr TextRow kCheckCalibrationSamples{"forecast_check_calibration_samples", "Non-overlapping calibration samples", "Sampel penentukuran tidak bertindih", "不重叠校准样本", "不重疊校準樣本"};
// The confidence level belongs to the interval's definition; kCheckIntervalCoverage is about how
// often outcomes landed inside it.
inline constexpr TextRow kCheckIntervalConfidence{"forecast_check_interval_confidence", "Held-out interval confidence level", "Tahap keyakinan julat ketepikan", "留出区间置信水平", "保留區間信賴水準"};
// The lower end of the interval is what matters: an advantage holds at this level only when even
// that end is above zero.
inline constexpr TextRow kCheckBrierInterval{"forecast_check_brier_interval", "Brier advantage · 99% lower bound", "Kelebihan Brier · had bawah 99%", "Brier 优势 · 99% 下限", "Brier 優勢 · 99% 下限"};
inline constexpr TextRow kCheckMaeInterval{"forecast_check_mae_interval", "Price-error advantage · 99% lower bound", "Kelebihan ralat harga · had bawah 99%", "价格误差优势 · 99% 下限", "價格誤差優勢 · 99% 下限"};

// The price range's widening note.
inline constexpr TextRow kRangeWidened{"forecast_range_widened", "Range widened ×{factor} from recent live outcomes", "Julat diluaskan ×{factor} daripada hasil langsung terkini", "根据近期实盘结果将区间放宽 ×{factor}", "根據近期實盤結果將區間放寬 ×{factor}"};
// clang-format on

}  // namespace forecast::texts

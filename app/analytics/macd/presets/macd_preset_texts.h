/*
 * Compile-time text rows, each holding a key and then its English, Malay, Simplified Chinese and
 * Traditional Chinese wording. Code can take a row by address: the preset editor returns pointers
 * to kRequired and kWholePeriods as its error values. The arrays are keyed by preset or noise
 * level instead of by screen label. kAllRows is filled by hand, so a new row, or a new array
 * element, needs its own line there.
 */
#pragma once
// The words of the MACD Profile Settings screen, the MACD Settings hub and the presets screen in
// the four languages; the known presets' descriptions and uses; the noise levels.

#include "common/texts/text_row.h"

namespace macd::preset_texts {

using ::texts::sharedChinese;
using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"macd_profile_settings_title", "MACD Profile Settings", "Tetapan Profil MACD", "MACD 配置设置", "MACD 設定"};
// The second sentence promises that the current profile stays in force during preparation. Whoever
// changes when a chosen profile takes effect has to change all four wordings too.
inline constexpr TextRow kIntro{"macd_profile_settings_intro", "Choose one managed MACD recommendation. Your current profile remains active while the selected history is prepared.", "Pilih satu cadangan MACD terurus. Profil semasa anda kekal aktif semasa sejarah yang dipilih disediakan.", "请选择一个托管的 MACD 推荐。在准备所选历史数据期间，您当前的配置保持有效。", "請選擇一個託管的 MACD 建議。在準備所選歷史資料期間，您目前的設定保持有效。"};
inline constexpr TextRow kChooser{"macd_profile_settings_chooser", "Recommended MACD profile", "Profil MACD yang disyorkan", "推荐的 MACD 配置", "建議的 MACD 設定"};
// The short caption; kNoiseLevel is a separate row with its own key, so rewording one leaves the
// other as it was.
inline constexpr TextRow kNoise{"macd_profile_settings_noise", "Noise", "Hingar", "噪声", "雜訊"};
inline constexpr TextRow kBestFor{"macd_profile_settings_best_for", "Best for", "Sesuai untuk", "适用于", "適用於"};
// These three captions name the lines, while kFastPeriod, kSlowPeriod and kSignalPeriod name their
// lengths.
inline constexpr TextRow kFast{"macd_profile_settings_fast", "Fast", "Pantas", "快线", "快線"};
inline constexpr TextRow kSlow{"macd_profile_settings_slow", "Slow", "Perlahan", "慢线", "慢線"};
inline constexpr TextRow kSignal{"macd_profile_settings_signal", "Signal", "Isyarat", "信号线", "訊號線"};
inline constexpr TextRow kSave{"macd_profile_settings_save", "Save", "Simpan", "保存", "儲存"};
inline constexpr TextRow kError{"macd_profile_settings_error", "Error", "Ralat", "错误", "錯誤"};
// This row and the next two word the states of one history preparation: done, running and failed.
inline constexpr TextRow kReady{"macd_profile_settings_ready", "Personal MACD history is ready", "Sejarah MACD peribadi telah sedia", "个人 MACD 历史数据已就绪", "個人 MACD 歷史資料已就緒"};
inline constexpr TextRow kPreparing{"macd_profile_settings_preparing", "Preparing personal MACD history", "Menyediakan sejarah MACD peribadi", "正在准备个人 MACD 历史数据", "正在準備個人 MACD 歷史資料"};
// The second sentence uses the verb of kSave in each language (Simpan, 保存, 儲存). If that label is
// reworded, this row has to follow, or it points to a label the user cannot find.
inline constexpr TextRow kFailed{"macd_profile_settings_failed", "MACD history preparation failed. Save again to retry.", "Penyediaan sejarah MACD gagal. Simpan sekali lagi untuk mencuba semula.", "MACD 历史数据准备失败。请再次保存以重试。", "MACD 歷史資料準備失敗。請再次儲存以重試。"};
// {days} and {bars} are placeholders and must stay spelled alike in all four languages. With 30
// and 200 filled in, the English reads "Results: 30 days · Warm-up: 200 candles".
inline constexpr TextRow kResults{"macd_profile_settings_results", "Results: {days} days · Warm-up: {bars} candles", "Keputusan: {days} hari · Pemanasan: {bars} lilin", "结果：{days} 天 · 预热：{bars} 根K线", "結果：{days} 天 · 預熱：{bars} 根K線"};
// Words two steps: the choice is stored already, but the history has only been started.
inline constexpr TextRow kSaved{"macd_profile_settings_saved", "MACD recommendation saved. Historical preparation has started.", "Cadangan MACD disimpan. Penyediaan sejarah telah bermula.", "MACD 推荐已保存。历史数据准备已开始。", "MACD 建議已儲存。歷史資料準備已開始。"};

// The Traditional Chinese text equals that of kTitle, so a row is identified by its key and not by
// its wording.
inline constexpr TextRow kHubTitle{"macd_settings_title", "MACD Settings", "Tetapan MACD", "MACD 设置", "MACD 設定"};
// One Chinese text serves both scripts, since these characters are written alike in Simplified and
// Traditional.
inline constexpr TextRow kAlertControls = sharedChinese("macd_settings_alert_controls", "Alert Controls", "Kawalan Amaran", "提醒控制");
inline constexpr TextRow kProfilePresets{"macd_settings_profile_presets", "Profile Presets", "Pratetap Profil", "配置预设", "設定檔預設"};
inline constexpr TextRow kAddPreset{"macd_presets_add", "Add preset", "Tambah pratetap", "添加预设", "新增預設"};
inline constexpr TextRow kEditPreset{"macd_presets_edit", "Edit preset", "Sunting pratetap", "编辑预设", "編輯預設"};
inline constexpr TextRow kAddMacdPreset{"macd_presets_dialog_add", "Add MACD preset", "Tambah pratetap MACD", "添加 MACD 预设", "新增 MACD 預設"};
inline constexpr TextRow kEditMacdPreset{"macd_presets_dialog_edit", "Edit MACD preset", "Sunting pratetap MACD", "编辑 MACD 预设", "編輯 MACD 預設"};
inline constexpr TextRow kPresetKey{"macd_presets_key", "Preset key", "Kunci pratetap", "预设键", "預設鍵"};
inline constexpr TextRow kName{"macd_presets_name", "Name", "Nama", "名称", "名稱"};
inline constexpr TextRow kDescription{"macd_presets_description", "Description", "Penerangan", "描述", "說明"};
inline constexpr TextRow kNoiseLevel{"macd_presets_noise_level", "Noise level", "Tahap hingar", "噪声级别", "雜訊等級"};
inline constexpr TextRow kSuggestedUse{"macd_presets_suggested_use", "Suggested use", "Penggunaan disyorkan", "建议用途", "建議用途"};
inline constexpr TextRow kFastPeriod{"macd_presets_fast_period", "Fast period", "Tempoh pantas", "快线周期", "快線週期"};
inline constexpr TextRow kSlowPeriod{"macd_presets_slow_period", "Slow period", "Tempoh perlahan", "慢线周期", "慢線週期"};
inline constexpr TextRow kSignalPeriod{"macd_presets_signal_period", "Signal period", "Tempoh isyarat", "信号周期", "訊號週期"};
// A caption only: the request carries the fixed words ENABLED or DISABLED from macdPresetBody, so
// rewording this row does not change what is sent.
inline constexpr TextRow kEnabled{"macd_presets_enabled", "Enabled", "Didayakan", "已启用", "已啟用"};
// In Traditional Chinese 預設 means both default and preset, so this row uses 設定檔 for the second
// word instead of repeating 預設.
inline constexpr TextRow kDefault{"macd_presets_default", "Default preset", "Pratetap lalai", "默认预设", "預設設定檔"};
inline constexpr TextRow kSortOrder{"macd_presets_sort_order", "Sort order", "Susunan isihan", "排序", "排序"};
// macdPresetBody returns this row's address in place of a body at the first period that is no
// whole number, such as 12.5. The text names no role or field, so it fits them all.
inline constexpr TextRow kWholePeriods{"macd_presets_whole_periods", "Profile periods must be whole numbers", "Tempoh profil mesti nombor bulat", "配置周期必须为整数", "設定檔週期必須為整數"};
// checkMacdPresetField returns this row's address for a blank text and null otherwise, so callers
// test the pointer and not the words.
inline constexpr TextRow kRequired{"macd_presets_required", "This field is required", "Medan ini diperlukan", "此字段为必填项", "此欄位為必填"};
inline constexpr TextRow kCancel{"macd_presets_cancel", "Cancel", "Batal", "取消", "取消"};
inline constexpr TextRow kRefresh{"macd_presets_refresh", "Refresh", "Muat semula", "刷新", "重新整理"};
inline constexpr TextRow kClose{"macd_presets_close", "Close", "Tutup", "关闭", "關閉"};

// The known presets' fixed descriptions and uses, in the key order of the preset names.
inline constexpr TextRow kDescriptions[] = {
  {"balanced_intraday", "Balanced responsiveness and confirmation for routine intraday trading.", "Keseimbangan tindak balas dan pengesahan untuk dagangan intrahari biasa.", "在响应速度和确认强度之间取得平衡，适合常规日内交易。", "在反應速度和確認強度之間取得平衡，適合一般日內交易。"},
  {"time_to_market", "Earlier entries with layered confirmation for fast-moving intraday markets.", "Kemasukan lebih awal dengan pengesahan berlapis untuk pasaran intrahari pantas.", "通过分层确认更早捕捉快速变化的日内行情。", "透過分層確認更早捕捉快速變化的日內行情。"},
  {"volatility_controlled", "Slower confirmation designed to reduce false signals during volatile periods.", "Pengesahan lebih perlahan untuk mengurangkan isyarat palsu semasa turun naik tinggi.", "采用较慢确认，在高波动期间减少错误信号。", "採用較慢確認，在高波動期間減少錯誤訊號。"},
  {"aggressive", "Fast response for experienced users who accept more signal noise.", "Tindak balas pantas untuk pengguna berpengalaman yang menerima lebih banyak hingar isyarat.", "响应迅速，适合能够接受较多信号噪声的资深用户。", "反應迅速，適合能接受較多訊號雜訊的資深使用者。"},
  {"system_baseline", "The system-tested baseline and default recommendation.", "Garis dasar yang diuji sistem dan cadangan lalai.", "经过系统测试的基准和默认推荐配置。", "經系統測試的基準和預設建議設定。"},
};
// Has the same keys in the same order as kDescriptions, so a key such as aggressive identifies a
// row only once the array is chosen. A further known preset needs a row in both arrays and two
// more entries in kAllRows.
inline constexpr TextRow kSuggestedUses[] = {
  {"balanced_intraday", "General intraday trading across 5m, 15m, and 30m.", "Dagangan intrahari umum merentas 5m, 15m dan 30m.", "5m、15m 和 30m 的一般日内交易。", "5m、15m 和 30m 的一般日內交易。"},
  {"time_to_market", "Fast 5m and 15m opportunity detection.", "Pengesanan peluang pantas pada 5m dan 15m.", "快速发现 5m 和 15m 的机会。", "快速發現 5m 和 15m 的機會。"},
  {"volatility_controlled", "Volatile markets and fewer, more selective signals.", "Pasaran tidak menentu dan isyarat yang lebih sedikit serta lebih terpilih.", "波动市场，以及更少、更精选的信号。", "波動市場，以及更少、更精選的訊號。"},
  {"aggressive", "Rapid 5m observations with strict risk controls.", "Pemerhatian 5m yang pantas dengan kawalan risiko yang ketat.", "在严格风控下快速观察 5m。", "在嚴格風控下快速觀察 5m。"},
  {"system_baseline", "Stable default for general multi-timeframe monitoring.", "Lalai yang stabil untuk pemantauan pelbagai jangka masa umum.", "适用于一般多周期监控的稳定默认值。", "適用於一般多週期監控的穩定預設值。"},
};
// The keys are level codes, not screen keys. The editor accepts any noise level that is not blank,
// so a record can hold one that matches no row here, and a lookup has to allow for that.
inline constexpr TextRow kNoiseLevels[] = {
  {"HIGH", "High", "Tinggi", "高", "高"},
  {"MEDIUM_HIGH", "Medium-high", "Sederhana tinggi", "中高", "中高"},
  {"MEDIUM_LOW", "Medium-low", "Sederhana rendah", "中低", "中低"},
};
// Stands outside kNoiseLevels, so a search through that array alone does not find MEDIUM; a lookup
// has to handle this row separately.
inline constexpr TextRow kNoiseMedium{"MEDIUM", "Medium", "Sederhana", "中", "中"};
// clang-format on

// Every row above, for the completeness test.
inline constexpr const TextRow* kAllRows[] = {
    &kTitle,
    &kIntro,
    &kChooser,
    &kNoise,
    &kBestFor,
    &kFast,
    &kSlow,
    &kSignal,
    &kSave,
    &kError,
    &kReady,
    &kPreparing,
    &kFailed,
    &kResults,
    &kSaved,
    &kHubTitle,
    &kAlertControls,
    &kProfilePresets,
    &kAddPreset,
    &kEditPreset,
    &kAddMacdPreset,
    &kEditMacdPreset,
    &kPresetKey,
    &kName,
    &kDescription,
    &kNoiseLevel,
    &kSuggestedUse,
    &kFastPeriod,
    &kSlowPeriod,
    &kSignalPeriod,
    &kEnabled,
    &kDefault,
    &kSortOrder,
    &kWholePeriods,
    &kRequired,
    &kCancel,
    &kClose,
    &kRefresh,
    &kNoiseMedium,
    &kDescriptions[0],
    &kDescriptions[1],
    &kDescriptions[2],
    &kDescriptions[3],
    &kDescriptions[4],
    &kSuggestedUses[0],
    &kSuggestedUses[1],
    &kSuggestedUses[2],
    &kSuggestedUses[3],
    &kSuggestedUses[4],
    &kNoiseLevels[0],
    &kNoiseLevels[1],
    &kNoiseLevels[2],
};

}  // namespace macd::preset_texts

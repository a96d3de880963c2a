/*
 * Holds the card's wording as compile-time rows: a key, then English, Malay, Simplified Chinese
 * and Traditional Chinese, in that order. No row refers to another in code, so their order here is
 * free. In prose they do depend on each other: the meanings and the guide quote the short labels
 * in each language, so a renamed label has to be changed in those sentences too. The thresholds
 * are plain words that nothing here computes with, so they must be kept equal to the rules that
 * really assign the stages. Being inline constexpr, the rows can be included by several sources
 * without duplicate definitions.
 */
#pragma once
// The Trend Tracker's words in the four languages: the card's frame, the lifecycle and status
// vocabulary with its meanings, the reading guide and the summary rankings.

#include "common/texts/text_row.h"

namespace trend::texts {

using ::texts::TextRow;

// clang-format off
// The card's frame.
inline constexpr TextRow kTitle{"trend_title", "Trend Tracker", "Penjejak Aliran", "趋势追踪", "趨勢追蹤"};
// "Start at the top" holds for the default sort, which kGuideStart explains; under another sort
// the first coin need not be the earliest change.
inline constexpr TextRow kSubtitle{"trend_subtitle", "Which coins are building, weakening or flipping. Start at the top.", "Syiling yang menguat, melemah atau bertukar arah. Mula dari atas.", "哪些币种在增强、减弱或翻转。从顶部开始看。", "哪些幣種在增強、減弱或翻轉。從頂部開始看。"};
inline constexpr TextRow kGuideButton{"trend_guide_button", "How to read", "Cara membaca", "如何解读", "如何解讀"};
inline constexpr TextRow kAlertsButton{"trend_alerts_button", "Lifecycle alerts", "Amaran kitar hayat", "生命周期提醒", "生命週期提醒"};
inline constexpr TextRow kValidationButton{"trend_validation_button", "Forward validation", "Pengesahan prestasi hadapan", "前向表现验证", "前向表現驗證"};
// The two Chinese columns are worded separately: here they are different words, not the same word
// in two scripts. Converting the characters of one column would not give the other, so edit both
// by hand.
inline constexpr TextRow kSummaryView{"trend_summary_view", "Summary", "Ringkasan", "汇总", "摘要"};
// kSummaryAbout ends by naming this view in each language; keep the two in step.
inline constexpr TextRow kCoinsView{"trend_coins_view", "Coins", "Syiling", "币种", "幣種"};
inline constexpr TextRow kRetryButton{"trend_retry_button", "Retry", "Cuba lagi", "重试", "重試"};

// Lifecycles.
inline constexpr TextRow kAccelerating{"trend_lifecycle_accelerating", "Accelerating", "Memecut", "加速", "加速"};
inline constexpr TextRow kEmerging{"trend_lifecycle_emerging", "Emerging", "Baru Muncul", "萌芽", "萌芽"};
inline constexpr TextRow kReversing{"trend_lifecycle_reversing", "Reversing", "Berbalik", "反转", "反轉"};
// A lifecycle, not to be confused with the status kFading: the Malay labels "Semakin Lemah" and
// "Melemah" are close, yet the first needs a loss of 15 points in an hour and the second states no
// figure.
inline constexpr TextRow kExhausting{"trend_lifecycle_exhausting", "Exhausting", "Semakin Lemah", "衰竭", "衰竭"};
inline constexpr TextRow kConfirmed{"trend_lifecycle_confirmed", "Confirmed", "Disahkan", "已确认", "已確認"};
inline constexpr TextRow kFailed{"trend_lifecycle_failed", "Failed", "Gagal", "失效", "失效"};
inline constexpr TextRow kDormant{"trend_lifecycle_dormant", "Dormant", "Tidak Aktif", "潜伏", "潛伏"};

// Entering and staying have different limits, so a coin near the edge does not flicker. At +12 an
// hour a coin does not become Accelerating, but one already there stays. On live readings +10 in
// 15 minutes is a pace of +40 an hour to enter, while +25 an hour is enough to stay. The 10-minute
// minimum gives way when the move weakens. A change to one limit has to be made in all four
// languages.
inline constexpr TextRow kAcceleratingMeaning{"trend_lifecycle_accelerating_meaning",
    "The current side is gaining strength fast: +15 points or more over the last hour, or +10 in the last 15 minutes on live readings. The earliest stage, and the least proven. Once Accelerating, it stays until that falls below +10 an hour (+25 an hour live), and for at least 10 minutes unless the move weakens.",
    "Pihak semasa menguat dengan pantas: +15 mata atau lebih dalam sejam yang lalu, atau +10 dalam 15 minit terakhir pada bacaan langsung. Peringkat paling awal dan paling kurang terbukti. Setelah Memecut, ia kekal sehingga kadar itu jatuh di bawah +10 sejam (+25 sejam secara langsung), dan sekurang-kurangnya 10 minit melainkan pergerakan melemah.",
    "当前方向正在快速增强：过去一小时上升 15 分或以上，或实时读数在最近 15 分钟上升 10 分。这是最早的阶段，也是最未经验证的阶段。进入加速后，会一直保持到每小时增幅低于 10 分（实时为每小时 25 分），且至少保持 10 分钟，除非走势转弱。",
    "當前方向正在快速增強：過去一小時上升 15 分或以上，或即時讀數在最近 15 分鐘上升 10 分。這是最早的階段，也是最未經驗證的階段。進入加速後，會一直保持到每小時增幅低於 10 分（即時為每小時 25 分），且至少保持 10 分鐘，除非走勢轉弱。"};
// This is the stage for what the stronger ones leave over: a score of 65 that is not accelerating
// and has only 50% confidence meets the 20 here but not the terms of kConfirmedMeaning.
inline constexpr TextRow kEmergingMeaning{"trend_lifecycle_emerging_meaning",
    "A side has formed (score 20 or more) but is neither accelerating nor confirmed yet.",
    "Satu pihak telah terbentuk (skor 20 atau lebih) tetapi belum memecut atau disahkan.",
    "已形成方向（分数 20 或以上），但尚未加速，也尚未确认。",
    "已形成方向（分數 20 或以上），但尚未加速，也尚未確認。"};
// The conditions apply together: a score of 80 with four confirmations still fails if one fresh
// confirmation is against it or the macro trend opposes it. kGuideAgainst repeats the last
// condition as "can never become Confirmed", so loosening it here would make that text untrue.
inline constexpr TextRow kConfirmedMeaning{"trend_lifecycle_confirmed_meaning",
    "Score 60 or more, at least three fresh independent confirmations on the confirming timeframe with none against, confidence 60% or more, and not against the macro trend or 1h/4h. The most reliable stage, and necessarily later.",
    "Skor 60 atau lebih, sekurang-kurangnya tiga pengesahan bebas yang baharu pada rangka masa pengesahan tanpa sebarang yang menentang, keyakinan 60% atau lebih, dan tidak menentang aliran makro atau 1j/4j. Peringkat paling boleh dipercayai, dan semestinya lebih lewat.",
    "分数 60 或以上，在确认周期上至少有三个新的独立确认且没有反向确认，置信度 60% 或以上，并且不逆大趋势或 1h/4h。这是最可靠的阶段，也必然较晚出现。",
    "分數 60 或以上，在確認週期上至少有三個新的獨立確認且沒有反向確認，信心度 60% 或以上，並且不逆大趨勢或 1h/4h。這是最可靠的階段，也必然較晚出現。"};
// The points are strength of the side held, not a direction on the chart: as kGuideLine draws it,
// a weakening Long sinks to the centre line and a weakening Short rises to it. The 15 points
// mirror the hourly gain that starts Accelerating.
inline constexpr TextRow kExhaustingMeaning{"trend_lifecycle_exhausting_meaning",
    "The side is losing strength: 15 points or more lost over the last hour.",
    "Pihak ini semakin lemah: kehilangan 15 mata atau lebih dalam sejam yang lalu.",
    "该方向正在减弱：过去一小时下降 15 分或以上。",
    "該方向正在減弱：過去一小時下降 15 分或以上。"};
// Two separate ways in: a flip of the side within the hour, or a live reading on the other side
// for 3 minutes. The second can come before the side itself has changed, so by these texts a coin
// may be Reversing without yet having the status Flipped, which mentions only the first way.
inline constexpr TextRow kReversingMeaning{"trend_lifecycle_reversing_meaning",
    "The intraday side flipped within the last hour, Long to Short or Short to Long, or the live reading has held the other side for 3 minutes.",
    "Pihak intrahari bertukar dalam sejam yang lalu, Beli ke Jual atau Jual ke Beli, atau bacaan langsung telah berada di pihak lain selama 3 minit.",
    "日内方向在过去一小时内翻转（做多转做空或做空转做多），或实时读数已在另一方向保持 3 分钟。",
    "日內方向在過去一小時內翻轉（做多轉做空或做空轉做多），或即時讀數已在另一方向保持 3 分鐘。"};
// The status label kChoppy is quoted in parentheses in every language. The 30 minutes are the way
// out: a coin that switched sides often but has held the present one for 35 minutes no longer
// fails for that reason.
inline constexpr TextRow kFailedMeaning{"trend_lifecycle_failed_meaning",
    "The move lost its side, or keeps switching sides (Choppy). A side held for 30 minutes is no longer Choppy.",
    "Pergerakan kehilangan pihaknya, atau terus bertukar pihak (Tidak menentu). Pihak yang bertahan selama 30 minit bukan lagi Tidak menentu.",
    "走势失去了方向，或不断切换方向（反复）。方向保持 30 分钟后便不再算反复。",
    "走勢失去了方向，或不斷切換方向（反覆）。方向保持 30 分鐘後便不再算反覆。"};
// Covers two different situations, a coin that is quiet and a coin whose data is old. After 15
// minutes without an update even a strong last score counts for nothing, which is why the text
// speaks of ranking.
inline constexpr TextRow kDormantMeaning{"trend_lifecycle_dormant_meaning",
    "No clear move, or no update for 15 minutes; a stale coin is never ranked on old movement.",
    "Tiada pergerakan jelas, atau tiada kemas kini selama 15 minit; syiling yang lapuk tidak pernah disusun berdasarkan pergerakan lama.",
    "没有明确走势，或 15 分钟没有更新；过期的币种不会按旧的走势排名。",
    "沒有明確走勢，或 15 分鐘沒有更新；過期的幣種不會按舊的走勢排名。"};

// Statuses.
inline constexpr TextRow kFlipped{"trend_status_flipped", "Flipped", "Bertukar arah", "刚翻转", "剛翻轉"};
// The key says "fading" while the member reads "Weakening"; likewise "counter_trend" reads
// "Against macro" and "building" reads "Strengthening". Search for the key or the constant when
// tracing a label back from the screen.
inline constexpr TextRow kFading{"trend_status_fading", "Weakening", "Melemah", "衰减中", "衰減中"};
inline constexpr TextRow kCounterTrend{"trend_status_counter_trend", "Against macro", "Lawan makro", "逆大趋势", "逆大趨勢"};
inline constexpr TextRow kBuilding{"trend_status_building", "Strengthening", "Menguat", "增强中", "增強中"};
inline constexpr TextRow kChoppy{"trend_status_choppy", "Choppy", "Tidak menentu", "反复", "反覆"};
inline constexpr TextRow kStrong{"trend_status_strong", "Strong", "Kukuh", "强势", "強勢"};
inline constexpr TextRow kSteady{"trend_status_steady", "Steady", "Stabil", "平稳", "平穩"};
inline constexpr TextRow kQuiet{"trend_status_quiet", "Quiet", "Senyap", "无方向", "無方向"};

// "Not yet confirmed" uses the word loosely for a new side; the lifecycle Confirmed has its own,
// stricter terms in kConfirmedMeaning.
inline constexpr TextRow kFlippedMeaning{"trend_status_flipped_meaning",
    "Changed from Long to Short, or back, in the last hour. New and not yet confirmed.",
    "Bertukar dari Beli ke Jual, atau sebaliknya, dalam sejam yang lalu. Baharu dan belum disahkan.",
    "过去一小时内由做多转为做空，或反过来。刚出现，尚未确认。",
    "過去一小時內由做多轉為做空，或反過來。剛出現，尚未確認。"};
// The second half matters: a coin that has just lost its direction can read Weakening, although it
// then has no side, while Quiet says only that there is none.
inline constexpr TextRow kFadingMeaning{"trend_status_fading_meaning",
    "The current side lost strength, or the direction disappeared.",
    "Pihak semasa kehilangan kekuatan, atau arahnya hilang.",
    "当前方向的力度减弱，或方向消失。",
    "當前方向的力度減弱，或方向消失。"};
// Describes a relation to the macro trend and says nothing of strength, so such a side may still
// be holding; that is why kSummaryAbout counts this status among those that are ranked.
inline constexpr TextRow kCounterTrendMeaning{"trend_status_counter_trend_meaning",
    "The intraday side opposes the macro trend.",
    "Pihak intrahari bertentangan dengan aliran makro.",
    "日内方向与大趋势相反。",
    "日內方向與大趨勢相反。"};
inline constexpr TextRow kBuildingMeaning{"trend_status_building_meaning",
    "The current side gained strength.", "Pihak semasa bertambah kuat.", "当前方向的力度增强。", "當前方向的力度增強。"};
// Choppy is about repeated switching; a single change of side is Flipped.
inline constexpr TextRow kChoppyMeaning{"trend_status_choppy_meaning",
    "Kept switching side within the window. No reliable direction.",
    "Terus bertukar pihak dalam tempoh ini. Tiada arah yang boleh dipercayai.",
    "在时间窗口内不断切换方向，没有可靠的方向。",
    "在時間窗口內不斷切換方向，沒有可靠的方向。"};
inline constexpr TextRow kStrongMeaning{"trend_status_strong_meaning",
    "High score and stable.", "Skor tinggi dan stabil.", "分数高且稳定。", "分數高且穩定。"};
inline constexpr TextRow kSteadyMeaning{"trend_status_steady_meaning",
    "Holding its side with little change.", "Mengekalkan pihaknya dengan sedikit perubahan.", "保持方向，变化不大。", "保持方向，變化不大。"};
inline constexpr TextRow kQuietMeaning{"trend_status_quiet_meaning",
    "No clear intraday direction.", "Tiada arah intrahari yang jelas.", "没有明确的日内方向。", "沒有明確的日內方向。"};

// Intraday sides.
inline constexpr TextRow kLong{"trend_side_long", "Long", "Beli", "做多", "做多"};
// Malay uses its words for buy and sell for the sides, and the longer texts do the same ("Beli ke
// Jual"). Changing the pair here alone would leave the guide speaking of sides the card no longer
// shows.
inline constexpr TextRow kShort{"trend_side_short", "Short", "Jual", "做空", "做空"};
inline constexpr TextRow kNeutral{"trend_side_neutral", "Neutral", "Neutral", "中性", "中性"};

// The reading guide.
inline constexpr TextRow kGuideTitle{"trend_guide_title", "How to read Trend Tracker", "Cara membaca Penjejak Aliran", "如何解读趋势追踪", "如何解讀趨勢追蹤"};
inline constexpr TextRow kGuideClose{"trend_guide_close", "Close", "Tutup", "关闭", "關閉"};
// Describes the default sort in two steps: stage first, then speed and support within the stage. A
// slower Accelerating coin therefore stands above a faster Emerging one. The sort's name is quoted
// in each language, in the quotation marks usual for that script.
inline constexpr TextRow kGuideStart{"trend_guide_start",
    "Start at the top. The default Time-to-market sort puts the earliest changes first: Accelerating, then Emerging and Reversing, before mature or quiet trends. Within a stage, the fastest and best-supported coins lead.",
    "Mula dari atas. Isihan lalai Masa ke pasaran meletakkan perubahan terawal dahulu: Memecut, kemudian Baru Muncul dan Berbalik, sebelum aliran matang atau senyap. Dalam satu peringkat, syiling terpantas dan paling disokong mendahului.",
    "从顶部开始看。默认的“入场时机”排序把最早的变化排在前面：先是加速，然后是萌芽和反转，再到成熟或无方向的趋势。同一阶段内，最快且支持最充分的币种排在前面。",
    "從頂部開始看。預設的「進場時機」排序把最早的變化排在前面：先是加速，然後是萌芽和反轉，再到成熟或無方向的趨勢。同一階段內，最快且支持最充分的幣種排在前面。"};
inline constexpr TextRow kGuideLifecycles{"trend_guide_lifecycles", "What each lifecycle means", "Maksud setiap kitar hayat", "各生命周期的含义", "各生命週期的含義"};
// The two speeds have different units: Velocity is per hour, Live 15m is the change across 15
// minutes. A Live 15m of +10 is thus a faster pace than a Velocity of +15. The timeframes are part
// of the text, so the order "15m, else 30m" must follow the choice of confirming timeframe. Malay
// writes the hour as "j", hence 1j/4j, but keeps "m" for minutes.
inline constexpr TextRow kGuideRow{"trend_guide_row",
    "Reading a row: Velocity is the score change per hour; Live 15m is the last 15 minutes from the forming candles, ▲ speeding up and ▼ slowing down (shown only while fresh). Confidence and Confirmations come from the other widgets on the Confirming timeframe (15m, else 30m). First seen is the fastest timeframe where the move showed. 1h/4h says whether the higher timeframes are With, Against or Mixed. Trend age is how long the current side has held.",
    "Membaca satu baris: Halaju ialah perubahan skor sejam; Langsung 15m ialah 15 minit terakhir daripada lilin yang sedang terbentuk, ▲ semakin laju dan ▼ semakin perlahan (ditunjukkan hanya semasa masih baharu). Keyakinan dan Pengesahan datang daripada widget lain pada rangka masa Pengesahan (15m, jika tidak 30m). Mula dilihat ialah rangka masa terpantas di mana pergerakan itu muncul. 1j/4j menyatakan sama ada rangka masa lebih tinggi Seiring, Menentang atau Bercampur. Umur aliran ialah berapa lama pihak semasa telah bertahan.",
    "阅读一行：速度是每小时的分数变化；实时 15m 是根据正在形成的K线计算的最近 15 分钟，▲ 表示加快，▼ 表示放缓（仅在数据新鲜时显示）。置信度和确认数来自确认周期（15m，否则 30m）上的其他小组件。首次出现是该走势最早显现的最快周期。1h/4h 表示更高周期是顺向、逆向还是混合。趋势时长是当前方向已保持的时间。",
    "閱讀一行：速度是每小時的分數變化；即時 15m 是根據正在形成的K線計算的最近 15 分鐘，▲ 表示加快，▼ 表示放緩（僅在資料新鮮時顯示）。信心度和確認數來自確認週期（15m，否則 30m）上的其他小工具。首次出現是該走勢最早顯現的最快週期。1h/4h 表示更高週期是順向、逆向還是混合。趨勢時長是當前方向已保持的時間。"};
// Joins a lifecycle with a status, two vocabularies that are judged separately and can hold at
// once: early by speed, yet barred from Confirmed by the opposing trend.
inline constexpr TextRow kGuideAgainst{"trend_guide_against",
    "Accelerating together with Against macro or 1h/4h Against is a move against the bigger trend, often only a pullback. It can be early, but it can never become Confirmed: wait until it rejoins or breaks the bigger trend.",
    "Memecut bersama Lawan makro atau 1j/4j Menentang ialah pergerakan melawan aliran yang lebih besar, selalunya hanya anjakan balik. Ia mungkin awal, tetapi tidak akan menjadi Disahkan: tunggu sehingga ia kembali seiring atau menembusi aliran yang lebih besar.",
    "加速同时出现逆大趋势或 1h/4h 逆向，是逆更大趋势的走势，往往只是回调。它可能很早，但永远不会变成已确认：请等它重新顺应或突破更大的趋势。",
    "加速同時出現逆大趨勢或 1h/4h 逆向，是逆更大趨勢的走勢，往往只是回調。它可能很早，但永遠不會變成已確認：請等它重新順應或突破更大的趨勢。"};
// Quotes the names of a sort, a filter and its three choices, and the two outcomes of an alert. It
// also states limits, 30 days of history and a cooldown per coin, so a change to any of these
// controls reaches this paragraph in four languages.
inline constexpr TextRow kGuideChanges{"trend_guide_changes",
    "Changes and alerts: a Changed line shows the previous stage and minutes in the current one. Tap the lifecycle badge or history icon for genuine changes kept up to 30 days. Use Newest change with the Recent changes filter (5m, 15m or 1h) for the latest transitions. The bell turns on app alerts for the stages you choose, with a per-coin cooldown; Alert history lists Delivered and cooldown-Suppressed alerts.",
    "Perubahan dan amaran: baris Berubah menunjukkan peringkat sebelumnya dan minit dalam peringkat semasa. Ketik lencana kitar hayat atau ikon sejarah untuk perubahan sebenar yang disimpan sehingga 30 hari. Gunakan Perubahan terbaharu dengan penapis Perubahan terkini (5m, 15m atau 1j) untuk peralihan terkini. Loceng menghidupkan amaran aplikasi bagi peringkat yang anda pilih, dengan tempoh bertenang bagi setiap syiling; Sejarah amaran menyenaraikan amaran Dihantar dan Ditahan semasa tempoh bertenang.",
    "变化与提醒：“已变化”一行显示上一阶段以及在当前阶段的分钟数。点按生命周期徽章或历史图标，可查看保留最多 30 天的真实变化。使用“最新变化”排序并配合“近期变化”筛选（5m、15m 或 1h）查看最新的转变。铃铛会为您选择的阶段开启应用提醒，每个币种有冷却时间；提醒历史列出已送达和因冷却而被抑制的提醒。",
    "變化與提醒：「已變化」一行顯示上一階段以及在當前階段的分鐘數。點按生命週期徽章或歷史圖示，可查看保留最多 30 天的真實變化。使用「最新變化」排序並配合「近期變化」篩選（5m、15m 或 1h）查看最新的轉變。鈴鐺會為您選擇的階段開啟應用提醒，每個幣種有冷卻時間；提醒歷史列出已送達和因冷卻而被抑制的提醒。"};
// The sign gives the side and the distance gives the strength, so a point far below the centre is
// a strong Short, not a weak coin.
inline constexpr TextRow kGuideLine{"trend_guide_line",
    "The line: above the centre is intraday Long, below is Short, on the centre line is no direction. Further from the centre means stronger.",
    "Garisan: di atas tengah ialah Beli intrahari, di bawah ialah Jual, pada garisan tengah tiada arah. Semakin jauh dari tengah bermakna semakin kuat.",
    "曲线：中线以上为日内做多，以下为做空，位于中线表示没有方向。离中线越远表示越强。",
    "曲線：中線以上為日內做多，以下為做空，位於中線表示沒有方向。離中線越遠表示越強。"};
inline constexpr TextRow kGuideMacro{"trend_guide_macro",
    "Macro is the slower trend. An intraday move that agrees with it is more reliable; one against it is often only a pullback.",
    "Makro ialah aliran yang lebih perlahan. Pergerakan intrahari yang seiring dengannya lebih boleh dipercayai; yang menentangnya selalunya hanya anjakan balik.",
    "大趋势是较慢的趋势。与之一致的日内走势更可靠；与之相反的往往只是回调。",
    "大趨勢是較慢的趨勢。與之一致的日內走勢更可靠；與之相反的往往只是回調。"};
// The parenthesis applies to the statuses only; the lifecycles also use shorter spans such as 15
// minutes of live readings.
inline constexpr TextRow kGuideStatuses{"trend_guide_statuses", "What each status means (judged on the last hour)", "Maksud setiap status (dinilai pada sejam yang lalu)", "各状态的含义（按最近一小时判断）", "各狀態的含義（按最近一小時判斷）"};
// A tap here leads to Trend lanes, unlike the tap on a ranked row described in kSummaryAbout,
// which opens the Coins view.
inline constexpr TextRow kGuideEnd{"trend_guide_end",
    "Trend Tracker shows where to look, not what to trade. Tap a symbol to open it in Trend lanes, and confirm with the other panels before deciding.",
    "Penjejak Aliran menunjukkan di mana untuk melihat, bukan apa untuk didagangkan. Ketik satu simbol untuk membukanya dalam Lorong aliran, dan sahkan dengan panel lain sebelum membuat keputusan.",
    "趋势追踪告诉您该看哪里，而不是该交易什么。点按一个币种可在趋势通道中打开，并在决定前用其他面板确认。",
    "趨勢追蹤告訴您該看哪裡，而不是該交易什麼。點按一個幣種可在趨勢通道中開啟，並在決定前用其他面板確認。"};

// The summary rankings.
inline constexpr TextRow kIntraday{"trend_intraday", "Intraday", "Intrahari", "日内", "日內"};
inline constexpr TextRow kHourStrength{"trend_hour_strength", "1h strength", "Kekuatan 1j", "1小时强度", "1小時強度"};
// Only the word: the ranking's metric is labelled with the window's hours as well, so the row must
// not contain a span of its own.
inline constexpr TextRow kPrice{"trend_price", "Price", "Harga", "价格", "價格"};
inline constexpr TextRow kMacro{"trend_macro", "Macro", "Makro", "大趋势", "大趨勢"};
// Label of the tag on ranked coins whose side agrees with the macro trend, the group that
// kSummaryAbout says comes first. It is a tag beside the status, not one of the statuses.
inline constexpr TextRow kWithMacro{"trend_with_macro", "With macro", "Ikut makro", "顺大趋势", "順大趨勢"};
// An empty ranking does not mean an empty answer: coins may be on this side and still be left out
// because they are Flipped, Weakening or Choppy.
inline constexpr TextRow kEmptySide{"trend_empty_side", "No coin is holding this side right now.", "Tiada syiling yang bertahan di pihak ini sekarang.", "目前没有币种维持此方向。", "目前沒有幣種維持此方向。"};
// Splits the eight statuses into four that are ranked and four that are left out, so a new status
// needs a place in one of the two lists. Macro agreement outranks the score: a coin with the macro
// trend at 40 stands above one against it at 70. The last sentence promises what openRankedCoin
// does.
inline constexpr TextRow kSummaryAbout{"trend_summary_about",
    "Top Bullish lists coins on the Long intraday side and Top Bearish those on the Short side, while that side is holding: Strengthening, Strong, Steady or Against macro. Coins with the macro trend come first, then the strongest intraday score. Flipped, Weakening, Choppy and Quiet coins are left out. Tap a row to open it in Coins.",
    "Teratas Menaik menyenaraikan syiling di pihak Beli intrahari dan Teratas Menurun syiling di pihak Jual, selagi pihak itu bertahan: Menguat, Kukuh, Stabil atau Lawan makro. Syiling yang mengikut aliran makro didahulukan, kemudian skor intrahari terkuat. Syiling Bertukar arah, Melemah, Tidak menentu dan Senyap tidak disenaraikan. Ketik satu baris untuk membukanya dalam Syiling.",
    "看涨榜列出处于日内做多方向的币种，看跌榜列出处于做空方向的币种，前提是该方向仍在维持：增强中、强势、平稳或逆大趋势。顺大趋势的币种排在前面，其次按日内分数强弱排列。刚翻转、衰减中、反复和无方向的币种不列入。点按一行即可在币种视图中打开。",
    "看漲榜列出處於日內做多方向的幣種，看跌榜列出處於做空方向的幣種，前提是該方向仍在維持：增強中、強勢、平穩或逆大趨勢。順大趨勢的幣種排在前面，其次按日內分數強弱排列。剛翻轉、衰減中、反覆和無方向的幣種不列入。點按一行即可在幣種視圖中開啟。"};
// clang-format on

}  // namespace trend::texts

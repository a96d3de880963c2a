/*
 * Holds fixed notice wording as compile-time constants, with no logic of its own. A row is a key
 * followed by the English, Malay, Simplified Chinese and Traditional Chinese text, in that order,
 * and the four texts of a row carry the same named slots. Some rows are whole sentences; others
 * are pieces made to sit in a slot of another row, so spacing, letter case and punctuation at the
 * edges of a piece matter. A change to a slot name has to be made in all four texts and in
 * whatever fills the slot.
 */
#pragma once
// The wording of the service's coded notices in the four languages: one row per template, with
// named placeholders for the notice's parameters, and the labels of its coded parameters.

#include <array>

#include "common/texts/text_row.h"

namespace alerts::server_message_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kCoinUnlisted{"notice_coin_unlisted", "{symbol} was removed from your coins: {reason}", "{symbol} telah dikeluarkan daripada syiling anda: {reason}", "{symbol} 已从您的币种中移除：{reason}", "{symbol} 已從您的幣種中移除：{reason}"};
// The sentence of kCoinUnlisted without its colon and reason, so a notice with no reason does not
// end in a dangling colon. Keep the two in step when either is reworded.
inline constexpr TextRow kCoinUnlistedPlain{"notice_coin_unlisted_plain", "{symbol} was removed from your coins", "{symbol} telah dikeluarkan daripada syiling anda", "{symbol} 已从您的币种中移除", "{symbol} 已從您的幣種中移除"};
// The cause is part of the sentence here, so the row needs only {symbol} and has no slot for a
// reason.
inline constexpr TextRow kCoinUnlistedDelisted{"notice_coin_unlisted_delisted", "{symbol} is no longer traded on Binance and was removed from your coins", "{symbol} tidak lagi didagangkan di Binance dan telah dikeluarkan daripada syiling anda", "{symbol} 已不再在 Binance 交易，已从您的币种中移除", "{symbol} 已不再在 Binance 交易，已從您的幣種中移除"};
// Speaks of the company's coins, not the member's own as in kCoinUnlistedPlain. The Chinese texts
// use the formal word for "your company".
inline constexpr TextRow kCompanyCoinRemoved{"notice_company_coin_removed", "{symbol} was removed from your company's coins", "{symbol} telah dikeluarkan daripada syiling syarikat anda", "{symbol} 已从贵公司的币种中移除", "{symbol} 已從貴公司的幣種中移除"};
// {users} takes a finished count phrase, not a bare number: with kUsersMany and a count of 3 the
// English ends "was unlisted (3 users told)". A plain 3 would leave "(3)".
inline constexpr TextRow kCoinDelistedBinance{"notice_coin_delisted_binance", "{symbol} is no longer traded on Binance and was unlisted ({users})", "{symbol} tidak lagi didagangkan di Binance dan telah dinyahsenaraikan ({users})", "{symbol} 已不再在 Binance 交易，已下架（{users}）", "{symbol} 已不再在 Binance 交易，已下架（{users}）"};
// Completes a count phrase from kRequestsOne or kRequestsMany: "3 coin requests wait" becomes "3
// coin requests wait for review". The Chinese texts have no space after the slot because the
// phrase ends in the verb for "wait" and the next word follows directly.
inline constexpr TextRow kCoinRequestsWaiting{"notice_coin_requests_waiting", "{requests} for review", "{requests} untuk disemak", "{requests}审核", "{requests}審核"};
inline constexpr TextRow kCoinRequestApproved{"notice_coin_request_approved", "{symbol} was added - you can add it to your coins now", "{symbol} telah ditambah - anda boleh menambahkannya ke syiling anda sekarang", "{symbol} 已添加 - 您现在可以把它加入您的币种", "{symbol} 已新增 - 您現在可以把它加入您的幣種"};
// Same shape as the pair for removed coins: this row needs a reason after the colon, and the plain
// row below is the sentence without it.
inline constexpr TextRow kCoinRequestDeclined{"notice_coin_request_declined", "{symbol} was not added: {reason}", "{symbol} tidak ditambah: {reason}", "{symbol} 未被添加：{reason}", "{symbol} 未被新增：{reason}"};
inline constexpr TextRow kCoinRequestDeclinedPlain{"notice_coin_request_declined_plain", "{symbol} was not added", "{symbol} tidak ditambah", "{symbol} 未被添加", "{symbol} 未被新增"};
// {payments} takes the phrase of kPaymentsOne or kPaymentsMany, which ends in the verb, so a count
// of 2 reads "2 payments wait for your review". Rewording those phrases changes the grammar here
// too.
inline constexpr TextRow kPaymentReviewsWaiting{"notice_payment_reviews_waiting", "{company}: {payments} for your review", "{company}: {payments} untuk semakan anda", "{company}：{payments}您审核", "{company}：{payments}您審核"};
// No currency stands beside {amount}, so the value has to bring its own unit. {date} sits directly
// before a full stop and should not end in one.
inline constexpr TextRow kContributionReceived{"notice_contribution_received", "Thank you - your contribution of {amount} to {company} was received. Premium until {date}.", "Terima kasih - sumbangan anda sebanyak {amount} kepada {company} telah diterima. Premium sehingga {date}.", "谢谢 - 您向 {company} 的 {amount} 贡献已收到。Premium 有效至 {date}。", "謝謝 - 您向 {company} 的 {amount} 貢獻已收到。Premium 有效至 {date}。"};
// The first sentence is the whole of kSeatEnding; the second adds where to renew. The menu name
// "Premium access" is written out in each language, so renaming that menu means editing all four
// texts.
inline constexpr TextRow kSeatEndingRenew{"notice_seat_ending_renew", "Your Premium seat in {company} ends {date}. Renew it under Premium access.", "Tempat Premium anda dalam {company} tamat {date}. Perbaharuinya di bawah Akses Premium.", "您在 {company} 的 Premium 席位将于 {date} 结束。请在 Premium 访问中续订。", "您在 {company} 的 Premium 席位將於 {date} 結束。請在 Premium 存取中續訂。"};
// For a notice that should not send the member to the renewal page: the same facts and slots as
// kSeatEndingRenew, without the instruction.
inline constexpr TextRow kSeatEnding{"notice_seat_ending", "Your Premium seat in {company} ends {date}.", "Tempat Premium anda dalam {company} tamat {date}.", "您在 {company} 的 Premium 席位将于 {date} 结束。", "您在 {company} 的 Premium 席位將於 {date} 結束。"};
// About the seats of the whole company rather than one member's seat, and it points to "Seats",
// not to "Premium access".
inline constexpr TextRow kCompanySeatsEnding{"notice_company_seats_ending", "{company}: the company's Premium seats end {date}. Renew them under Seats.", "{company}: tempat Premium syarikat tamat {date}. Perbaharuinya di bawah Tempat.", "{company}：公司的 Premium 席位将于 {date} 结束。请在席位中续订。", "{company}：公司的 Premium 席位將於 {date} 結束。請在席位中續訂。"};
// {date} means something else here than in kCompanySeatsEnding: the period is already over, and
// the date is when the seats given to members stop working.
inline constexpr TextRow kCompanySeatsGrace{"notice_company_seats_grace", "{company}: the company's seat period has ended; given seats stop {date} unless renewed under Seats.", "{company}: tempoh tempat syarikat telah tamat; tempat yang diberi berhenti {date} melainkan diperbaharui di bawah Tempat.", "{company}：公司的席位期限已结束；除非在席位中续订，已分配的席位将于 {date} 停止。", "{company}：公司的席位期限已結束；除非在席位中續訂，已分配的席位將於 {date} 停止。"};
// Closes with {preset}, while the other MACD rows carry {role} near the start. The Chinese texts
// use full-width brackets and colons, which bring their own spacing, so no space is added around
// them.
inline constexpr TextRow kMacdAlignment{"notice_macd_alignment", "MACD alignment: {symbol} {timeframe} — {direction} ({preset})", "Penjajaran MACD: {symbol} {timeframe} — {direction} ({preset})", "MACD 对齐：{symbol} {timeframe} — {direction}（{preset}）", "MACD 對齊：{symbol} {timeframe} — {direction}（{preset}）"};
inline constexpr TextRow kMacdCrossover{"notice_macd_crossover", "MACD crossover ({role}): {symbol} {timeframe} — {direction}", "Persilangan MACD ({role}): {symbol} {timeframe} — {direction}", "MACD 交叉（{role}）：{symbol} {timeframe} — {direction}", "MACD 交叉（{role}）：{symbol} {timeframe} — {direction}"};
inline constexpr TextRow kMacdReversal{"notice_macd_reversal", "MACD reversal ({role}): {symbol} {timeframe} — {direction}", "Pembalikan MACD ({role}): {symbol} {timeframe} — {direction}", "MACD 反转（{role}）：{symbol} {timeframe} — {direction}", "MACD 反轉（{role}）：{symbol} {timeframe} — {direction}"};
// Long is part of the wording, which is why this row and the Short one below have no {direction}
// slot, unlike the crossover and reversal rows.
inline constexpr TextRow kMacdExitLong{"notice_macd_exit_long", "MACD Exit Long ({role}): {symbol} {timeframe}", "MACD Keluar Long ({role}): {symbol} {timeframe}", "MACD 多头离场（{role}）：{symbol} {timeframe}", "MACD 多頭離場（{role}）：{symbol} {timeframe}"};
inline constexpr TextRow kMacdExitShort{"notice_macd_exit_short", "MACD Exit Short ({role}): {symbol} {timeframe}", "MACD Keluar Short ({role}): {symbol} {timeframe}", "MACD 空头离场（{role}）：{symbol} {timeframe}", "MACD 空頭離場（{role}）：{symbol} {timeframe}"};
inline constexpr TextRow kOiExtreme{"notice_oi_extreme", "OI anomaly: {symbol} {timeframe} — {direction}", "Anomali OI: {symbol} {timeframe} — {direction}", "持仓量异常：{symbol} {timeframe} — {direction}", "未平倉量異常：{symbol} {timeframe} — {direction}"};
// The one price and open-interest row without {timeframe}; the text names only the symbol and the
// direction.
inline constexpr TextRow kOiMtfAlignment{"notice_oi_mtf_alignment", "Price/OI alignment: {symbol} — {direction}", "Penjajaran Harga/OI: {symbol} — {direction}", "价格/持仓对齐：{symbol} — {direction}", "價格/未平倉對齊：{symbol} — {direction}"};
// {quadrant} fits the quadrant labels at the end of the table: with kQuadrantNewLongs the English
// starts "New participation (New Longs):". The row below uses the slot in the same way.
inline constexpr TextRow kOiPositionBuild{"notice_oi_position_build", "New participation ({quadrant}): {symbol} {timeframe} — {direction}", "Penyertaan baharu ({quadrant}): {symbol} {timeframe} — {direction}", "新增参与（{quadrant}）：{symbol} {timeframe} — {direction}", "新增參與（{quadrant}）：{symbol} {timeframe} — {direction}"};
inline constexpr TextRow kOiSqueeze{"notice_oi_squeeze", "Squeeze/liquidation ({quadrant}): {symbol} {timeframe} — {direction}", "Himpitan/pembubaran ({quadrant}): {symbol} {timeframe} — {direction}", "挤压/清算（{quadrant}）：{symbol} {timeframe} — {direction}", "擠壓/清算（{quadrant}）：{symbol} {timeframe} — {direction}"};
inline constexpr TextRow kRegistrationReview{"notice_registration_review", "New user registration requires approval: {email}", "Pendaftaran pengguna baharu memerlukan kelulusan: {email}", "新用户注册需要审批：{email}", "新使用者註冊需要審批：{email}"};
inline constexpr TextRow kUserRegistered{"notice_user_registered", "New user registered: {email}", "Pengguna baharu berdaftar: {email}", "新用户已注册：{email}", "新使用者已註冊：{email}"};
// Both {company} and {email} are needed here, while the other registration rows use the address
// alone.
inline constexpr TextRow kMemberJoined{"notice_member_joined", "New member joined {company}: {email}", "Ahli baharu menyertai {company}: {email}", "新成员加入 {company}：{email}", "新成員加入 {company}：{email}"};
inline constexpr TextRow kSignupReview{"notice_signup_review", "New sign-up waiting for your approval: {email}", "Pendaftaran baharu menunggu kelulusan anda: {email}", "新注册等待您的审批：{email}", "新註冊等待您的審批：{email}"};
// The 3 days and the plan name are fixed text, and only the coin limit and the timeframe are
// slots. If the notice were sent at another distance from the end, the four texts would have to
// change with it.
inline constexpr TextRow kSubscriptionExpiry{"notice_subscription_expiry", "Your subscription will end in 3 days and your Standard plan will be limited to {coins} coins and timeframes reset to {timeframe} onward.", "Langganan anda akan tamat dalam 3 hari dan pelan Standard anda akan dihadkan kepada {coins} syiling dan rangka masa ditetapkan semula kepada {timeframe} ke atas.", "您的订阅将在 3 天后结束，Standard 方案将限制为 {coins} 个币种，时间周期重置为 {timeframe} 及以上。", "您的訂閱將在 3 天後結束，Standard 方案將限制為 {coins} 個幣種，時間週期重設為 {timeframe} 及以上。"};
// The 180 second limit is written into the text and does not follow the limit the service applies.
// {seconds} is a bare number, since the unit is in the row: 240 reads "240 s after the candle
// closed".
inline constexpr TextRow kSmcLate{"notice_smc_late", "{symbol} {timeframe}: an SMC alert came {seconds} s after the candle closed (limit 180 s). Please check the candle store.", "{symbol} {timeframe}: amaran SMC tiba {seconds} s selepas lilin ditutup (had 180 s). Sila semak stor lilin.", "{symbol} {timeframe}：SMC 提醒在K线收盘后 {seconds} 秒才到达（上限 180 秒）。请检查K线存储。", "{symbol} {timeframe}：SMC 提醒在K線收盤後 {seconds} 秒才到達（上限 180 秒）。請檢查K線儲存。"};
// {service} and {reason} fit the service and reason labels further down: "a Trend Summary Telegram
// message could not be sent (not sent within 1 hour)". Those reasons start in lower case because
// they stand inside brackets.
inline constexpr TextRow kTelegramFailed{"notice_telegram_failed", "{company}: a {service} Telegram message could not be sent ({reason}). Please check the group.", "{company}: mesej Telegram {service} tidak dapat dihantar ({reason}). Sila semak kumpulan.", "{company}：一条 {service} Telegram 消息无法发送（{reason}）。请检查群组。", "{company}：一則 {service} Telegram 訊息無法發送（{reason}）。請檢查群組。"};
// Amount and asset are separate slots here, so {amount} should be the number alone; in
// kContributionReceived the amount has to carry its unit.
inline constexpr TextRow kDonationReview{"notice_donation_review", "Donation review required: {invoice} from {email} ({amount} {asset} via {network})", "Semakan derma diperlukan: {invoice} daripada {email} ({amount} {asset} melalui {network})", "需要审核捐赠：{invoice}，来自 {email}（{amount} {asset}，经 {network}）", "需要審核捐贈：{invoice}，來自 {email}（{amount} {asset}，經 {network}）"};
// MEGA stays in English in all four languages, and {count} is a bare number before the word for
// confirmations.
inline constexpr TextRow kStrategyMega{"notice_strategy_mega", "MEGA {direction}: {symbol} ({count} confirmations)", "MEGA {direction}: {symbol} ({count} pengesahan)", "MEGA {direction}：{symbol}（{count} 个确认）", "MEGA {direction}：{symbol}（{count} 個確認）"};
// "Fell" already gives the direction, so {drop} has to be a size without a sign: 3.2 reads "fell
// 3.2%", while -3.2 would read "fell -3.2%". The percent sign is in the row.
inline constexpr TextRow kBtcFastDrop{"notice_btc_fast_drop", "EXPERIMENTAL: BTC fell {drop}% in 15 minutes to {price}. A fall is in progress; this is not a forecast.", "PERCUBAAN: BTC jatuh {drop}% dalam 15 minit ke {price}. Kejatuhan sedang berlaku; ini bukan ramalan.", "实验性：BTC 在 15 分钟内下跌 {drop}% 至 {price}。下跌正在进行；这不是预测。", "實驗性：BTC 在 15 分鐘內下跌 {drop}% 至 {price}。下跌正在進行；這不是預測。"};
// A complete sentence that can follow kBtcFastDrop. The M is part of the text in every language,
// so the value must already be in millions: 12.5 for 12,500,000 USDT.
inline constexpr TextRow kBtcLiquidations{"notice_btc_liquidations", "Long liquidations: {liquidations}M USDT.", "Pembubaran long: {liquidations}M USDT.", "多头清算：{liquidations}M USDT。", "多頭清算：{liquidations}M USDT。"};
inline constexpr TextRow kBtcSpikeUp{"notice_btc_spike_up", "EXPERIMENTAL: BTC rose {change}% in 15 minutes to {price}. A rise is in progress; this is not a forecast.", "PERCUBAAN: BTC naik {change}% dalam 15 minit ke {price}. Kenaikan sedang berlaku; ini bukan ramalan.", "实验性：BTC 在 15 分钟内上涨 {change}% 至 {price}。上涨正在进行；这不是预测。", "實驗性：BTC 在 15 分鐘內上漲 {change}% 至 {price}。上漲正在進行；這不是預測。"};
// "It" has no subject of its own and leans on a sentence that named BTC, such as kBtcSpikeUp; on
// its own the row would not say what fell. {fall} is a size without a sign, as "fallen" gives the
// direction.
inline constexpr TextRow kBtcFellFirst{"notice_btc_fell_first", "It had fallen {fall}% from its 6-hour high first; this is not a confirmed reversal.", "Ia telah jatuh {fall}% dari paras tertinggi 6 jam dahulu; ini bukan pembalikan yang disahkan.", "此前它已从 6 小时高点下跌 {fall}%；这不是已确认的反转。", "此前它已從 6 小時高點下跌 {fall}%；這不是已確認的反轉。"};
// {change} is the width of the range here, not a rise as in kBtcSpikeUp, and {net} is where the
// price ended up within it. A range of 2.4 with a net of 0.3 means a wide swing that almost came
// back to its start.
inline constexpr TextRow kBtcVolatile{"notice_btc_volatile", "EXPERIMENTAL: BTC moved in a {change}% range in 30 minutes ({net}% net) after a calm hour. Bigger swings are more likely for a while; direction unknown, not a forecast.", "PERCUBAAN: BTC bergerak dalam julat {change}% dalam 30 minit ({net}% bersih) selepas sejam yang tenang. Ayunan lebih besar lebih mungkin untuk seketika; arah tidak diketahui, bukan ramalan.", "实验性：BTC 在平静一小时后于 30 分钟内波动 {change}%（净 {net}%）。短期内更可能出现更大波动；方向未知，不是预测。", "實驗性：BTC 在平靜一小時後於 30 分鐘內波動 {change}%（淨 {net}%）。短期內更可能出現更大波動；方向未知，不是預測。"};
// The two halves must disagree for the text to describe a divergence: price makes a lower low
// while RSI makes a higher one. kRsiDown mirrors this with highs, so the pairs of words cannot be
// swapped singly.
inline constexpr TextRow kRsiUp{"notice_rsi_up", "Up-type RSI divergence on {symbol} {timeframe}: price made a lower low, RSI a higher low. A pattern, not a forecast.", "Divergens RSI jenis naik pada {symbol} {timeframe}: harga membuat paras rendah lebih rendah, RSI paras rendah lebih tinggi. Satu corak, bukan ramalan.", "{symbol} {timeframe} 出现上涨型 RSI 背离：价格创出更低低点，RSI 低点抬高。这是形态，不是预测。", "{symbol} {timeframe} 出現上漲型 RSI 背離：價格創出更低低點，RSI 低點抬高。這是型態，不是預測。"};
inline constexpr TextRow kRsiDown{"notice_rsi_down", "Down-type RSI divergence on {symbol} {timeframe}: price made a higher high, RSI a lower high. A pattern, not a forecast.", "Divergens RSI jenis turun pada {symbol} {timeframe}: harga membuat paras tinggi lebih tinggi, RSI paras tinggi lebih rendah. Satu corak, bukan ramalan.", "{symbol} {timeframe} 出现下跌型 RSI 背离：价格创出更高高点，RSI 高点降低。这是形态，不是预测。", "{symbol} {timeframe} 出現下跌型 RSI 背離：價格創出更高高點，RSI 高點降低。這是型態，不是預測。"};
// Names only the timeframe, so it reads as an addition to a divergence sentence that has already
// named the symbol. It tells the reader that the confirmation came before the candle closed.
inline constexpr TextRow kRsiEarly{"notice_rsi_early", "Confirmed early: the {timeframe} candle is still open.", "Disahkan awal: lilin {timeframe} masih terbuka.", "提前确认：{timeframe} K线仍未收盘。", "提前確認：{timeframe} K線仍未收盤。"};
// Worded as a possibility ("may be forming"), unlike kRsiUp, which states a pattern that has been
// made. Keep that difference in every language, because the three rows after this pair speak of
// whether it was confirmed.
inline constexpr TextRow kRsiFormingUp{"notice_rsi_forming_up", "Early watch: Up-type RSI divergence may be forming on {symbol} {timeframe}. Price is below its last RSI low, RSI is higher.", "Pantauan awal: Divergens RSI jenis naik mungkin terbentuk pada {symbol} {timeframe}. Harga di bawah paras rendah RSI terakhir, RSI lebih tinggi.", "提前观察：{symbol} {timeframe} 可能正在形成上涨型 RSI 背离。价格低于上一个 RSI 低点，RSI 更高。", "提前觀察：{symbol} {timeframe} 可能正在形成上漲型 RSI 背離。價格低於上一個 RSI 低點，RSI 更高。"};
inline constexpr TextRow kRsiFormingDown{"notice_rsi_forming_down", "Early watch: Down-type RSI divergence may be forming on {symbol} {timeframe}. Price is above its last RSI peak, RSI is lower.", "Pantauan awal: Divergens RSI jenis turun mungkin terbentuk pada {symbol} {timeframe}. Harga di atas puncak RSI terakhir, RSI lebih rendah.", "提前观察：{symbol} {timeframe} 可能正在形成下跌型 RSI 背离。价格高于上一个 RSI 高点，RSI 更低。", "提前觀察：{symbol} {timeframe} 可能正在形成下跌型 RSI 背離。價格高於上一個 RSI 高點，RSI 更低。"};
// This row and the next two are the possible states of a forming pattern: confirmed, ended, or
// still open. They name no symbol and so make sense only after the text of the pattern itself.
inline constexpr TextRow kFormingConfirmed{"notice_forming_confirmed", "Now confirmed.", "Kini disahkan.", "现已确认。", "現已確認。"};
inline constexpr TextRow kFormingEnded{"notice_forming_ended", "Ended without confirmation.", "Tamat tanpa pengesahan.", "未经确认即结束。", "未經確認即結束。"};
// The shares "about half" and "about 1%" are fixed statements in the text, not slots. New figures
// have to be entered in all four languages together.
inline constexpr TextRow kFormingOpen{"notice_forming_open", "Not confirmed yet: about half are confirmed later, and price often moves about 1% further first.", "Belum disahkan: kira-kira separuh disahkan kemudian, dan harga sering bergerak kira-kira 1% lagi dahulu.", "尚未确认：约一半会在之后确认，价格往往会先再移动约 1%。", "尚未確認：約一半會在之後確認，價格往往會先再移動約 1%。"};
// {status} fits the two labels below: "BTC Leverage Flush: Partly flushed (2 of 3 signs)". The
// Chinese texts put the total before {marks}, so slots must be matched by name and not by
// position. The total of 3 is fixed text.
inline constexpr TextRow kLeverageFlush{"notice_leverage_flush", "BTC Leverage Flush: {status} ({marks} of 3 signs). The leveraged crowd is giving up; not a buy signal.", "Pembersihan Leveraj BTC: {status} ({marks} daripada 3 tanda). Pedagang berleveraj sedang menyerah; bukan isyarat beli.", "BTC 杠杆出清：{status}（3 个迹象中的 {marks} 个）。杠杆人群正在放弃；不是买入信号。", "BTC 槓桿出清：{status}（3 個跡象中的 {marks} 個）。槓桿人群正在放棄；不是買入訊號。"};
// Capitalised because it follows the colon of kLeverageFlush; the same holds for the label below.
inline constexpr TextRow kFlushed{"notice_flushed", "Flushed", "Dibersihkan", "已出清", "已出清"};
inline constexpr TextRow kPartlyFlushed{"notice_partly_flushed", "Partly flushed", "Sebahagian dibersihkan", "部分出清", "部分出清"};
inline constexpr TextRow kMarketCollapse{"notice_market_collapse", "Market risk alert: {symbol} {timeframe} — {detail}", "Amaran risiko pasaran: {symbol} {timeframe} — {detail}", "市场风险提醒：{symbol} {timeframe} — {detail}", "市場風險提醒：{symbol} {timeframe} — {detail}"};
// The percent sign is in the row, so {score} is expected on a scale of 100: 82 reads "readiness
// 82%", while 0.82 would read "readiness 0.82%".
inline constexpr TextRow kEarlySignal{"notice_early_signal", "Early signal: {symbol} {timeframe} — {direction} (readiness {score}%)", "Isyarat awal: {symbol} {timeframe} — {direction} (kesediaan {score}%)", "早期信号：{symbol} {timeframe} — {direction}（就绪度 {score}%）", "早期訊號：{symbol} {timeframe} — {direction}（就緒度 {score}%）"};
// {condition} takes a lower-case label from the condition rows, since it stands in mid-line:
// "BTCUSDT 1h confirmed breakout". No percent sign follows {confidence}, so a unit has to come
// with the value.
inline constexpr TextRow kScannerIntelligence{"notice_scanner_intelligence", "{symbol} {timeframe} {condition} {direction} · confidence {confidence}", "{symbol} {timeframe} {condition} {direction} · keyakinan {confidence}", "{symbol} {timeframe} {condition} {direction} · 置信度 {confidence}", "{symbol} {timeframe} {condition} {direction} · 信心度 {confidence}"};
// The Chinese texts put no spaces around {previous} and {lifecycle}, while {symbol} has one after
// it, so those two values run straight into the words beside them.
inline constexpr TextRow kTrendLifecycle{"notice_trend_lifecycle", "Trend Tracker: {symbol} changed from {previous} to {lifecycle} ({direction})", "Penjejak Trend: {symbol} berubah daripada {previous} kepada {lifecycle} ({direction})", "趋势追踪：{symbol} 从{previous}变为{lifecycle}（{direction}）", "趨勢追蹤：{symbol} 從{previous}變為{lifecycle}（{direction}）"};
// No space stands between {direction} and {event}. The event pieces below bring their own leading
// space, so an empty event leaves no trailing blank.
inline constexpr TextRow kSmcSetup{"notice_smc_setup", "SMC: {symbol} {timeframe} {direction}{event}", "SMC: {symbol} {timeframe} {direction}{event}", "SMC：{symbol} {timeframe} {direction}{event}", "SMC：{symbol} {timeframe} {direction}{event}"};
// The leading space belongs to the text in every language; trimming it would join the piece to the
// direction in kSmcSetup. With a price of 64000 the line ends " setup, limit 64000".
inline constexpr TextRow kSmcEventSetup{"notice_smc_event_setup", " setup, limit {price}", " persediaan, had {price}", " 设置，限价 {price}", " 設定，限價 {price}"};
inline constexpr TextRow kSmcEventFilled{"notice_smc_event_filled", " filled at {price}", " dipenuhi pada {price}", " 成交于 {price}", " 成交於 {price}"};
inline constexpr TextRow kSmcEventTp{"notice_smc_event_tp", " target reached at {price}", " sasaran dicapai pada {price}", " 达到目标，价格 {price}", " 達到目標，價格 {price}"};
// The price here is where the trade was stopped; the target row above and the time-limit row below
// use {price} for their own closing price.
inline constexpr TextRow kSmcEventSl{"notice_smc_event_sl", " stopped at {price}", " dihentikan pada {price}", " 止损于 {price}", " 止損於 {price}"};
inline constexpr TextRow kSmcEventTimeLimit{"notice_smc_event_time_limit", " closed at the time limit, {price}", " ditutup pada had masa, {price}", " 到达时间限制平仓，{price}", " 到達時間限制平倉，{price}"};
// The only event piece without {price}: the order was never filled, so there is no trade price to
// show, and the piece can be used when none is given.
inline constexpr TextRow kSmcEventExpired{"notice_smc_event_expired", " expired unfilled", " tamat tanpa dipenuhi", " 未成交已过期", " 未成交已過期"};
inline constexpr TextRow kSmcOwnerMine{"notice_smc_owner_mine", "My SMC", "SMC Saya", "我的 SMC", "我的 SMC"};
// The word order changes by language, with the company first in English and Chinese and last in
// Malay, so the name has to go in through the slot and not be joined on in front.
inline constexpr TextRow kSmcOwnerCompany{"notice_smc_owner_company", "{company} SMC", "SMC {company}", "{company} SMC", "{company} SMC"};
// {horizon} is a bare number of minutes, since the unit is in the row: 15 reads "15m". This
// {event} has its own space or colon before it, so its labels, unlike the SMC pieces, begin
// without a blank.
inline constexpr TextRow kForecastRegistry{"notice_forecast_registry", "Market Forecast {symbol} {horizon}m: {event}", "Ramalan Pasaran {symbol} {horizon}m: {event}", "市场预测 {symbol} {horizon}分钟：{event}", "市場預測 {symbol} {horizon}分鐘：{event}"};
// The @ sign stays the same in all languages, and {entry} closes the line with no unit after it.
inline constexpr TextRow kManualTrade{"notice_manual_trade", "Premium Trade: {direction} {symbol} @ {entry}", "Dagangan Premium: {direction} {symbol} @ {entry}", "Premium 交易：{direction} {symbol} @ {entry}", "Premium 交易：{direction} {symbol} @ {entry}"};

// Count phrases: one form for a count of 1, one for every other count.
inline constexpr TextRow kUsersOne{"notice_users_one", "1 user told", "1 pengguna dimaklumkan", "已通知 1 位用户", "已通知 1 位使用者"};
// Also used for zero, which reads "0 users told". The number is inside the phrase, so a template
// that takes it must not print the count again.
inline constexpr TextRow kUsersMany{"notice_users_many", "{count} users told", "{count} pengguna dimaklumkan", "已通知 {count} 位用户", "已通知 {count} 位使用者"};
inline constexpr TextRow kRequestsOne{"notice_requests_one", "1 coin request waits", "1 permintaan syiling menunggu", "1 个币种申请等待", "1 個幣種申請等待"};
// The singular phrase has "waits" and this one "wait", so the verb must stay in the phrase and out
// of kCoinRequestsWaiting. Malay and Chinese need no such change, and their pairs differ only in
// the number.
inline constexpr TextRow kRequestsMany{"notice_requests_many", "{count} coin requests wait", "{count} permintaan syiling menunggu", "{count} 个币种申请等待", "{count} 個幣種申請等待"};
inline constexpr TextRow kPaymentsOne{"notice_payments_one", "1 payment waits", "1 pembayaran menunggu", "1 笔付款等待", "1 筆付款等待"};
inline constexpr TextRow kPaymentsMany{"notice_payments_many", "{count} payments wait", "{count} pembayaran menunggu", "{count} 笔付款等待", "{count} 筆付款等待"};
inline constexpr TextRow kAttentionOne{"notice_attention_one", "1 company payment needs attention", "1 pembayaran syarikat memerlukan perhatian", "1 笔公司付款需要处理", "1 筆公司付款需要處理"};
// Unlike the phrases above, this pair is a full statement with its own verb and object, and no
// template in the table has a slot named for it.
inline constexpr TextRow kAttentionMany{"notice_attention_many", "{count} company payments need attention", "{count} pembayaran syarikat memerlukan perhatian", "{count} 笔公司付款需要处理", "{count} 筆公司付款需要處理"};

// Labels of coded parameters.
inline constexpr TextRow kServiceMyStrategies{"notice_service_my_strategies", "My Strategies", "Strategi Saya", "我的策略", "我的策略"};
inline constexpr TextRow kServiceTrendSummaries{"notice_service_trend_summaries", "Trend Summary", "Ringkasan Trend", "趋势摘要", "趨勢摘要"};
inline constexpr TextRow kServiceTrendStatus{"notice_service_trend_status", "Trend Status", "Status Trend", "趋势状态", "趨勢狀態"};
// The Malay text keeps the English name on purpose of the row as it stands: it is identical to the
// English one, whereas both Chinese texts translate "Setups".
inline constexpr TextRow kServiceSmcSetups{"notice_service_smc_setups", "SMC Setups", "SMC Setups", "SMC 设置", "SMC 設定"};
// The number of tries is fixed text, as is the hour in the row below. Both have to follow the
// sender's own limits by hand.
inline constexpr TextRow kReasonGaveUp{"notice_reason_gave_up", "no success after 5 tries", "tidak berjaya selepas 5 cubaan", "尝试 5 次后仍未成功", "嘗試 5 次後仍未成功"};
inline constexpr TextRow kReasonExpired{"notice_reason_expired", "not sent within 1 hour", "tidak dihantar dalam 1 jam", "1 小时内未发送", "1 小時內未發送"};
// Stands inside the brackets of kTelegramFailed, so it has no capital and no full stop; the same
// goes for the row below.
inline constexpr TextRow kReasonGroupUnavailable{"notice_reason_group_unavailable", "the group is no longer connected", "kumpulan tidak lagi disambungkan", "群组已不再连接", "群組已不再連接"};
inline constexpr TextRow kReasonTokenUnreadable{"notice_reason_token_unreadable", "the bot key cannot be read on the server", "kunci bot tidak dapat dibaca pada pelayan", "服务器无法读取机器人密钥", "伺服器無法讀取機器人金鑰"};
inline constexpr TextRow kConditionEarlyWarning{"notice_condition_early_warning", "early warning", "amaran awal", "早期预警", "早期預警"};
inline constexpr TextRow kConditionBreakout{"notice_condition_breakout", "breakout", "penembusan", "突破", "突破"};
inline constexpr TextRow kConditionConfirmedBreakout{"notice_condition_confirmed_breakout", "confirmed breakout", "penembusan disahkan", "确认突破", "確認突破"};
inline constexpr TextRow kConditionFailedBreakout{"notice_condition_failed_breakout", "failed breakout", "penembusan gagal", "突破失败", "突破失敗"};
inline constexpr TextRow kConditionConfidence{"notice_condition_confidence", "confidence", "keyakinan", "置信度", "信心度"};
// PROMISING is left untranslated in all four languages. These four labels start with a capital
// because they follow the colon in kForecastRegistry: "Market Forecast BTCUSDT 15m: Became
// PROMISING".
inline constexpr TextRow kEventPromisingGained{"notice_event_promising_gained", "Became PROMISING", "Menjadi PROMISING", "变为 PROMISING", "變為 PROMISING"};
inline constexpr TextRow kEventPromisingLost{"notice_event_promising_lost", "Lost PROMISING", "Hilang PROMISING", "失去 PROMISING", "失去 PROMISING"};
inline constexpr TextRow kEventDriftDetected{"notice_event_drift_detected", "Drift detected", "Hanyutan dikesan", "检测到漂移", "偵測到漂移"};
inline constexpr TextRow kEventDriftCleared{"notice_event_drift_cleared", "Drift cleared", "Hanyutan hilang", "漂移已消除", "漂移已消除"};

// Price and open-interest quadrants.
inline constexpr TextRow kQuadrantNewLongs{"notice_quadrant_new_longs", "New Longs", "Long Baharu", "新增多头", "新增多頭"};
// The Chinese texts use the word for closing a position here, not the one for forced liquidation
// found in kBtcLiquidations, so the two are not interchangeable.
inline constexpr TextRow kQuadrantLongLiquidation{"notice_quadrant_long_liquidation", "Long Liquidation", "Pembubaran Long", "多头平仓", "多頭平倉"};
inline constexpr TextRow kQuadrantNewShorts{"notice_quadrant_new_shorts", "New Shorts", "Short Baharu", "新增空头", "新增空頭"};
inline constexpr TextRow kQuadrantShortCovering{"notice_quadrant_short_covering", "Short Covering", "Tutupan Short", "空头回补", "空頭回補"};
// The label for a value that names no quadrant, which is why oiQuadrantLabel can promise a text
// that is never empty.
inline constexpr TextRow kQuadrantNeutral{"notice_quadrant_neutral", "Neutral", "Neutral", "中性", "中性"};
// clang-format on

}  // namespace alerts::server_message_texts

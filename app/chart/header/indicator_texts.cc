/*
 * Gives each indicator its short label, long name and tooltip text in four languages. One table,
 * indexed by the indicator's enum value, ties each id to its rows; the public functions fetch the
 * row and then choose the language form, and a null row comes out as an empty optional. The
 * overloads that take a text key first translate it to an id and then share that path. The rows
 * are constants of this unit, so the row pointers handed out stay valid for the whole run. A new
 * indicator needs its rows and a table entry at the position of its enum value.
 */
#include "chart/header/indicator_texts.h"

#include <array>

namespace chart {

using indicators::ChartIndicatorId;
using texts::TextRow;

namespace {

// clang-format off
constexpr TextRow kLabelMa{"indicator_label_ma", "MA", "MA", "MA", "MA"};
// Letter abbreviations are the same in all languages, while most labels that are words are
// translated. Both kinds write out all four forms, since the slots are told apart by position.
constexpr TextRow kLabelEma{"indicator_label_ema", "EMA", "EMA", "EMA", "EMA"};
constexpr TextRow kLabelBbi{"indicator_label_bbi", "BBI", "BBI", "BBI", "BBI"};
constexpr TextRow kLabelBoll{"indicator_label_boll", "BOLL", "BOLL", "BOLL", "BOLL"};
constexpr TextRow kLabelMacd{"indicator_label_macd", "MACD", "MACD", "MACD", "MACD"};
// No long name accompanies this label: its table entry holds null there, as for the others whose
// label already says it in full.
constexpr TextRow kLabelVolume{"indicator_label_volume", "Volume", "Volum", "成交量", "成交量"};
constexpr TextRow kLabelTakerFlow{"indicator_label_taker_flow", "Taker Flow", "Aliran Taker", "主动成交流", "主動成交流"};
constexpr TextRow kLabelTradeCount{"indicator_label_trade_count", "Trade Count", "Kiraan Dagangan", "成交笔数", "成交筆數"};
constexpr TextRow kLabelLiquidations{"indicator_label_liquidations", "Liquidations", "Pencairan", "爆仓", "爆倉"};
constexpr TextRow kLabelTd{"indicator_label_td", "TD", "TD", "TD", "TD"};
constexpr TextRow kLabelRsi{"indicator_label_rsi", "RSI", "RSI", "RSI", "RSI"};
constexpr TextRow kLabelKdj{"indicator_label_kdj", "KDJ", "KDJ", "KDJ", "KDJ"};
constexpr TextRow kLabelObv{"indicator_label_obv", "OBV", "OBV", "OBV", "OBV"};
constexpr TextRow kLabelSar{"indicator_label_sar", "SAR", "SAR", "SAR", "SAR"};
constexpr TextRow kLabelSupertrend{"indicator_label_supertrend", "SUPERTREND", "SUPERTREND", "SUPERTREND", "SUPERTREND"};
constexpr TextRow kLabelDc{"indicator_label_dc", "DC", "DC", "DC", "DC"};
constexpr TextRow kLabelDmi{"indicator_label_dmi", "DMI", "DMI", "DMI", "DMI"};
constexpr TextRow kLabelStochRsi{"indicator_label_stochrsi", "StochRSI", "StochRSI", "StochRSI", "StochRSI"};
constexpr TextRow kLabelOi{"indicator_label_oi", "OI", "OI", "OI", "OI"};
constexpr TextRow kLabelFr{"indicator_label_fr", "FR", "FR", "FR", "FR"};
constexpr TextRow kLabelKc{"indicator_label_kc", "KC", "KC", "KC", "KC"};
// The Chinese forms carry the full name already, and the table entry has no long name in any
// language.
constexpr TextRow kLabelIchimoku{"indicator_label_ichimoku", "Ichimoku", "Ichimoku", "一目均衡表", "一目均衡表"};
// English and Malay abbreviate here, while the Chinese forms are already the full term, which is
// why the long name repeats them word for word.
constexpr TextRow kLabelLsr{"indicator_label_lsr", "L/S", "L/S", "多空比", "多空比"};
constexpr TextRow kLabelBasis{"indicator_label_basis", "Basis", "Asas", "基差", "基差"};
constexpr TextRow kLabelLargeTrades{"indicator_label_large_trades", "L.Trades", "Dagangan B.", "大单", "大單"};
constexpr TextRow kLabelAo{"indicator_label_ao", "AO", "AO", "AO", "AO"};
constexpr TextRow kLabelBrar{"indicator_label_brar", "BRAR", "BRAR", "BRAR", "BRAR"};
constexpr TextRow kLabelWvf{"indicator_label_wvf", "WVF", "WVF", "WVF", "WVF"};
constexpr TextRow kLabelSmc{"indicator_label_smc", "SMC", "SMC", "SMC", "SMC"};
constexpr TextRow kLabelSr{"indicator_label_sr", "S/R", "S/R", "支撑/阻力", "支撐/阻力"};
constexpr TextRow kLabelSwing{"indicator_label_swing", "Swing", "Ayunan", "摆动", "擺動"};
constexpr TextRow kLabelRsiDiv{"indicator_label_rsidiv", "RSI Div", "Capah RSI", "RSI背离", "RSI背離"};
constexpr TextRow kLabelLiquidity{"indicator_label_liquidity", "Liquidity", "Kecairan", "流动性", "流動性"};

// Long names exist for 25 of the 33 indicators and do not follow the table's order, so position
// here means nothing; only the table links a name to its id.
constexpr TextRow kNameMa{"indicator_name_ma", "Moving average", "Purata bergerak", "移动平均线", "移動平均線"};
constexpr TextRow kNameEma{"indicator_name_ema", "Exponential moving average", "Purata bergerak eksponen", "指数移动平均线", "指數移動平均線"};
constexpr TextRow kNameBbi{"indicator_name_bbi", "Bull and bear index", "Indeks kenaikan dan kejatuhan", "多空指标", "多空指標"};
constexpr TextRow kNameBoll{"indicator_name_boll", "Bollinger Bands", "Jalur Bollinger", "布林带", "布林帶"};
constexpr TextRow kNameSar{"indicator_name_sar", "Parabolic stop and reverse", "Henti dan songsang parabola", "抛物线转向指标", "拋物線轉向指標"};
// Differs from the label only in letter case in English and Malay, but gives the translated term
// in Chinese, where the label stays SUPERTREND.
constexpr TextRow kNameSupertrend{"indicator_name_supertrend", "Supertrend", "Supertrend", "超级趋势", "超級趨勢"};
constexpr TextRow kNameDc{"indicator_name_dc", "Donchian Channel", "Saluran Donchian", "唐奇安通道", "唐奇安通道"};
constexpr TextRow kNameKc{"indicator_name_kc", "Keltner Channel", "Saluran Keltner", "肯特纳通道", "肯特納通道"};
constexpr TextRow kNameTd{"indicator_name_td", "TD Sequential count", "Kiraan TD Sequential", "TD 序列计数", "TD 序列計數"};
constexpr TextRow kNameSr{"indicator_name_sr", "Support / Resistance zones", "Zon sokongan / rintangan", "支撑 / 阻力区域", "支撐 / 阻力區域"};
// The words in brackets describe how the marker is drawn, so a change to its style has to reach
// them.
constexpr TextRow kNameSwing{"indicator_name_swing", "Latest swing high / low (faint marker)", "Ayunan tinggi / rendah terkini (penanda samar)", "最新摆动高点 / 低点（淡色标记）", "最新擺動高點 / 低點（淡色標記）"};
constexpr TextRow kNameRsiDiv{"indicator_name_rsidiv", "RSI divergence", "Kecapahan RSI", "RSI 背离", "RSI 背離"};
// The table gives this indicator no tooltip, so the name itself carries the short explanation
// after the colon.
constexpr TextRow kNameSmc{"indicator_name_smc", "Smart Money Concepts: sweep + order block retest", "Konsep Wang Pintar: sapuan + uji semula blok pesanan", "聪明钱概念：扫荡 + 订单块回测", "聰明錢概念：掃蕩 + 訂單塊回測"};
constexpr TextRow kNameMacd{"indicator_name_macd", "Moving average convergence divergence", "Penumpuan dan pencapahan purata bergerak", "指数平滑异同移动平均线", "指數平滑異同移動平均線"};
constexpr TextRow kNameRsi{"indicator_name_rsi", "Relative strength index", "Indeks kekuatan relatif", "相对强弱指数", "相對強弱指數"};
constexpr TextRow kNameKdj{"indicator_name_kdj", "Stochastic oscillator", "Pengayun stokastik", "随机指标", "隨機指標"};
constexpr TextRow kNameStochRsi{"indicator_name_stochrsi", "Stochastic RSI", "RSI stokastik", "随机相对强弱指数", "隨機相對強弱指數"};
constexpr TextRow kNameDmi{"indicator_name_dmi", "Directional movement index", "Indeks pergerakan berarah", "动向指标", "動向指標"};
constexpr TextRow kNameAo{"indicator_name_ao", "Awesome Oscillator", "Pengayun Awesome", "动量震荡指标", "動量震盪指標"};
constexpr TextRow kNameBrar{"indicator_name_brar", "Sentiment indicator (BR/AR)", "Penunjuk sentimen (BR/AR)", "情绪指标（BR/AR）", "情緒指標（BR/AR）"};
constexpr TextRow kNameWvf{"indicator_name_wvf", "Williams Vix Fix", "Williams Vix Fix", "威廉斯 VIX 修正", "威廉斯 VIX 修正"};
constexpr TextRow kNameObv{"indicator_name_obv", "On-balance volume", "Volum imbangan", "能量潮", "能量潮"};
constexpr TextRow kNameOi{"indicator_name_oi", "Open interest", "Kedudukan terbuka", "持仓量", "持倉量"};
constexpr TextRow kNameFr{"indicator_name_fr", "Funding rate", "Kadar pembiayaan", "资金费率", "資金費率"};
constexpr TextRow kNameLsr{"indicator_name_lsr", "Long/short ratio", "Nisbah long/short", "多空比", "多空比"};

// The tooltips write their settings out, here (7,25,99), in each language. They are words and not
// values read from the calculation, so a changed setting has to be changed in all four forms. With
// a simple average as the seed, the longest line needs 99 loaded closes before its first value.
constexpr TextRow kDescEma{"indicator_desc_ema",
    "EMA(7,25,99): exponential moving averages on the loaded closes, seeded with a simple average. EMA reacts faster to recent prices than MA. Values follow the crosshair or latest visible candle.",
    "EMA(7,25,99): purata bergerak eksponen pada harga tutup yang dimuatkan, bermula dengan purata mudah. EMA bertindak balas lebih cepat terhadap harga terkini berbanding MA. Nilai mengikut garis silang atau lilin terkini yang kelihatan.",
    "EMA(7,25,99)：基于已加载收盘价的指数移动平均线，以简单平均值作为起点。EMA 对近期价格的反应比 MA 更快。数值跟随十字线或最新可见K线。",
    "EMA(7,25,99)：基於已載入收盤價的指數移動平均線，以簡單平均值作為起點。EMA 對近期價格的反應比 MA 更快。數值跟隨十字線或最新可見K線。"};
// The need for 24 closes follows from the longest of the four averages: with 23 closes it is
// missing and there is nothing to average. With the four at 10, 11, 12 and 13 the line stands at
// 11.5.
constexpr TextRow kDescBbi{"indicator_desc_bbi",
    "BBI is the average of the 3, 6, 12 and 24-period simple moving averages. It needs 24 closes. Compare price with the BBI line for trend context.",
    "BBI ialah purata bagi purata bergerak mudah 3, 6, 12 dan 24 tempoh. Ia memerlukan 24 harga tutup. Bandingkan harga dengan garis BBI untuk konteks arah aliran.",
    "BBI 是 3、6、12 和 24 周期简单移动平均线的平均值，需要 24 个收盘价。将价格与 BBI 线比较以了解趋势背景。",
    "BBI 是 3、6、12 和 24 週期簡單移動平均線的平均值，需要 24 個收盤價。將價格與 BBI 線比較以了解趨勢背景。"};
// The side of the dots carries the meaning, below for rising and above for falling, and the
// colours repeat it. A change of either in the drawing has to reach the text in each language.
constexpr TextRow kDescSar{"indicator_desc_sar",
    "Parabolic SAR(0.02, 0.2): dots below rising candles (green) and above falling ones (red). When price crosses the dots they flip sides, marking a possible trend change; traders often use them as a trailing stop. Unreliable in sideways markets.",
    "Parabolic SAR(0.02, 0.2): titik di bawah lilin yang naik (hijau) dan di atas lilin yang turun (merah). Apabila harga melintasi titik, ia bertukar sisi, menandakan kemungkinan perubahan arah aliran; pedagang sering menggunakannya sebagai henti mengekor. Tidak boleh dipercayai dalam pasaran mendatar.",
    "抛物线 SAR(0.02, 0.2)：上涨K线下方的点（绿色）与下跌K线上方的点（红色）。价格穿过这些点时它们会换边，提示可能的趋势转变；交易者常把它们用作移动止损。在横盘市场中并不可靠。",
    "拋物線 SAR(0.02, 0.2)：上漲K線下方的點（綠色）與下跌K線上方的點（紅色）。價格穿過這些點時它們會換邊，提示可能的趨勢轉變；交易者常把它們用作移動停損。在橫盤市場中並不可靠。"};
// Speaks of a rising and a falling colour without naming them, so the text holds whichever colours
// are in use. The last sentence reports a test result and rules out a signal; when the text is
// shortened, that warning has to stay in each form.
constexpr TextRow kDescSupertrend{"indicator_desc_supertrend",
    "Supertrend(10, 3): an ATR trailing band, below the candles while the trend is up (rising colour) and above them while it is down (falling colour); a grey dot marks where it flipped. Context only: tested on our coins, its flips showed no edge on which way price goes next, and trading them on 15m lost after costs, so it is not a buy or sell signal.",
    "Supertrend(10, 3): jalur mengekor ATR, di bawah lilin semasa arah aliran naik (warna naik) dan di atasnya semasa turun (warna turun); titik kelabu menandakan tempat ia bertukar. Untuk konteks sahaja: diuji pada syiling kami, pertukarannya tidak menunjukkan kelebihan tentang arah harga seterusnya, dan berdagang mengikutnya pada 15m rugi selepas kos, jadi ia bukan isyarat beli atau jual.",
    "超级趋势(10, 3)：一条 ATR 跟踪带，趋势向上时位于K线下方（上涨颜色），向下时位于K线上方（下跌颜色）；灰点标出翻转的位置。仅供参考：在我们的币种上测试，它的翻转对价格下一步的方向没有优势，在 15m 上按其交易扣除成本后亏损，因此它不是买入或卖出信号。",
    "超級趨勢(10, 3)：一條 ATR 追蹤帶，趨勢向上時位於K線下方（上漲顏色），向下時位於K線上方（下跌顏色）；灰點標出翻轉的位置。僅供參考：在我們的幣種上測試，它的翻轉對價格下一步的方向沒有優勢，在 15m 上按其交易扣除成本後虧損，因此它不是買入或賣出訊號。"};
// A highest high of 110 and a lowest low of 100 over the 20 candles put the middle line at 105.
// The breakout is worded by the close, so a wick through the line alone does not count.
constexpr TextRow kDescDc{"indicator_desc_dc",
    "Donchian Channel(20): the highest high and lowest low of the last 20 candles, with their midpoint. A close beyond the upper or lower line is a 20-candle breakout; a narrow channel shows a quiet market.",
    "Saluran Donchian(20): harga tertinggi dan terendah bagi 20 lilin terakhir, dengan titik tengahnya. Harga tutup melepasi garis atas atau bawah ialah penembusan 20 lilin; saluran yang sempit menunjukkan pasaran yang tenang.",
    "唐奇安通道(20)：最近 20 根K线的最高价与最低价及其中点。收盘价突破上轨或下轨即为 20 根K线的突破；通道狭窄表示市场平静。",
    "唐奇安通道(20)：最近 20 根K線的最高價與最低價及其中點。收盤價突破上軌或下軌即為 20 根K線的突破；通道狹窄表示市場平靜。"};
// The three numbers are, in order, the length of the middle line's EMA, the ATR length and the
// multiplier. With the EMA at 100 and the ATR at 3 the bands lie at 94 and 106.
constexpr TextRow kDescKc{"indicator_desc_kc",
    "Keltner Channel(20,10,2): an EMA(20) middle line with bands 2 × ATR(10) above and below. A close outside the bands shows a strong move; BOLL bands inside the Keltner bands (a squeeze) often come before a breakout.",
    "Saluran Keltner(20,10,2): garis tengah EMA(20) dengan jalur 2 × ATR(10) di atas dan di bawah. Harga tutup di luar jalur menunjukkan pergerakan kuat; jalur BOLL di dalam jalur Keltner (himpitan) sering datang sebelum penembusan.",
    "肯特纳通道(20,10,2)：以 EMA(20) 为中线，上下各 2 × ATR(10) 的通道。收盘价位于通道之外表示强势波动；BOLL 带收进肯特纳通道之内（挤压）常出现在突破之前。",
    "肯特納通道(20,10,2)：以 EMA(20) 為中線，上下各 2 × ATR(10) 的通道。收盤價位於通道之外表示強勢波動；BOLL 帶收進肯特納通道之內（擠壓）常出現在突破之前。"};
// The last sentence is needed: the cloud is said to be shifted 26 candles ahead, yet the part
// beyond the newest candle is not on the chart, and without the note a member would look for it.
// Span A and Chikou are both called green, so the text also tells them apart by what they are.
constexpr TextRow kDescIchimoku{"indicator_desc_ichimoku",
    "Ichimoku(9,26,52): Tenkan (blue) and Kijun (red) are the 9- and 26-candle midpoints; the cloud between Span A (green) and Span B (red) is drawn 26 candles ahead and Chikou (the close, green) 26 behind. Price above the cloud favours an uptrend, below it a downtrend. The cloud ahead of the last candle is not drawn.",
    "Ichimoku(9,26,52): Tenkan (biru) dan Kijun (merah) ialah titik tengah 9 dan 26 lilin; awan antara Span A (hijau) dan Span B (merah) dilukis 26 lilin ke hadapan dan Chikou (harga tutup, hijau) 26 ke belakang. Harga di atas awan memihak kepada arah aliran naik, di bawahnya arah aliran turun. Awan di hadapan lilin terakhir tidak dilukis.",
    "一目均衡表(9,26,52)：转换线（蓝）与基准线（红）是 9 根和 26 根K线的中点；先行带 A（绿）与先行带 B（红）之间的云向前绘制 26 根K线，迟行线（收盘价，绿）向后 26 根。价格在云上方偏向上升趋势，在云下方偏向下降趋势。最后一根K线之后的云不绘制。",
    "一目均衡表(9,26,52)：轉換線（藍）與基準線（紅）是 9 根和 26 根K線的中點；先行帶 A（綠）與先行帶 B（紅）之間的雲向前繪製 26 根K線，遲行線（收盤價，綠）向後 26 根。價格在雲上方偏向上升趨勢，在雲下方偏向下降趨勢。最後一根K線之後的雲不繪製。"};
// Straight quote marks would end the C++ string and are escaped; the Traditional form uses corner
// brackets, which need no escape. The quoted word has to equal the label drawn at the line, so
// both change together. A forming line can vanish because the closes of its last candles can still
// move.
constexpr TextRow kDescRsiDiv{"indicator_desc_rsidiv",
    "Joins the two price peaks of an RSI(14) divergence: Up-type (price lower low, RSI higher low) or Down-type (price higher high, RSI lower high). A pattern, not a forecast: about half right in our test. A faint \"(forming)\" line shows one while its last candles are still open; it can still change or vanish.",
    "Menyambung dua puncak harga bagi kecapahan RSI(14): jenis Naik (harga rendah lebih rendah, RSI rendah lebih tinggi) atau jenis Turun (harga tinggi lebih tinggi, RSI tinggi lebih rendah). Satu corak, bukan ramalan: kira-kira separuh betul dalam ujian kami. Garis samar \"(sedang terbentuk)\" menunjukkannya selagi lilin terakhirnya masih terbuka; ia masih boleh berubah atau hilang.",
    "连接 RSI(14) 背离的两个价格峰值：上涨型（价格更低的低点，RSI 更高的低点）或下跌型（价格更高的高点，RSI 更低的高点）。这是一种形态，而非预测：在我们的测试中约一半正确。淡色的\"（形成中）\"线表示其最后几根K线仍未收盘；它仍可能改变或消失。",
    "連接 RSI(14) 背離的兩個價格峰值：上漲型（價格更低的低點，RSI 更高的低點）或下跌型（價格更高的高點，RSI 更低的高點）。這是一種形態，而非預測：在我們的測試中約一半正確。淡色的「（形成中）」線表示其最後幾根K線仍未收盤；它仍可能改變或消失。"};
// Each part builds on the one before: DIF comes from two EMAs of the close, DEA from DIF, the bars
// from both. With the 10-candle EMA at 105 and the 22-candle EMA at 102, DIF is 3; with DEA at 2
// the bar is 1 and green. A shrinking bar above zero is still green, since the colour follows the
// sign and not the slope.
constexpr TextRow kDescMacd{"indicator_desc_macd",
    "MACD(10,22,8): DIF is the 10-candle EMA of the close minus the 22-candle EMA, DEA is DIF's 8-candle EMA, and the MACD bars are DIF minus DEA (green above zero, red below). Bars growing away from zero show strengthening momentum, bars shrinking toward zero fading momentum; DIF crossing DEA marks a shift. MACD lags price, so confirm it with price structure.",
    "MACD(10,22,8): DIF ialah EMA 10 lilin harga tutup tolak EMA 22 lilin, DEA ialah EMA 8 lilin bagi DIF, dan bar MACD ialah DIF tolak DEA (hijau di atas sifar, merah di bawah). Bar yang membesar menjauhi sifar menunjukkan momentum menguat, bar yang mengecil ke arah sifar momentum melemah; DIF melintasi DEA menandakan peralihan. MACD ketinggalan di belakang harga, jadi sahkan dengan struktur harga.",
    "MACD(10,22,8)：DIF 为收盘价的 10 根K线 EMA 减去 22 根K线 EMA，DEA 为 DIF 的 8 根K线 EMA，MACD 柱为 DIF 减 DEA（零轴上方为绿，下方为红）。柱体远离零轴变长表示动能增强，向零轴缩短表示动能减弱；DIF 穿越 DEA 表示转变。MACD 滞后于价格，请结合价格结构确认。",
    "MACD(10,22,8)：DIF 為收盤價的 10 根K線 EMA 減去 22 根K線 EMA，DEA 為 DIF 的 8 根K線 EMA，MACD 柱為 DIF 減 DEA（零軸上方為綠，下方為紅）。柱體遠離零軸變長表示動能增強，向零軸縮短表示動能減弱；DIF 穿越 DEA 表示轉變。MACD 落後於價格，請結合價格結構確認。"};
// The status is tied to the middle line alone: RSI(6) at 75 with RSI(12) at 65 is not called
// overbought. The limits themselves count, so exactly 70 is overbought and exactly 30 oversold.
constexpr TextRow kDescRsi{"indicator_desc_rsi",
    "RSI(6,12,24): three Wilder-smoothed RSI lines on the loaded candle closes, fast (6), medium (12) and slow (24), as on AiCoin. 70 or above: overbought; 30 or below: oversold; the status shown follows RSI(12). The fast line crossing the slow ones marks a momentum shift. The reading follows the crosshair or the latest visible candle. These zones describe momentum and do not confirm a reversal.",
    "RSI(6,12,24): tiga garis RSI dilicinkan cara Wilder pada harga tutup lilin yang dimuatkan, pantas (6), sederhana (12) dan perlahan (24), seperti di AiCoin. 70 atau lebih: terlebih beli; 30 atau kurang: terlebih jual; status yang ditunjukkan mengikut RSI(12). Garis pantas melintasi garis perlahan menandakan peralihan momentum. Bacaan mengikut garis silang atau lilin terkini yang kelihatan. Zon ini menggambarkan momentum dan tidak mengesahkan pembalikan.",
    "RSI(6,12,24)：基于已加载K线收盘价的三条 Wilder 平滑 RSI 线，快线 (6)、中线 (12) 和慢线 (24)，与 AiCoin 相同。70 或以上：超买；30 或以下：超卖；显示的状态依据 RSI(12)。快线穿越慢线表示动能转变。读数跟随十字线或最新可见K线。这些区域描述动能，并不确认反转。",
    "RSI(6,12,24)：基於已載入K線收盤價的三條 Wilder 平滑 RSI 線，快線 (6)、中線 (12) 和慢線 (24)，與 AiCoin 相同。70 或以上：超買；30 或以下：超賣；顯示的狀態依據 RSI(12)。快線穿越慢線表示動能轉變。讀數跟隨十字線或最新可見K線。這些區域描述動能，並不確認反轉。"};
// J leaves the range of 0 to 100 by its formula: K at 90 and D at 60 give 150, K at 10 and D at 40
// give −50. A scale cut off at 0 and 100 would contradict this text.
constexpr TextRow kDescKdj{"indicator_desc_kdj",
    "KDJ(9,3,3) uses high, low and close. K and D smooth momentum; J = 3K − 2D and can extend below 0 or above 100. Reference lines are 20 and 80. These zones do not confirm a reversal.",
    "KDJ(9,3,3) menggunakan harga tinggi, rendah dan tutup. K dan D melicinkan momentum; J = 3K − 2D dan boleh melepasi bawah 0 atau atas 100. Garis rujukan ialah 20 dan 80. Zon ini tidak mengesahkan pembalikan.",
    "KDJ(9,3,3) 使用最高价、最低价和收盘价。K 与 D 平滑动能；J = 3K − 2D，可低于 0 或高于 100。参考线为 20 和 80。这些区域并不确认反转。",
    "KDJ(9,3,3) 使用最高價、最低價和收盤價。K 與 D 平滑動能；J = 3K − 2D，可低於 0 或高於 100。參考線為 20 和 80。這些區域並不確認反轉。"};
// The value is a position within a range and not an RSI level. With RSI(14) between 40 and 60 over
// the window and now at 55, it is 75 before smoothing. Its limits of 80 and 20 are therefore not
// to be mixed up with the 70 and 30 of the RSI row.
constexpr TextRow kDescStochRsi{"indicator_desc_stochrsi",
    "StochRSI(14,14,3,3): where RSI(14) sits in its own range over the last 14 candles, smoothed into K and D. 80 or above: overbought; 20 or below: oversold. Faster and noisier than RSI; a K/D cross can signal an early turn.",
    "StochRSI(14,14,3,3): kedudukan RSI(14) dalam julatnya sendiri sepanjang 14 lilin terakhir, dilicinkan menjadi K dan D. 80 atau lebih: terlebih beli; 20 atau kurang: terlebih jual. Lebih pantas dan lebih bising daripada RSI; silangan K/D boleh menandakan pusingan awal.",
    "StochRSI(14,14,3,3)：RSI(14) 在最近 14 根K线自身区间中的位置，平滑为 K 与 D。80 或以上：超买；20 或以下：超卖。比 RSI 更快也更嘈杂；K/D 交叉可能提示早期转折。",
    "StochRSI(14,14,3,3)：RSI(14) 在最近 14 根K線自身區間中的位置，平滑為 K 與 D。80 或以上：超買；20 或以下：超賣。比 RSI 更快也更嘈雜；K/D 交叉可能提示早期轉折。"};
// Direction and strength are kept apart: +DI at 30, -DI at 12 and ADX at 15 favour the buyers, but
// in a ranging market. An ADX from 20 to 25 belongs to neither case in the text.
constexpr TextRow kDescDmi{"indicator_desc_dmi",
    "DMI(14,14), as TradingView draws it: +DI measures upward and -DI downward movement; +DI above -DI favours the bulls. ADX measures trend strength regardless of direction: above 25 is a trending market, below 20 a ranging one.",
    "DMI(14,14), seperti yang dilukis TradingView: +DI mengukur pergerakan ke atas dan -DI ke bawah; +DI di atas -DI memihak kepada pembeli. ADX mengukur kekuatan arah aliran tanpa mengira arah: melebihi 25 ialah pasaran berarah aliran, di bawah 20 pasaran mendatar.",
    "DMI(14,14)，与 TradingView 的画法相同：+DI 衡量向上运动，-DI 衡量向下运动；+DI 高于 -DI 偏向多头。ADX 衡量趋势强度而不论方向：高于 25 为趋势市场，低于 20 为震荡市场。",
    "DMI(14,14)，與 TradingView 的畫法相同：+DI 衡量向上運動，-DI 衡量向下運動；+DI 高於 -DI 偏向多頭。ADX 衡量趨勢強度而不論方向：高於 25 為趨勢市場，低於 20 為震盪市場。"};
// The averages are of the median price, the middle between a candle's high and low, and not of the
// close: a candle from 100 to 110 counts as 105 wherever it closed. Averages of 105 over 5 candles
// and 103 over 34 give a bar of 2.
constexpr TextRow kDescAo{"indicator_desc_ao",
    "Awesome Oscillator (AO): the 5-candle minus 34-candle average of median price. Green bars above zero favour bullish momentum; red bars below zero favour bearish momentum.",
    "Awesome Oscillator (AO): purata 5 lilin tolak purata 34 lilin bagi harga median. Bar hijau di atas sifar memihak kepada momentum menaik; bar merah di bawah sifar memihak kepada momentum menurun.",
    "动量震荡指标 (AO)：中间价 5 根K线均值减去 34 根K线均值。零轴上方的绿柱偏向看涨动能；零轴下方的红柱偏向看跌动能。",
    "動量震盪指標 (AO)：中間價 5 根K線均值減去 34 根K線均值。零軸上方的綠柱偏向看漲動能；零軸下方的紅柱偏向看跌動能。"};
// The name covers two readings with different bases: AR looks inside each candle, BR measures from
// the previous close, so the two can part when a candle opens with a gap.
constexpr TextRow kDescBrar{"indicator_desc_brar",
    "BRAR(26): AR compares intrabar buying and selling pressure; BR compares extensions above and below the previous close. 100 is neutral. Rising readings indicate stronger buying pressure, but extremes can warn of exhaustion.",
    "BRAR(26): AR membandingkan tekanan beli dan jual dalam lilin; BR membandingkan lanjutan di atas dan di bawah harga tutup sebelumnya. 100 adalah neutral. Bacaan yang meningkat menunjukkan tekanan beli yang lebih kuat, tetapi nilai melampau boleh memberi amaran tentang keletihan.",
    "BRAR(26)：AR 比较K线内的买卖压力；BR 比较高于和低于前一收盘价的延伸。100 为中性。读数上升表示买压增强，但极端值可能预示力竭。",
    "BRAR(26)：AR 比較K線內的買賣壓力；BR 比較高於和低於前一收盤價的延伸。100 為中性。讀數上升表示買壓增強，但極端值可能預示力竭。"};
// A highest close of 100 over the 22 candles and a low of 90 give 10 percent, so the reading rises
// as price drops and a tall bar means a deep fall. The closing warning keeps a tall bar from being
// read as a signal and belongs in each language.
constexpr TextRow kDescWvf{"indicator_desc_wvf",
    "Williams Vix Fix (WVF): how far the low sits below the highest close of the last 22 candles, in percent. Bars in your falling colour are unusually high readings, a sign of fear after a sharp drop. Tested on our coins, they did not predict whether price rose or fell next, only that moves tended to be a little bigger. It is not a buy signal.",
    "Williams Vix Fix (WVF): sejauh mana harga rendah berada di bawah harga tutup tertinggi 22 lilin terakhir, dalam peratus. Bar dalam warna turun anda ialah bacaan yang luar biasa tinggi, tanda ketakutan selepas kejatuhan mendadak. Diuji pada syiling kami, ia tidak meramalkan sama ada harga naik atau turun seterusnya, cuma pergerakan cenderung sedikit lebih besar. Ia bukan isyarat beli.",
    "威廉斯 VIX 修正 (WVF)：最低价低于最近 22 根K线最高收盘价的幅度，以百分比表示。以您的下跌颜色显示的柱为异常高的读数，是急跌后恐慌的迹象。在我们的币种上测试，它无法预测价格随后涨跌，只显示波动往往稍大。它不是买入信号。",
    "威廉斯 VIX 修正 (WVF)：最低價低於最近 22 根K線最高收盤價的幅度，以百分比表示。以您的下跌顏色顯示的柱為異常高的讀數，是急跌後恐慌的跡象。在我們的幣種上測試，它無法預測價格隨後漲跌，只顯示波動往往稍大。它不是買入訊號。"};
// A candle that closes exactly at its open is green by this wording, so the bar colour has to test
// for at or above and not for above. MA here is an average of volume, not of price as in the other
// texts.
constexpr TextRow kDescVolume{"indicator_desc_volume",
    "Volume: the amount traded in each candle. Green bars are candles that closed at or above their open, red ones closed below. MA(5) and MA(10) are the 5- and 10-candle averages of volume; a bar well above them shows unusual participation, which gives a breakout more weight. Moves on low volume are easier to reverse.",
    "Volum: jumlah yang didagangkan dalam setiap lilin. Bar hijau ialah lilin yang ditutup pada atau di atas harga bukanya, bar merah ditutup di bawahnya. MA(5) dan MA(10) ialah purata volum 5 dan 10 lilin; bar yang jauh di atasnya menunjukkan penyertaan luar biasa, yang memberi penembusan lebih berat. Pergerakan pada volum rendah lebih mudah berbalik.",
    "成交量：每根K线的成交数量。绿柱为收盘价不低于开盘价的K线，红柱为收盘价低于开盘价的K线。MA(5) 和 MA(10) 为成交量的 5 根和 10 根K线均值；远高于均值的柱表示异常的参与度，使突破更有分量。低成交量下的走势更容易反转。",
    "成交量：每根K線的成交數量。綠柱為收盤價不低於開盤價的K線，紅柱為收盤價低於開盤價的K線。MA(5) 和 MA(10) 為成交量的 5 根和 10 根K線均值；遠高於均值的柱表示異常的參與度，使突破更有分量。低成交量下的走勢更容易反轉。"};
// Closes of 10, 11, 11 and 9 with volumes of 5, 7, 4 and 6 give 0, 7, 7 and 1: the first candle
// only sets the zero and the equal close changes nothing. An older candle loaded in front starts
// the sum earlier and moves these values by one common amount, so the direction is what can be
// compared.
constexpr TextRow kDescObv{"indicator_desc_obv",
    "OBV adds candle volume when the close rises and subtracts it when the close falls. Equal closes leave OBV unchanged. It starts at zero at the first loaded candle, so loading older history can shift its absolute values; compare its direction with price. MAOBV (orange) is its 30-candle average: OBV crossing above it reads as buying pressure picking up, crossing below as it fading.",
    "OBV menambah volum lilin apabila harga tutup naik dan menolaknya apabila harga tutup turun. Harga tutup yang sama tidak mengubah OBV. Ia bermula pada sifar pada lilin pertama yang dimuatkan, jadi memuatkan sejarah lebih lama boleh mengubah nilai mutlaknya; bandingkan arahnya dengan harga. MAOBV (jingga) ialah purata 30 lilinnya: OBV melintas ke atasnya dibaca sebagai tekanan beli meningkat, melintas ke bawah sebagai ia melemah.",
    "OBV 在收盘价上涨时加上K线成交量，下跌时减去。收盘价相同时 OBV 不变。它从第一根已加载K线的零开始，因此加载更早的历史会改变其绝对值；请比较其方向与价格。MAOBV（橙色）是其 30 根K线均值：OBV 上穿它表示买压增强，下穿表示买压减弱。",
    "OBV 在收盤價上漲時加上K線成交量，下跌時減去。收盤價相同時 OBV 不變。它從第一根已載入K線的零開始，因此載入更早的歷史會改變其絕對值；請比較其方向與價格。MAOBV（橙色）是其 30 根K線均值：OBV 上穿它表示買壓增強，下穿表示買壓減弱。"};
// Net belongs to one candle and CVD is its running sum: 60 bought and 40 sold give +20, and a next
// candle of −5 takes a line that began at zero to 15. The line is scaled to the visible candles,
// so its height cannot be compared with the bars, and the text points to the readout for the
// value.
constexpr TextRow kDescTakerFlow{"indicator_desc_taker_flow",
    "Combined historical Binance Spot and USD-M Futures taker volume for each candle. Green bars are quote volume bought aggressively by takers; red bars are quote volume sold aggressively by takers. Net is buy minus sell. The CVD line (running net) has its own scale, fitted to the visible candles; the readout shows its actual value. It shows who was in control, not where price goes next.",
    "Gabungan volum taker sejarah Binance Spot dan USD-M Futures bagi setiap lilin. Bar hijau ialah volum sebut harga yang dibeli secara agresif oleh taker; bar merah ialah volum sebut harga yang dijual secara agresif oleh taker. Bersih ialah beli tolak jual. Garis CVD (bersih berjalan) mempunyai skalanya sendiri, dipadankan dengan lilin yang kelihatan; bacaan menunjukkan nilai sebenarnya. Ia menunjukkan siapa yang menguasai, bukan ke mana harga akan pergi.",
    "每根K线合并的 Binance 现货与 USD-M 合约历史主动成交量。绿柱为主动买入的计价成交量；红柱为主动卖出的计价成交量。净额为买入减卖出。CVD 线（累计净额）有自己的刻度，适配可见K线；读数显示其实际值。它显示谁在主导，而不是价格接下来的方向。",
    "每根K線合併的 Binance 現貨與 USD-M 合約歷史主動成交量。綠柱為主動買入的計價成交量；紅柱為主動賣出的計價成交量。淨額為買入減賣出。CVD 線（累計淨額）有自己的刻度，適配可見K線；讀數顯示其實際值。它顯示誰在主導，而不是價格接下來的方向。"};
// Height and colour answer different questions: the height is the number of trades, the colour
// tells on which side takers traded more. A tall red bar means many trades with more sold than
// bought, not many sales.
constexpr TextRow kDescTradeCount{"indicator_desc_trade_count",
    "Trades per candle on Binance Futures, from Binance's own candles, so every candle has a count. Green bars: takers bought more than they sold in that candle; red: they sold more. Zooms and scrolls with the chart.",
    "Dagangan setiap lilin di Binance Futures, daripada lilin Binance sendiri, jadi setiap lilin mempunyai kiraan. Bar hijau: taker membeli lebih daripada menjual dalam lilin itu; merah: mereka menjual lebih. Zum dan tatal bersama carta.",
    "Binance 合约每根K线的成交笔数，取自 Binance 自身的K线，因此每根K线都有计数。绿柱：该K线内主动买入多于卖出；红柱：卖出更多。随图表缩放和滚动。",
    "Binance 合約每根K線的成交筆數，取自 Binance 自身的K線，因此每根K線都有計數。綠柱：該K線內主動買入多於賣出；紅柱：賣出更多。隨圖表縮放和捲動。"};
// The limit rests on what this device has seen of the coin, so two devices may draw different bars
// for the same candle. A candle without a bar can mean that the app was closed and not that no
// large trade took place. With steps of about 15%, a limit of 100 moves to about 115 and then to
// about 132.
constexpr TextRow kDescLargeTrades{"indicator_desc_large_trades",
    "Binance Futures trades at or above the 95th percentile size this device has seen for the coin, per candle: green bars are aggressive buys, red bars aggressive sells. It zooms and scrolls with the chart. Trades come straight from Binance to your device (the last 15 minutes first, then live); candles before that, or while the app was closed, have no bar. The size threshold is rounded to steps of about 15%.",
    "Dagangan Binance Futures pada atau melebihi saiz persentil ke-95 yang pernah dilihat peranti ini untuk syiling tersebut, setiap lilin: bar hijau ialah belian agresif, bar merah jualan agresif. Ia zum dan tatal bersama carta. Dagangan datang terus dari Binance ke peranti anda (15 minit terakhir dahulu, kemudian secara langsung); lilin sebelum itu, atau semasa aplikasi ditutup, tiada bar. Ambang saiz dibundarkan kepada langkah kira-kira 15%.",
    "每根K线中达到或超过本设备所见该币种第 95 百分位规模的 Binance 合约成交：绿柱为主动买入，红柱为主动卖出。随图表缩放和滚动。成交直接从 Binance 传到您的设备（先是最近 15 分钟，然后是实时）；在此之前或应用关闭期间的K线没有柱。规模阈值按约 15% 的步长取整。",
    "每根K線中達到或超過本裝置所見該幣種第 95 百分位規模的 Binance 合約成交：綠柱為主動買入，紅柱為主動賣出。隨圖表縮放和捲動。成交直接從 Binance 傳到您的裝置（先是最近 15 分鐘，然後是即時）；在此之前或應用程式關閉期間的K線沒有柱。規模門檻按約 15% 的步長取整。"};
// The colour follows the forced order and not the position: a liquidated long is closed by a sale
// and so shows red. Two liquidations of one symbol within the same second can arrive as one event,
// so a bar is a lower bound and not a total.
constexpr TextRow kDescLiquidations{"indicator_desc_liquidations",
    "Binance USD-M forced liquidations per candle, from the live stream while this chart is open (Binance keeps no history, so earlier candles have no bar). Red bars are forced sells closing longs; green bars are forced buys closing shorts. Binance publishes at most the latest event per symbol in each one-second window, so totals are not exhaustive.",
    "Pencairan paksa Binance USD-M setiap lilin, daripada strim langsung semasa carta ini dibuka (Binance tidak menyimpan sejarah, jadi lilin lebih awal tiada bar). Bar merah ialah jualan paksa yang menutup posisi long; bar hijau ialah belian paksa yang menutup posisi short. Binance menerbitkan paling banyak peristiwa terkini bagi setiap simbol dalam setiap tetingkap satu saat, jadi jumlahnya tidak lengkap.",
    "每根K线的 Binance USD-M 强制平仓，来自本图表打开期间的实时数据流（Binance 不保留历史，因此更早的K线没有柱）。红柱为平多的强制卖出；绿柱为平空的强制买入。Binance 每个交易对每秒最多只发布最新一条事件，因此合计并不完整。",
    "每根K線的 Binance USD-M 強制平倉，來自本圖表開啟期間的即時資料流（Binance 不保留歷史，因此更早的K線沒有柱）。紅柱為平多的強制賣出；綠柱為平空的強制買入。Binance 每個交易對每秒最多只發布最新一條事件，因此合計並不完整。"};
// Names both drawings of this one indicator, the heatmap and the depth, since they share a single
// table entry. The text for the locked state is a separate row, kLiquidityLocked in the header
// texts.
constexpr TextRow kDescLiquidity{"indicator_desc_liquidity",
    "Resting limit orders on Binance futures: a heatmap behind the candles and the depth beside the price axis. Orders can be cancelled at any time, so a wall is not a forecast.",
    "Pesanan had yang menunggu di Binance futures: peta haba di belakang lilin dan kedalaman di sebelah paksi harga. Pesanan boleh dibatalkan pada bila-bila masa, jadi dinding bukan ramalan.",
    "Binance 合约上挂着的限价单：K线后方的热力图与价格轴旁的深度。挂单随时可以撤销，因此挂单墙并不是预测。",
    "Binance 合約上掛著的限價單：K線後方的熱力圖與價格軸旁的深度。掛單隨時可以撤銷，因此掛單牆並不是預測。"};
// The four cases come from two signs. Price going from 100 to 102 while OI goes from 500 to 480 is
// the short covering case for the line, and the bar below is red because it looks at OI alone.
// Line and bars follow different colour rules, so the text has to explain both.
constexpr TextRow kDescOi{"indicator_desc_oi",
    "Open interest: the futures contracts still open at each candle's close (Binance USD-M, stored every 5 minutes), with its change from the previous candle and its approximate USDT value. Colored segments combine price and OI changes: both rising shows new participation supporting the move; price falling with OI rising shows new positions supporting downward pressure; price rising with OI falling can be short covering; both falling can be long liquidation. These are context, not proof of trader direction. The bars below the line are the change from the previous candle: green when net positions were opened, red when closed.",
    "Kedudukan terbuka: kontrak niaga hadapan yang masih terbuka pada penutupan setiap lilin (Binance USD-M, disimpan setiap 5 minit), dengan perubahannya daripada lilin sebelumnya dan anggaran nilai USDT. Segmen berwarna menggabungkan perubahan harga dan OI: kedua-duanya naik menunjukkan penyertaan baharu menyokong pergerakan; harga turun dengan OI naik menunjukkan posisi baharu menyokong tekanan menurun; harga naik dengan OI turun mungkin penutupan short; kedua-duanya turun mungkin pencairan long. Ini konteks, bukan bukti arah pedagang. Bar di bawah garis ialah perubahan daripada lilin sebelumnya: hijau apabila posisi bersih dibuka, merah apabila ditutup.",
    "持仓量：每根K线收盘时仍未平仓的合约（Binance USD-M，每 5 分钟存储一次），以及相对前一根K线的变化和约合 USDT 价值。彩色线段结合价格与持仓量变化：两者同涨表示新参与者支持该走势；价格下跌而持仓量上升表示新仓位支持下行压力；价格上涨而持仓量下降可能是空头回补；两者同跌可能是多头平仓。这些只是背景，并不能证明交易者方向。线下方的柱为相对前一根K线的变化：净开仓为绿，净平仓为红。",
    "持倉量：每根K線收盤時仍未平倉的合約（Binance USD-M，每 5 分鐘儲存一次），以及相對前一根K線的變化和約合 USDT 價值。彩色線段結合價格與持倉量變化：兩者同漲表示新參與者支持該走勢；價格下跌而持倉量上升表示新倉位支持下行壓力；價格上漲而持倉量下降可能是空頭回補；兩者同跌可能是多頭平倉。這些只是背景，並不能證明交易者方向。線下方的柱為相對前一根K線的變化：淨開倉為綠，淨平倉為紅。"};
// High and Extreme are measured per 8 hours, so other intervals must be brought to that length:
// 0.03% every 4 hours is 0.06% per 8 hours and so High. For the yearly figure, 0.01% every 8 hours
// means 3 settlements a day and 1,095 a year, about 10.95% without compounding. Exactly 0.05% and
// exactly 0.1% already belong to the higher step.
constexpr TextRow kDescFr{"indicator_desc_fr",
    "Funding rate: the rate in force at each candle's close, settled every 8 hours on most coins (4 or 1 on some). Green shading: positive, longs pay shorts, so longs are crowded; red: negative, shorts pay longs. The dashed line is Binance's usual base of 0.01%. The readout gives the yearly equivalent and flags High (0.05% or more per 8 hours) and Extreme (0.1% or more); extremes often come before a squeeze. At the latest candle it also shows Binance's live estimate for the next settlement and the time left.",
    "Kadar pembiayaan: kadar yang berkuat kuasa pada penutupan setiap lilin, diselesaikan setiap 8 jam bagi kebanyakan syiling (4 atau 1 bagi sesetengahnya). Lorekan hijau: positif, long membayar short, jadi long sesak; merah: negatif, short membayar long. Garis putus-putus ialah asas biasa Binance 0.01%. Bacaan memberikan setara tahunan dan menanda Tinggi (0.05% atau lebih setiap 8 jam) dan Melampau (0.1% atau lebih); nilai melampau sering datang sebelum himpitan. Pada lilin terkini ia juga menunjukkan anggaran langsung Binance bagi penyelesaian seterusnya dan masa yang tinggal.",
    "资金费率：每根K线收盘时生效的费率，大多数币种每 8 小时结算一次（部分为 4 或 1 小时）。绿色阴影：正值，多头支付空头，说明多头拥挤；红色：负值，空头支付多头。虚线为 Binance 通常的基准 0.01%。读数给出年化等值，并标出偏高（每 8 小时 0.05% 或以上）与极端（0.1% 或以上）；极端值常出现在挤仓之前。在最新K线上还显示 Binance 对下次结算的实时估计和剩余时间。",
    "資金費率：每根K線收盤時生效的費率，大多數幣種每 8 小時結算一次（部分為 4 或 1 小時）。綠色陰影：正值，多頭支付空頭，說明多頭擁擠；紅色：負值，空頭支付多頭。虛線為 Binance 通常的基準 0.01%。讀數給出年化等值，並標出偏高（每 8 小時 0.05% 或以上）與極端（0.1% 或以上）；極端值常出現在擠倉之前。在最新K線上還顯示 Binance 對下次結算的即時估計和剩餘時間。"};
// A ratio and not a share: 60% longs against 40% shorts read 1.5, an even split reads 1. Twice as
// many longs read 2 but twice as many shorts read 0.5, so distances from 1 are not alike on both
// sides. An older candle without a reading is not a ratio of zero.
constexpr TextRow kDescLsr{"indicator_desc_lsr",
    "Combined Binance long/short sentiment (longs ÷ shorts): LSUR is all accounts, TTSI is top traders by account count, and TTMU is top traders weighted by position size. Above 1 means more longs; below 1 means more shorts. Compare LSUR with TTSI and TTMU to spot crowd-versus-top-trader divergence. Binance keeps 30 days, so older candles have no reading.",
    "Gabungan sentimen long/short Binance (long ÷ short): LSUR ialah semua akaun, TTSI ialah pedagang teratas mengikut bilangan akaun, dan TTMU ialah pedagang teratas ditimbang mengikut saiz posisi. Melebihi 1 bermaksud lebih banyak long; di bawah 1 lebih banyak short. Bandingkan LSUR dengan TTSI dan TTMU untuk mengesan kecapahan antara orang ramai dan pedagang teratas. Binance menyimpan 30 hari, jadi lilin lebih lama tiada bacaan.",
    "合并的 Binance 多空情绪（多 ÷ 空）：LSUR 为全部账户，TTSI 为按账户数计的大户，TTMU 为按持仓规模加权的大户。高于 1 表示多头更多；低于 1 表示空头更多。比较 LSUR 与 TTSI、TTMU 以发现散户与大户的分歧。Binance 仅保留 30 天，因此更早的K线没有读数。",
    "合併的 Binance 多空情緒（多 ÷ 空）：LSUR 為全部帳戶，TTSI 為按帳戶數計的大戶，TTMU 為按持倉規模加權的大戶。高於 1 表示多頭更多；低於 1 表示空頭更多。比較 LSUR 與 TTSI、TTMU 以發現散戶與大戶的分歧。Binance 僅保留 30 天，因此更早的K線沒有讀數。"};
// With the index at 100 the perpetual at 101 reads +1% and at 99 it reads −1%, so the sign has to
// be shown with the number. Zero means that both prices are equal, which is not the same as the
// missing reading of an older candle.
constexpr TextRow kDescBasis{"indicator_desc_basis",
    "Basis: how far the perpetual trades above (+) or below (−) Binance's spot index, in percent. A wide premium shows eager longs, a discount eager shorts; it usually moves with the funding rate. Binance keeps 30 days, so older candles have no reading.",
    "Asas: sejauh mana kontrak kekal didagangkan di atas (+) atau di bawah (−) indeks spot Binance, dalam peratus. Premium yang besar menunjukkan long yang bersemangat, diskaun short yang bersemangat; ia biasanya bergerak bersama kadar pembiayaan. Binance menyimpan 30 hari, jadi lilin lebih lama tiada bacaan.",
    "基差：永续合约相对 Binance 现货指数高出 (+) 或低于 (−) 的百分比。溢价较大表示多头积极，折价表示空头积极；它通常与资金费率同向变化。Binance 仅保留 30 天，因此更早的K线没有读数。",
    "基差：永續合約相對 Binance 現貨指數高出 (+) 或低於 (−) 的百分比。溢價較大表示多頭積極，折價表示空頭積極；它通常與資金費率同向變化。Binance 僅保留 30 天，因此更早的K線沒有讀數。"};
// clang-format on

struct IndicatorTexts {
  // Must not be null: the label functions dereference it without a test, unlike the other two
  // fields.
  const TextRow* label;
  const TextRow* longName;     // none where the label says it all
  const TextRow* description;  // none: no tooltip
};

// In catalogue (id) order.
constexpr std::array<IndicatorTexts, indicators::kIndicatorCount> kTexts = {{
    {&kLabelMa, &kNameMa, nullptr},
    {&kLabelEma, &kNameEma, &kDescEma},
    {&kLabelBbi, &kNameBbi, &kDescBbi},
    {&kLabelBoll, &kNameBoll, nullptr},
    {&kLabelMacd, &kNameMacd, &kDescMacd},
    {&kLabelVolume, nullptr, &kDescVolume},
    {&kLabelTakerFlow, nullptr, &kDescTakerFlow},
    {&kLabelTradeCount, nullptr, &kDescTradeCount},
    {&kLabelLiquidations, nullptr, &kDescLiquidations},
    {&kLabelTd, &kNameTd, nullptr},
    {&kLabelRsi, &kNameRsi, &kDescRsi},
    {&kLabelKdj, &kNameKdj, &kDescKdj},
    {&kLabelObv, &kNameObv, &kDescObv},
    {&kLabelSar, &kNameSar, &kDescSar},
    {&kLabelSupertrend, &kNameSupertrend, &kDescSupertrend},
    {&kLabelDc, &kNameDc, &kDescDc},
    {&kLabelDmi, &kNameDmi, &kDescDmi},
    {&kLabelStochRsi, &kNameStochRsi, &kDescStochRsi},
    {&kLabelOi, &kNameOi, &kDescOi},
    {&kLabelFr, &kNameFr, &kDescFr},
    {&kLabelKc, &kNameKc, &kDescKc},
    {&kLabelIchimoku, nullptr, &kDescIchimoku},
    {&kLabelLsr, &kNameLsr, &kDescLsr},
    {&kLabelBasis, nullptr, &kDescBasis},
    {&kLabelLargeTrades, nullptr, &kDescLargeTrades},
    {&kLabelAo, &kNameAo, &kDescAo},
    {&kLabelBrar, &kNameBrar, &kDescBrar},
    {&kLabelWvf, &kNameWvf, &kDescWvf},
    {&kLabelSmc, &kNameSmc, nullptr},
    {&kLabelSr, &kNameSr, nullptr},
    {&kLabelSwing, &kNameSwing, nullptr},
    {&kLabelRsiDiv, &kNameRsiDiv, &kDescRsiDiv},
    {&kLabelLiquidity, nullptr, &kDescLiquidity},
}};

// The enum value is the array index, with no range check: the id must be a catalogue value, and
// the table must keep the enum's order. An entry at the wrong place compiles and gives one
// indicator another's texts. The array's size is fixed by kIndicatorCount, so a missing entry
// compiles too and leaves a null label at the end.
const IndicatorTexts& textsOf(ChartIndicatorId id) { return kTexts[static_cast<std::size_t>(id)]; }

// Turns a null row into an empty optional, so a caller can tell that there is no text and show no
// tooltip.
std::optional<std::string_view> formOf(const TextRow* row, texts::Language language) {
  if (!row) return std::nullopt;
  return row->form(language);
}

}  // namespace

// Returns a reference because each table entry has a label; the two functions below return
// pointers, and a caller has to test them for null before use.
const TextRow& indicatorLabelRow(ChartIndicatorId id) { return *textsOf(id).label; }
const TextRow* indicatorLongNameRow(ChartIndicatorId id) { return textsOf(id).longName; }
const TextRow* indicatorDescriptionRow(ChartIndicatorId id) { return textsOf(id).description; }

std::string_view indicatorLabel(ChartIndicatorId id, texts::Language language) {
  return textsOf(id).label->form(language);
}

std::optional<std::string_view> indicatorLongName(ChartIndicatorId id, texts::Language language) {
  return formOf(textsOf(id).longName, language);
}

// Empty for Ma, Boll, Td, Smc, Sr and Swing, whose table entries hold no description.
std::optional<std::string_view> indicatorDescription(ChartIndicatorId id,
                                                     texts::Language language) {
  return formOf(textsOf(id).description, language);
}

// Finding an id is not enough, because the lookup may also accept a renamed key. Turning the id
// back into its key and comparing shows whether the caller's text is the indicator's own; an
// unknown key and a renamed one both end empty.
std::optional<std::string_view> indicatorLongName(std::string_view key, texts::Language language) {
  const auto id = indicators::indicatorFromKey(key);
  // The stored rename is not an indicator's own id.
  if (!id || indicators::indicatorKey(*id) != key) return std::nullopt;
  return indicatorLongName(*id, language);
}

std::optional<std::string_view> indicatorDescription(std::string_view key,
                                                     texts::Language language) {
  const auto id = indicators::indicatorFromKey(key);
  // The test for a found id has to stand first: reading an empty optional is undefined, and the or
  // stops before the second half in that case.
  if (!id || indicators::indicatorKey(*id) != key) return std::nullopt;
  return indicatorDescription(*id, language);
}

}  // namespace chart

/*
 * Turns a drawing tool and a language into the words shown for it: the name comes from a table
 * indexed by the tool's enum value, the placement hint from a switch that picks one of the rows
 * below. Each row holds a text key, then English, Malay, Simplified Chinese and Traditional
 * Chinese, and form() selects among them. Everything is a compile-time constant, so there is no
 * state and no order of calls. A new tool needs a row at its own position in the table and a case
 * in the switch. Several hints describe anchor counts and behaviour defined elsewhere, so a change
 * there means changing all four languages here.
 */
#pragma once
// The drawing tools' names and placement hints, and the tools panel's words, in the four
// languages.

#include <array>
#include <optional>
#include <string_view>

#include "common/texts/text_row.h"
#include "drawings/drawing_records.h"

namespace drawings::tool_texts {

using texts::TextRow;

// clang-format off
// In DrawingTool order.
inline constexpr std::array<TextRow, 16> kToolLabels = {{
    {"drawing_tool_cursor", "Cursor", "Kursor", "光标", "游標"},
    {"drawing_tool_cross", "Cross cursor", "Kursor silang", "十字光标", "十字游標"},
    {"drawing_tool_text", "Text", "Teks", "文字", "文字"},
    {"drawing_tool_pen", "Pen", "Pen", "画笔", "畫筆"},
    {"drawing_tool_trend_line", "Trend line", "Garisan arah aliran", "趋势线", "趨勢線"},
    {"drawing_tool_horizontal", "Horizontal line", "Garisan mendatar", "水平线", "水平線"},
    {"drawing_tool_channel", "Parallel channel", "Saluran selari", "平行通道", "平行通道"},
    {"drawing_tool_triangle", "Triangle", "Segi tiga", "三角形", "三角形"},
    {"drawing_tool_fibonacci", "Fibonacci retracements", "Anjakan Fibonacci", "斐波那契回撤", "斐波那契回撤"},
    {"drawing_tool_long", "Long position", "Posisi beli", "多头仓位", "多頭倉位"},
    {"drawing_tool_short", "Short position", "Posisi jual", "空头仓位", "空頭倉位"},
    {"drawing_tool_date_price_range", "Date and price range", "Julat tarikh dan harga", "日期和价格范围", "日期和價格範圍"},
    {"drawing_tool_price_range", "Price range", "Julat harga", "价格范围", "價格範圍"},
    {"drawing_tool_date_range", "Date range", "Julat tarikh", "日期范围", "日期範圍"},
    {"drawing_tool_angle_ruler", "Angle ruler", "Pembaris sudut", "角度尺", "角度尺"},
    {"drawing_tool_measure", "Measure", "Ukur", "测量", "測量"},
}};

// One tap is asked for although a long position is stored with three anchors; the text says the
// other two are created. 1:1 means target and stop lie equally far from the entry, such as 110 and
// 90 around 100.
inline constexpr TextRow kHintLong{"drawing_hint_long", "Tap once at the entry price. A 1:1 target and stop are created for you; drag the handles to adjust. Visual plan only—not an order.", "Ketik sekali pada harga kemasukan. Sasaran dan henti 1:1 akan dicipta; seret pemegang untuk melaras. Pelan visual sahaja—bukan pesanan.", "在入场价格点击一次。系统会建立 1:1 的目标和止损；拖动控制点即可调整。仅为可视化计划，并非订单。", "在進場價格點擊一次。系統會建立 1:1 的目標和停損；拖曳控制點即可調整。僅為視覺化計畫，並非訂單。"};
// Names the sides because they are reversed from the long position: entry 100 would give a target
// of 90 and a stop of 110, the order isValidDrawing demands for a short.
inline constexpr TextRow kHintShort{"drawing_hint_short", "Tap once at the entry price. A 1:1 target below and stop above are created for you; drag the handles to adjust. Visual plan only—not an order.", "Ketik sekali pada harga kemasukan. Sasaran 1:1 di bawah dan henti di atas akan dicipta; seret pemegang untuk melaras. Pelan visual sahaja—bukan pesanan.", "在入场价格点击一次。系统会建立下方目标和上方止损的 1:1 计划；拖动控制点即可调整。仅为可视化计划，并非订单。", "在進場價格點擊一次。系統會建立下方目標和上方停損的 1:1 計畫；拖曳控制點即可調整。僅為視覺化計畫，並非訂單。"};
// The four quantities named are the price change, percent, bars and duration of
// DrawingMeasurement.
inline constexpr TextRow kHintDatePriceRange{"drawing_hint_date_price_range", "Drag or tap two corners to measure price change, percentage, bars and elapsed time.", "Seret atau ketik dua penjuru untuk mengukur perubahan harga, peratusan, bar dan masa berlalu.", "拖动或点击两个角点，测量价格变化、百分比、K线数量和经过时间。", "拖曳或點擊兩個角點，測量價格變化、百分比、K線數量和經過時間。"};
// Leaves out bars and time, which this tool's hint must not promise while kHintDateRange covers
// them.
inline constexpr TextRow kHintPriceRange{"drawing_hint_price_range", "Drag or tap two corners to measure price and percentage change.", "Seret atau ketik dua penjuru untuk mengukur perubahan harga dan peratusan.", "拖动或点击两个角点，测量价格和百分比变化。", "拖曳或點擊兩個角點，測量價格和百分比變化。"};
// The counterpart of kHintPriceRange: only the time axis is measured.
inline constexpr TextRow kHintDateRange{"drawing_hint_date_range", "Drag or tap the start and end to measure bars and elapsed time.", "Seret atau ketik mula dan akhir untuk mengukur bar dan masa berlalu.", "拖动或点击起点和终点，测量K线数量和经过时间。", "拖曳或點擊起點和終點，測量K線數量和經過時間。"};
// The angle is the one seen on screen, so it depends on how the chart is scaled and not on the
// anchors' prices and times alone.
inline constexpr TextRow kHintAngleRuler{"drawing_hint_angle_ruler", "Drag or tap two points to measure the screen angle and price change.", "Seret atau ketik dua titik untuk mengukur sudut skrin dan perubahan harga.", "拖动或点击两个点，测量屏幕角度和价格变化。", "拖曳或點擊兩個點，測量螢幕角度和價格變化。"};
// The order of taps matters: isValidDrawing compares the times of the first two anchors, which are
// the ends of the first boundary, and the third places the parallel one.
inline constexpr TextRow kHintChannel{"drawing_hint_channel", "Tap the two ends of the first boundary, then a point on the parallel boundary.", "Ketik dua hujung sempadan pertama, kemudian satu titik pada sempadan selari.", "点击第一条边界的两个端点，再点击平行边界上的一点。", "點選第一條邊界的兩個端點，再點選平行邊界上的一點。"};
// Any order will do, since isValidDrawing checks only the count and the values of a triangle's
// anchors.
inline constexpr TextRow kHintTriangle{"drawing_hint_triangle", "Tap three corners to draw a triangle.", "Ketik tiga bucu untuk melukis segi tiga.", "点击三个顶点绘制三角形。", "點選三個頂點繪製三角形。"};
// The one hint that offers dragging alone: a pen stroke is stored as 2 to kMaxAnchors points
// instead of a fixed number.
inline constexpr TextRow kHintPen{"drawing_hint_pen", "Drag with one finger or the mouse to draw. Two fingers zoom without drawing.", "Seret dengan satu jari atau tetikus untuk melukis. Dua jari mengezum tanpa melukis.", "单指或鼠标拖动绘图。双指缩放，不会绘图。", "單指或滑鼠拖曳繪圖。雙指縮放，不會繪圖。"};
// Distance and volume count differently: from candle 10 to candle 13 the distance is 3, but the
// volume covers 4 candles because both ends are included. One unavailable volume replaces the
// whole sum with the dash, so a partial sum is not shown as if complete.
inline constexpr TextRow kHintMeasure{"drawing_hint_measure", "Drag to measure, or tap the start and end. Shows signed price/percentage change, candle distance, elapsed time and candle volume (both endpoint candles included; — if any volume is unavailable). Cursor edits saved ranges. Two fingers cancel placement and zoom. Not trade P&L.", "Seret untuk mengukur, atau ketik titik mula dan akhir. Memaparkan perubahan harga/peratus bertanda, jarak lilin, masa berlalu dan volum lilin (termasuk kedua-dua lilin hujung; — jika ada volum tidak tersedia). Kursor mengedit julat tersimpan. Dua jari membatalkan peletakan dan mengezum. Bukan untung/rugi dagangan.", "拖动测量，或点击起点与终点。显示带正负号的价格及百分比变化、K线间距、经过时间及K线成交量（包含两端K线；任一成交量不可用时显示 —）。使用光标编辑已保存范围。双指取消放置并缩放。这不是交易盈亏。", "拖曳測量，或點選起點與終點。顯示帶正負號的價格及百分比變化、K線間距、經過時間及K線成交量（包含兩端K線；任一成交量不可用時顯示 —）。使用游標編輯已儲存範圍。雙指取消放置並縮放。這不是交易損益。"};
// Shared by the text and horizontal line tools, the two for which requiredPointCount gives 1.
inline constexpr TextRow kHintOneTap{"drawing_hint_one_tap", "Tap once on the chart to place.", "Ketik sekali pada carta untuk meletakkan.", "在图表上点击一次放置。", "在圖表上點選一次放置。"};
// Shared by the trend line and Fibonacci tools. The text says start and end, and that order is
// kept in the anchors.
inline constexpr TextRow kHintTwoPoints{"drawing_hint_two_points", "Tap the start and end points on the chart.", "Ketik titik mula dan akhir pada carta.", "在图表上点击起点和终点。", "在圖表上點選起點和終點。"};

inline constexpr TextRow kDrawingTools{"drawing_tools", "Drawing tools", "Alat lukisan", "绘图工具", "繪圖工具"};
inline constexpr TextRow kPositionRangeTools{"drawing_position_range_tools", "Position and range tools", "Alat posisi dan julat", "仓位和范围工具", "倉位和範圍工具"};
inline constexpr TextRow kFibonacciSettings{"drawing_fibonacci_settings", "Fibonacci settings", "Tetapan Fibonacci", "斐波那契设置", "斐波那契設定"};
inline constexpr TextRow kUndo{"drawing_undo", "Undo", "Buat asal", "撤销", "復原"};
inline constexpr TextRow kRedo{"drawing_redo", "Redo", "Buat semula", "重做", "重做"};
inline constexpr TextRow kEditText{"drawing_edit_text", "Edit text", "Edit teks", "编辑文字", "編輯文字"};
inline constexpr TextRow kDeleteSelected{"drawing_delete_selected", "Delete selected", "Padam pilihan", "删除所选", "刪除所選"};
// Describes two effects of one menu: with a selection the colour goes to that drawing, without one
// it becomes the colour of drawings made later.
inline constexpr TextRow kColourHint{"drawing_colour_hint", "Select a drawing with Cursor, then choose a colour. With nothing selected, the colour applies to new drawings.", "Pilih lukisan dengan Kursor, kemudian pilih warna. Jika tiada pilihan, warna digunakan untuk lukisan baharu.", "用光标选中绘图，再选择颜色。未选中绘图时，颜色用于新绘图。", "用游標選取繪圖，再選擇顏色。未選取繪圖時，顏色用於新繪圖。"};
inline constexpr TextRow kOpenPalette{"drawing_open_palette", "Open colour palette", "Buka palet warna", "打开调色板", "開啟調色盤"};
inline constexpr TextRow kClearAll{"drawing_clear_all", "Clear all drawings", "Padam semua lukisan", "清除所有绘图", "清除所有繪圖"};
// States the scope (one symbol, one timeframe, this device) and promises undo, so the wording has
// to change if the clear action reaches further or stops being undoable.
inline constexpr TextRow kClearQuestion{"drawing_clear_question", "Clear the drawings for this symbol and timeframe on this device? You can undo this action.", "Padam lukisan simbol dan rangka masa ini pada peranti ini? Anda boleh buat asal tindakan ini.", "清除此设备上该交易对及周期的绘图？此操作可以撤销。", "清除此裝置上該交易對及週期的繪圖？此操作可以復原。"};
// Tells the member that a failed save does not remove drawings from the chart; only the stored
// copy is affected.
inline constexpr TextRow kSaveFailed{"drawing_save_failed", "Drawings could not be saved. Your current drawings remain visible; device storage may be full or unavailable.", "Lukisan tidak dapat disimpan. Lukisan semasa masih kelihatan; storan peranti mungkin penuh atau tidak tersedia.", "无法保存绘图。当前绘图仍可见；设备存储可能已满或不可用。", "無法儲存繪圖。目前繪圖仍可見；裝置儲存空間可能已滿或無法使用。"};
// Where drawings are kept, and that fees and slippage are left out, is stated here as fact. Check
// this text whenever storage or the position labels change.
inline constexpr TextRow kHelp{"drawing_help", "Saved on this device per user, symbol and timeframe. Cursor: select and drag drawings or their handles. Cross cursor: inspect candles and pan. Two fingers: zoom. Long/short positions are visual plans, not orders; fees and slippage are excluded.", "Disimpan pada peranti ini mengikut pengguna, simbol dan rangka masa. Kursor: pilih dan seret lukisan atau titik kawalannya. Kursor silang: periksa lilin dan alih carta. Dua jari: zum. Posisi beli/jual ialah pelan visual, bukan pesanan; fi dan gelinciran harga tidak termasuk.", "按用户、交易对及周期保存在此设备。光标：选择并拖动绘图或控制点。十字光标：查看蜡烛并平移。双指：缩放。多头/空头仓位仅为可视化计划，不是订单；不含手续费及滑点。", "依使用者、交易對及週期儲存在此裝置。游標：選取並拖曳繪圖或控制點。十字游標：查看蠟燭並平移。雙指：縮放。多頭/空頭倉位僅為視覺化計畫，不是訂單；不含手續費及滑價。"};
// The handles it calls unlocked belong to drawings whose `locked` field is false. The three modes
// listed have to match those in which a handle can be dragged.
inline constexpr TextRow kFibonacciHelp{"drawing_fibonacci_help", "Double-click or double-tap a Fibonacci line to edit. Select it to show its handles; unlocked handles drag directly in Cross Cursor, Fibonacci or Cursor mode. Cursor also moves the whole drawing.", "Klik dua kali atau ketik dua kali garis Fibonacci untuk mengedit. Pilih untuk menunjukkan titik kawalan; titik yang tidak dikunci boleh diseret dalam mod Kursor silang, Fibonacci atau Kursor. Kursor juga mengalih seluruh lukisan.", "双击或连续轻点两次斐波那契线可编辑。选中后显示控制点；未锁定的控制点可在十字光标、斐波那契或光标模式直接拖动。光标也可移动整个绘图。", "按兩下或連續輕點兩次斐波那契線可編輯。選取後顯示控制點；未鎖定的控制點可在十字游標、斐波那契或游標模式直接拖曳。游標也可移動整個繪圖。"};
inline constexpr TextRow kLockPosition{"drawing_lock_position", "Lock position", "Kunci kedudukan", "锁定位置", "鎖定位置"};
inline constexpr TextRow kDuplicate{"drawing_duplicate", "Duplicate drawing", "Duplikasi lukisan", "复制绘图", "複製繪圖"};
// clang-format on

inline constexpr std::string_view drawingToolLabel(texts::Language language, DrawingTool tool) {
  // The enum value is the index and operator[] does not check it, so `tool` must be one of the
  // sixteen members and the rows must keep the enum's order. A row in the wrong place compiles and
  // silently gives two tools the wrong names.
  return kToolLabels[static_cast<std::size_t>(tool)].form(language);
}

// The one line under the price panel's header while placing; none for cursor and cross.
inline constexpr std::optional<std::string_view> placementHint(texts::Language language,
                                                               DrawingTool tool) {
  // No default case, so compilers that check switches over enums can warn when a new tool has no
  // hint.
  switch (tool) {
    case DrawingTool::Cursor:
    case DrawingTool::Cross:
      // These two place nothing on the chart, which is why isValidDrawing refuses them as well.
      return std::nullopt;
    case DrawingTool::LongPosition:
      return kHintLong.form(language);
    case DrawingTool::ShortPosition:
      return kHintShort.form(language);
    case DrawingTool::DatePriceRange:
      return kHintDatePriceRange.form(language);
    case DrawingTool::PriceRange:
      return kHintPriceRange.form(language);
    case DrawingTool::DateRange:
      return kHintDateRange.form(language);
    case DrawingTool::AngleRuler:
      return kHintAngleRuler.form(language);
    case DrawingTool::Channel:
      return kHintChannel.form(language);
    case DrawingTool::Triangle:
      return kHintTriangle.form(language);
    case DrawingTool::Pen:
      return kHintPen.form(language);
    case DrawingTool::Measure:
      return kHintMeasure.form(language);
    case DrawingTool::Text:
    case DrawingTool::Horizontal:
      return kHintOneTap.form(language);
    case DrawingTool::TrendLine:
    case DrawingTool::Fibonacci:
      return kHintTwoPoints.form(language);
  }
  // Reached only when the value matches none of the cases above; the caller then shows no hint, as
  // for the cursors.
  return std::nullopt;
}

// The colour menu's swatches, in their order.
inline constexpr std::array<Argb, 5> kDrawingColourSwatches = {0xff26a69a, 0xffef5350, 0xff42a5f5,
                                                               0xffffa726, 0xffab47bc};

}  // namespace drawings::tool_texts

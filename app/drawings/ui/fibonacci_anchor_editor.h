#pragma once
// The Anchors tab of the Fibonacci settings dialog: each anchor's price and date as texts in the
// member's zone, snapping an anchor onto a loaded candle's high or low, and swapping the two.
// Every accepted edit hands a new copy of the working drawing to the dialog.

#include <functional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "common/texts/language.h"
#include "drawings/fibonacci_editing.h"

namespace drawings::ui {

// The candles the chart has loaded: open times, highs and lows, oldest first.
struct FibonacciCandles {
  std::vector<double> openTimes, highs, lows;
};

class FibonacciAnchorEditor {
 public:
  using Working = std::function<const DrawingRecord&()>;
  using Apply = std::function<void(DrawingRecord)>;

  // `zoneName` is shown as given; dates are read and written in its location (UTC when unknown).
  FibonacciAnchorEditor(texts::Language language, std::string zoneName, FibonacciCandles candles,
                        Working working, Apply apply);
  FibonacciAnchorEditor(const FibonacciAnchorEditor&) = delete;
  FibonacciAnchorEditor& operator=(const FibonacciAnchorEditor&) = delete;

  ~FibonacciAnchorEditor();

  // The tab's content: a managed widget, owned by the container it is packed into. The editor
  // forgets it when it is destroyed, and its fields stop calling the editor once the editor goes.
  Gtk::Widget& widget() { return *scroller_; }
  // The four texts from the working drawing.
  void refreshAnchorFields();
  // The anchors from the texts, handed on when they are valid.
  bool applyAnchorFields();
  // Marks the fields whose texts do not read; true when none.
  bool validate();
  void snapAnchorToCandle(int index, const std::vector<double>& series);
  void swapAnchors();

 private:
  AnchorTexts texts() const;
  static void tabDestroyed(gpointer editor, GObject* tab);

  texts::Language language_;
  common::TimeZoneLocation zone_;
  FibonacciCandles candles_;
  Working working_;
  Apply apply_;
  bool filling_ = false;
  Gtk::ScrolledWindow* scroller_ = nullptr;
  std::vector<sigc::connection> connections_;
  Gtk::Entry* price_[2] = {};
  Gtk::Entry* date_[2] = {};
  Gtk::Label* error_[2] = {};
};

}  // namespace drawings::ui

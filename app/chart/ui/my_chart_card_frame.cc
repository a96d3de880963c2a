/*
 * Lays out a header row above a framed body and switches the header between a refresh button and a
 * spinner. A click on the button only calls the refresh callback; the switch happens when the
 * owner reports the loading state through setLoading(), which also looks after the keyboard focus.
 */
#include "chart/ui/my_chart_card_frame.h"

#include "chart/export/export_texts.h"

namespace chart::ui {
namespace {

namespace et = chart::export_texts;

// Shared look of the header's buttons; the text serves as tooltip and as spoken name.
void iconButton(Gtk::Button& button, const char* name, const char* icon, const std::string& text) {
  button.set_name(name);
  button.set_image_from_icon_name(icon, Gtk::ICON_SIZE_BUTTON);
  button.set_relief(Gtk::RELIEF_NONE);
  button.set_valign(Gtk::ALIGN_CENTER);
  button.set_tooltip_text(text);
  // An icon alone says its icon's name aloud, not what it does.
  button.get_accessible()->set_name(text);
}

}  // namespace

MyChartCardFrame::MyChartCardFrame(texts::Language language, Gtk::Widget& body,
                                   MyChartCardActions actions, std::function<void()> refresh)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 8),
      actions_(std::move(actions)),
      refresh_(std::move(refresh)) {
  set_name("my-chart-card-frame");
  const std::string title(et::kMyChart.form(language));
  title_.set_name("my-chart-card-title");
  title_.set_markup("<b>" + Glib::Markup::escape_text(title) + "</b>");
  title_.set_xalign(0);
  title_.set_line_wrap(true);
  title_.set_lines(2);
  title_.set_ellipsize(Pango::ELLIPSIZE_END);
  title_.set_hexpand(true);
  header_.pack_start(title_, Gtk::PACK_EXPAND_WIDGET);
  // Both the callback and the widget it returns may be missing; either way the header has no guide
  // button.
  if (actions_.guideButton)
    if (auto* guide = actions_.guideButton()) header_.pack_start(*guide, Gtk::PACK_SHRINK);
  if (actions_.openFullScreen) {
    iconButton(fullScreen_, "my-chart-card-full-screen", "view-fullscreen-symbolic",
               std::string(et::kOpenFullScreen.form(language)));
    // Called without a test, since the handler is connected only when the action exists.
    fullScreen_.signal_clicked().connect([this] { actions_.openFullScreen(); });
    header_.pack_start(fullScreen_, Gtk::PACK_SHRINK);
  }
  iconButton(refreshButton_, "my-chart-card-refresh", "view-refresh-symbolic",
             std::string(et::kRefresh.form(language)));
  refreshButton_.signal_clicked().connect([this] {
    // One load at a time from the card.
    if (!loading_ && refresh_) refresh_();
  });
  // Only the loading flag shows one of the two, whoever shows the card.
  refreshButton_.set_no_show_all(true);
  // Shown by hand because show_all() now skips it. The spinner is skipped too and stays hidden
  // until the first setLoading(true).
  refreshButton_.show();
  header_.pack_start(refreshButton_, Gtk::PACK_SHRINK);
  spinner_.set_name("my-chart-card-spinner");
  spinner_.set_size_request(18, 18);
  spinner_.set_valign(Gtk::ALIGN_CENTER);
  spinner_.set_no_show_all(true);
  spinner_.get_accessible()->set_name(std::string(et::kLoading.form(language)));
  header_.pack_start(spinner_, Gtk::PACK_SHRINK);
  pack_start(header_, Gtk::PACK_SHRINK);

  card_.set_name("my-chart-card-body");
  card_.set_shadow_type(Gtk::SHADOW_ETCHED_IN);
  card_.add(body);
  pack_start(card_, Gtk::PACK_EXPAND_WIDGET);
  show_all();
}

void MyChartCardFrame::setLoading(bool loading) {
  loading_ = loading;
  // A keyboard user's Refresh takes the focus back once the spinner gives way to it again,
  // unless the member has gone elsewhere meanwhile.
  auto* window = dynamic_cast<Gtk::Window*>(get_toplevel());
  // Must be read before the button is hidden, as a hidden widget loses the focus. A repeated
  // setLoading(true) finds the button without focus but leaves the flag set.
  if (loading && refreshButton_.is_focus()) refocus_ = true;
  // Worked out before the flag is cleared below. Example: Refresh is focused, loading starts and
  // the flag is set; at the end the window has no focus, so the button gets it back. If another
  // widget has it by then, nothing is taken away.
  const bool focusBack = !loading && refocus_ && window && !window->get_focus();
  if (!loading) refocus_ = false;
  refreshButton_.set_visible(!loading);
  // Only after set_visible, because a hidden button cannot take the focus.
  if (focusBack) refreshButton_.grab_focus();
  spinner_.set_visible(loading);
  if (loading)
    spinner_.start();
  else
    spinner_.stop();
}

}  // namespace chart::ui

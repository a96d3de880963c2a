/*
 * Draws a "continue with" button for each sign-in provider and a cancel button while one is busy.
 * OidcSignInState holds the truth: clicks go to it, and its view comes back to render(), which
 * calls build() when the provider list differs from the one last built. build() makes widgets and
 * texts, while render() sets icons, sensitivity and the cancel button, so a build must be followed
 * by a render. providerBlockFactory() ties this to an app scope and a message bar.
 */
#include "account/ui/sign_in/provider_block.h"

#include "account/sign_in/sign_in_texts.h"

namespace account::ui {
namespace t = sign_in_texts;
namespace {

// The marks are drawn, not shipped as images: four squares, a "G", a dark apple.
class ProviderMark : public Gtk::DrawingArea {
 public:
  // The drawing below uses fixed coordinates for this 16 by 16 area and does not scale with the
  // widget.
  explicit ProviderMark(ProviderIcon icon) : icon_(icon) { set_size_request(16, 16); }

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override {
    switch (icon_) {
      case ProviderIcon::Microsoft: {
        const double colours[4][3] = {
            {0.95, 0.31, 0.13}, {0.50, 0.73, 0.0}, {0.0, 0.64, 0.94}, {1.0, 0.73, 0.0}};
        for (int i = 0; i < 4; ++i) {
          cr->set_source_rgb(colours[i][0], colours[i][1], colours[i][2]);
          // i % 2 picks the column and i / 2 the row. Square 0 runs from 1 to 7.5 both ways and
          // square 3 from 8.5 to 15, which leaves a gap of 1 between them.
          cr->rectangle(1 + (i % 2) * 7.5, 1 + (i / 2) * 7.5, 6.5, 6.5);
          cr->fill();
        }
        break;
      }
      case ProviderIcon::Apple:
        cr->set_source_rgb(0.1, 0.1, 0.1);
        cr->arc(8, 10, 5.5, 0, 2 * G_PI);
        cr->fill();
        cr->save();
        // The leaf is a circle of radius 2.5 squeezed to half its height, so 5 wide and 2.5 high.
        // restore() undoes the scaling but keeps the path, which is then filled.
        cr->translate(10, 3);
        cr->scale(1.0, 0.5);
        cr->arc(0, 0, 2.5, 0, 2 * G_PI);
        cr->restore();
        cr->fill();
        break;
      case ProviderIcon::Google:
        cr->set_source_rgb(0.26, 0.52, 0.96);
        cr->set_line_width(2.5);
        // Cairo's angles grow clockwise on screen, so this arc runs from about 63 to 333 degrees
        // and leaves a quarter open at the right. The bar then goes from the centre to x = 13.5,
        // the circle's edge (8 + 5.5).
        cr->arc(8, 8, 5.5, 0.35 * G_PI, 1.85 * G_PI);
        cr->stroke();
        cr->move_to(8, 8);
        cr->line_to(13.5, 8);
        cr->stroke();
        break;
    }
    return true;
  }

 private:
  ProviderIcon icon_;
};

const char* iconKey(ProviderIcon icon) {
  switch (icon) {
    case ProviderIcon::Apple:
      return "apple";
    case ProviderIcon::Microsoft:
      return "microsoft";
    // Leaves the switch for the final return, which also gives a value outside the enum a key.
    case ProviderIcon::Google:
      break;
  }
  return "google";
}

}  // namespace

// The mark is managed: the container it is put in owns it. Its widget name carries the kind, such
// as "oidc-icon:apple".
Gtk::Widget* providerIconWidget(ProviderIcon icon) {
  auto* mark = Gtk::make_managed<ProviderMark>(icon);
  mark->set_name(std::string("oidc-icon:") + iconKey(icon));
  return mark;
}

ProviderBlock::ProviderBlock(common::ui::AppScope& scope, OidcSignInState::Services services,
                             OidcSignInState::Window window)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL), scope_(scope), state_(services, std::move(window)) {
  set_name("oidc-sign-in");
  // The browser may never come back; the member can give up here.
  cancel_.set_name("oidc-cancel");
  cancel_.set_relief(Gtk::RELIEF_NONE);
  cancel_.signal_clicked().connect([this] { state_.cancel(); });
  // Keeps the show_all() in build() from revealing this button; its visibility is set in render()
  // alone.
  cancel_.set_no_show_all(true);
  viewChanges_ = state_.view().observe([this](const auto& view) { render(view); });
  // The list is unchanged here, so render() by itself would not rebuild and the old language would
  // stay. The render that follows gives the new buttons their icons and busy state.
  localeChanges_ = scope_.states.locale.observe([this] {
    build(built_);
    render(state_.view().value());
  });
  render(state_.view().value());
  state_.loadProviders();
}

ProviderBlockFactory providerBlockFactory(ProviderBlockSources sources) {
  return [sources](common::ui::AppScope& scope,
                   ProviderAnswerHandler onAnswer) -> std::unique_ptr<Gtk::Widget> {
    // The client is chosen when a block is made, not when the factory is: the given one, else the
    // session's at that time.
    OidcSignInState::Services services{
        .browser = {.client = sources.client.value_or(scope.states.session.restClientOrShared()),
                    .clock = scope.clock,
                    .openBrowser = sources.openBrowser},
        .locale = scope.states.locale,
        .deviceContext = sources.deviceContext,
        .timeZone = sources.timeZone};
    OidcSignInState::Window window{.showMessage =
                                       [&bar = scope.messageBar](std::string text) {
                                         common::ui::MessageBarMessage message;
                                         message.text = std::move(text);
                                         bar.show(std::move(message));
                                       },
                                   .onAnswer = std::move(onAnswer)};
    return std::make_unique<ProviderBlock>(scope, std::move(services), std::move(window));
  };
}

void ProviderBlock::render(const OidcSignInState::View& view) {
  if (view.providers != built_) build(view.providers);
  if (view.providers.empty()) return;
  // Updated in place: a button's own click handler may be what changed the view.
  for (auto& [provider, button] : buttons_) {
    // busyProvider is optional and equals no name when empty. With providers "a" and "b" and "a"
    // busy, "a" gets the spinner, both buttons are disabled and cancel appears.
    const bool busy = view.busyProvider == provider;
    Gtk::Widget* icon = nullptr;
    if (busy) {
      auto* spinner = Gtk::make_managed<Gtk::Spinner>();
      spinner->set_name("oidc-progress");
      spinner->set_size_request(16, 16);
      spinner->start();
      icon = spinner;
    } else {
      icon = providerIconWidget(providerBrandIcon(provider));
    }
    // A new widget starts hidden, and the show_all() in build() ran before this icon existed.
    icon->show();
    button->set_image(*icon);
    button->set_sensitive(!view.busyProvider);
  }
  cancel_.set_visible(view.busyProvider.has_value());
}

void ProviderBlock::build(const std::vector<std::string>& providers) {
  // On a change of language `providers` is built_ itself; assigning it to itself leaves the list
  // as it was.
  built_ = providers;
  // Cleared before the loop below deletes the buttons these raw pointers lead to.
  buttons_.clear();
  for (auto* child : get_children()) {
    remove(*child);
    // The cancel button is a member of this block, so it is taken out and packed again below but
    // must not be deleted.
    if (child != &cancel_) delete child;
  }
  if (providers.empty()) {
    hide();
    return;
  }
  const auto& texts = common::ui::localizationsOf(scope_);
  auto* divider = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  divider->set_name("oidc-divider");
  divider->set_margin_top(12);
  divider->set_margin_bottom(12);
  auto* left = Gtk::make_managed<Gtk::Separator>();
  auto* right = Gtk::make_managed<Gtk::Separator>();
  left->set_valign(Gtk::ALIGN_CENTER);
  right->set_valign(Gtk::ALIGN_CENTER);
  divider->pack_start(*left, Gtk::PACK_EXPAND_WIDGET);
  divider->pack_start(*Gtk::make_managed<Gtk::Label>(std::string(texts.text(t::kOr))),
                      Gtk::PACK_SHRINK);
  divider->pack_start(*right, Gtk::PACK_EXPAND_WIDGET);
  pack_start(*divider, Gtk::PACK_SHRINK);
  for (const auto& provider : providers) {
    const texts::TextParam params[] = {{"provider", providerDisplayName(provider)}};
    auto* button = Gtk::make_managed<Gtk::Button>(
        texts::fillPlaceholders(texts.text(t::kContinueWith), params));
    button->set_name("oidc-sign-in:" + provider);
    button->set_margin_bottom(8);
    button->set_always_show_image(true);
    // Captures the name by value, as the click comes long after the loop's reference has ended.
    button->signal_clicked().connect([this, provider] { state_.signInWithProvider(provider); });
    pack_start(*button, Gtk::PACK_SHRINK);
    buttons_.emplace_back(provider, button);
  }
  cancel_.set_label(std::string(texts.text(t::kCancel)));
  pack_start(cancel_, Gtk::PACK_SHRINK);
  // Also shows the block itself, undoing the hide() of an earlier empty list.
  show_all();
}

}  // namespace account::ui

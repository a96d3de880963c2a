/*
 * Loads and saves the company's public contact details for two forms that share one path and one
 * state class. Both load and save end in apply, which refreshes the support and Telegram values
 * together from the server's answer. A save needs an earlier successful load, because the Telegram
 * form sends the loaded support values along with its own. A saved answer is also handed to the
 * shared site info.
 */
#include "company/setup/support_legal.h"

#include <utility>

#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/error_localizer.h"
#include "company/setup/support_legal_texts.h"

namespace company {
namespace {

using nlohmann::json;
namespace st = support_texts;
constexpr char kPath[] = "/company/public-info";

// Position i of the result belongs to keys[i], and publicInfoBody relies on the same pairing when
// it writes. An absent or null member becomes an empty string.
template <std::size_t N>
std::array<std::string, N> valuesOf(const json& info, const std::array<std::string_view, N>& keys) {
  std::array<std::string, N> out{};
  for (std::size_t i = 0; i < N; ++i)
    out[i] = common::textForm(common::memberOrNull(info, keys[i])).value_or("");
  return out;
}

}  // namespace

SupportValues supportValuesOf(const json& info) { return valuesOf(info, kSupportKeys); }
TelegramValues telegramValuesOf(const json& info) { return valuesOf(info, kTelegramKeys); }

nlohmann::ordered_json publicInfoBody(const SupportValues& support,
                                      const std::optional<TelegramValues>& telegram) {
  // Support keys come first, then the Telegram keys if given. Without `telegram` those keys are
  // left out altogether, whereas an emptied field is still sent, as "".
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < support.size(); ++i)
    body[std::string(kSupportKeys[i])] = common::trimText(support[i]);
  if (telegram)
    for (std::size_t i = 0; i < telegram->size(); ++i)
      body[std::string(kTelegramKeys[i])] = common::trimText((*telegram)[i]);
  return body;
}

PublicInfoState::PublicInfoState(Form form, core::SessionApi api, core::SiteInfoState& site,
                                 ::texts::Language language,
                                 std::function<void(const std::string&)> message)
    : form_(form),
      api_(std::move(api)),
      site_(site),
      language_(language),
      message_(std::move(message)) {}

void PublicInfoState::apply(const json& info) {
  support_ = supportValuesOf(info);
  telegram_ = telegramValuesOf(info);
  ++applied_;
}

void PublicInfoState::load() {
  if (!api_.signedIn()) return;
  core::ApiRequest request;
  request.path = kPath;
  loadCall_ = api_.call(std::move(request), [this](platform::Result<json> answer) {
    if (!answer) {
      // A cancelled load changes no flag and notifies nobody.
      if (answer.error().kind == platform::Failure::Kind::Cancelled) return;
      const auto text =
          ::texts::localizeErrorMessage(::texts::localizationsFor(language_), answer.error());
      // The Telegram form keeps the error as state until a load succeeds; the support form only
      // shows it as a passing message.
      if (form_ == Form::Telegram)
        loadError_ = text;
      else if (message_)
        message_(text);
    } else {
      apply(*answer);
      loaded_ = true;
      loadError_.reset();
    }
    loading_ = false;
    changed_.notify();
  });
}

void PublicInfoState::save(const SupportValues& support, const TelegramValues& telegram) {
  // Before the first successful load support_ holds nothing from the server, and a Telegram save
  // would send those blanks as the support details.
  if (!api_.signedIn() || saving_ || !loaded_) return;
  saving_ = true;
  changed_.notify();
  core::ApiRequest request;
  request.method = "PUT";
  request.path = kPath;
  // The Telegram form sends support_ as last applied and ignores the `support` argument; the
  // support form ignores `telegram`.
  request.body = form_ == Form::Support ? publicInfoBody(support, std::nullopt)
                                        : publicInfoBody(support_, telegram);
  saveCall_ = api_.call(std::move(request), [this](platform::Result<json> answer) {
    saving_ = false;
    if (!answer) {
      if (answer.error().kind != platform::Failure::Kind::Cancelled && message_)
        message_(
            ::texts::localizeErrorMessage(::texts::localizationsFor(language_), answer.error()));
      // Also reached after a cancelled save, so observers learn that saving_ is false again.
      changed_.notify();
      return;
    }
    // The values shown become the server's answer, not the text typed, and are in place before the
    // message and the notice go out.
    apply(*answer);
    if (message_)
      message_(
          std::string((form_ == Form::Support ? st::kSaved : st::kTelegramSaved).form(language_)));
    site_.takeSavedInfo(*answer);
    changed_.notify();
  });
}

}  // namespace company

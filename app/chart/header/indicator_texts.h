#pragma once
// The chart indicators' short labels, long names and descriptions in the four languages. A
// long name follows the label in the Indicators dialog; a description is the tooltip of the
// chip and of the dialog row. Ids without one of them have none.

#include <optional>
#include <string_view>

#include "common/texts/language.h"
#include "common/texts/text_row.h"
#include "indicators/indicator_catalogue.h"

namespace chart {

const texts::TextRow& indicatorLabelRow(indicators::ChartIndicatorId id);
const texts::TextRow* indicatorLongNameRow(indicators::ChartIndicatorId id);
const texts::TextRow* indicatorDescriptionRow(indicators::ChartIndicatorId id);

std::string_view indicatorLabel(indicators::ChartIndicatorId id, texts::Language language);
std::optional<std::string_view> indicatorLongName(indicators::ChartIndicatorId id,
                                                  texts::Language language);
std::optional<std::string_view> indicatorDescription(indicators::ChartIndicatorId id,
                                                     texts::Language language);
// The same for a stored id text; none for any text that is not an indicator id.
std::optional<std::string_view> indicatorLongName(std::string_view key, texts::Language language);
std::optional<std::string_view> indicatorDescription(std::string_view key,
                                                     texts::Language language);

}  // namespace chart

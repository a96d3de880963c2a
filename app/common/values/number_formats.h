#pragma once
// The shared looks of prices, quantities and table amounts. Prices and quantities adapt their
// decimals to the magnitude, always with a point and without grouping, whatever the language;
// amounts are grouped the en_US way with two to eight decimals.

#include <string>

#include <unicode/decimfmt.h>
#include <nlohmann/json.hpp>

namespace values {

// "—" without a finite number; 0 reads "0"; from 100 up two decimals (65432.10); from 1 up
// four decimals trimmed to no fewer than two (2.50, 2.3457); below 1 six significant digits
// trimmed (0.5, 0.000123457), the exponent form of very small values left as it is.
std::string formatPrice(const nlohmann::json& value);

// "0" without a number or for 0; from 1000 up no decimals (12346); from 1 up two decimals
// (2.50); below 1 three significant digits without trailing zeros (0.0123).
std::string formatQuantity(const nlohmann::json& value);
// The same text for a number already read, without the detour through a JSON value; cheap
// enough for the texts a decode makes for every sample.
std::string formatQuantityNumber(double number);

// "-" without a number, else grouped with at least two and at most eight decimals (1,000.00).
std::string formatAmount(const nlohmann::json& value);

// The one amount format ("#,##0.00######" in en_US), made on first use and kept for the run.
const icu::DecimalFormat& amountNumberFormat();

}  // namespace values

// Prices, quantities and amounts, and the machine reading and writing of numbers under them,
// which must not follow the process locale.

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "common/values/loose_number.h"
#include "common/values/number_formats.h"
#include "common/values/number_text.h"
#include "common/values/value_text.h"

namespace values {
namespace {

using nlohmann::json;

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// One input with the text each of the three formatters must give for it. The value is JSON so that
// null, loose text and plain numbers can share one table; the views point at string literals,
// which outlive every test.
struct FormatCase {
  json value;
  std::string_view price;
  std::string_view quantity;
  std::string_view amount;
};

// One table for the three formatters; "—" is the em dash of a missing price.
const FormatCase kFormatCases[] = {
    {nullptr, "—", "0", "-"},
    {"abc", "—", "0", "-"},
    {"-", "—", "0", "-"},
    {"", "—", "0", "-"},
    {kNaN, "—", "0", "-"},
    {std::numeric_limits<double>::infinity(), "—", "0", "-"},
    {0, "0", "0", "0.00"},
    {"0.00", "0", "0", "0.00"},
    {65432.1, "65432.10", "65432", "65,432.10"},
    {"$1,234.5", "1234.50", "1235", "1,234.50"},
    {"$1,000", "1000.00", "1000", "1,000.00"},
    {-250, "-250.00", "-250.00", "-250.00"},
    {-1500, "-1500.00", "-1500", "-1,500.00"},
    {12345.6, "12345.60", "12346", "12,345.60"},
    {100, "100.00", "100.00", "100.00"},
    {2.5, "2.50", "2.50", "2.50"},
    {2.345678, "2.3457", "2.35", "2.345678"},
    {1, "1.00", "1.00", "1.00"},
    {0.5, "0.5", "0.5", "0.50"},
    {0.1, "0.1", "0.1", "0.10"},
    {0.012345, "0.012345", "0.0123", "0.012345"},
    {0.0001234567, "0.000123457", "0.000123", "0.00012346"},
    {0.123456789, "0.123457", "0.123", "0.12345679"},
    {0.00000012, "1.20000e-7", "1.20e-7", "0.00000012"},
    // An exponent ending in 0 keeps its digits.
    {1.2e-10, "1.20000e-10", "1.20e-10", "0.00"},
    {1e-300, "1.00000e-300", "1.00e-300", "0.00"},
    {-0.00042, "-0.00042", "-0.00042", "-0.00042"},
    // A zero is never signed; a true negative keeps its sign however small.
    {-0.0, "0", "0", "0.00"},
    {"-0", "0", "0", "0.00"},
    {-0.000000001, "-1.00000e-9", "-1.00e-9", "0.00"},
    {"  +7.25 ", "7.25", "7.25", "7.25"},
};

TEST(NumberFormats, PricesQuantitiesAndAmounts) {
  for (const auto& c : kFormatCases) {
    // JSON has no way to write NaN or infinity, so those rows are traced as "null", just like the
    // row that really holds null.
    SCOPED_TRACE(c.value.dump());
    EXPECT_EQ(formatPrice(c.value), c.price);
    EXPECT_EQ(formatQuantity(c.value), c.quantity);
    EXPECT_EQ(formatAmount(c.value), c.amount);
  }
}

// The quantity text as first defined, from the general number texts.
std::string quantityByDefinition(double number) {
  // Minus zero compares equal to 0, so it leaves here without its sign, together with NaN and both
  // infinities.
  if (!std::isfinite(number) || number == 0) return "0";
  // The size is tested before rounding. So 999.9999 still takes the two-decimal branch below and
  // reads "1000.00", while 1000 itself reads "1000".
  if (std::fabs(number) >= 1000) return fixedText(number, 0);
  if (std::fabs(number) >= 1) return fixedText(number, 2);
  // Below one, the 3 counts significant digits, not decimals: 0.012345 becomes "0.0123".
  auto text = precisionText(number, 3);
  // Zeros are trimmed only from a text with a point and no exponent. Without the second test
  // "1.20e-10" would lose its last digit and read as 1.20e-1, a different number.
  if (text.find('.') != std::string::npos && text.find('e') == std::string::npos) {
    while (text.ends_with('0')) text.pop_back();
    // A value that rounds up to one comes as "1.00" and is "1." after the loop, so the bare point
    // has to go as well.
    if (text.ends_with('.')) text.pop_back();
  }
  return text;
}

// Compares both entry points, the one taking a double and the one taking JSON, with the slow
// definition above, first on chosen edge values and then on generated ones.
TEST(NumberFormats, QuantityOfANumberReadsAsByDefinition) {
  std::vector<double> values = {-0.0,
                                kNaN,
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::denorm_min(),
                                -std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::max(),
                                -std::numeric_limits<double>::max(),
                                1e21,
                                -1e21,
                                9.99e20,
                                1e300,
                                1e-300,
                                1e-7,
                                1e-6,
                                9.995e-7,
                                0.999,
                                0.9995,
                                0.99951171875,
                                std::nextafter(1.0, 0.0),
                                1,
                                999.995,
                                999.9999,
                                std::nextafter(1000.0, 0.0),
                                1000,
                                1000.5,
                                -1000.5,
                                2.5,
                                -2.5,
                                1.125,
                                -1.125,
                                1.005,
                                0.8125,
                                -0.8125,
                                0.03125,
                                0.0625,
                                0.001953125,
                                12.3456789,
                                -11.987654321};
  // Dyadic fractions land on exact ties; decimal steps lie just beside them; raw bit patterns
  // span every magnitude.
  std::uint64_t state = 0x9e3779b97f4a7c15ULL;
  // A xorshift generator from a fixed start, so each run tests the same numbers and a failure can
  // be repeated. The start must not be zero, because shifts and exclusive-ors of zero give zero
  // for ever.
  const auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  // Each round draws once and builds three values from that draw, 120,000 in all.
  for (int i = 0; i < 40000; ++i) {
    const auto bits = next();
    const double sign = bits & 1 ? -1.0 : 1.0;
    // The top 20 bits are divided by a power of two from 2^0 to 2^39, which a double holds
    // exactly. A numerator of 5 with a shift of 3 gives 0.625, for example. A numerator of 0 with
    // a negative sign gives minus zero.
    values.push_back(sign *
                     std::ldexp(static_cast<double>(bits >> 44), -static_cast<int>(bits % 40)));
    // The top 24 bits are scaled by a power of ten from 10^0 down to 10^-11, and most such
    // decimals have no exact double.
    values.push_back(sign * static_cast<double>(bits >> 40) *
                     std::pow(10.0, -static_cast<int>(bits % 12)));
    // A raw pattern may also be NaN or an infinity; the definition answers "0" for those.
    values.push_back(std::bit_cast<double>(bits));
  }
  for (const double value : values) {
    // Hexadecimal floating point shows the exact bits of the value; the default six digits could
    // print two neighbouring doubles alike.
    SCOPED_TRACE(testing::Message() << std::hexfloat << value);
    const auto expected = quantityByDefinition(value);
    // Fatal checks end the test at the first mismatch, so one broken rule does not report
    // thousands of values.
    ASSERT_EQ(formatQuantityNumber(value), expected);
    ASSERT_EQ(formatQuantity(value), expected);
  }
  // The definition is itself built from fixedText and precisionText, so a change of rounding there
  // would move the expected text too. These literals pin ties going away from zero in each of the
  // three size ranges.
  EXPECT_EQ(formatQuantityNumber(1000.5), "1001");
  EXPECT_EQ(formatQuantityNumber(-1.125), "-1.13");
  EXPECT_EQ(formatQuantityNumber(0.03125), "0.0313");
}

// An empty number means that the text must be refused.
struct ParseCase {
  std::string_view text;
  std::optional<double> number;
};

// Commas are dropped without a check of their grouping, which is why "1,5" reads as 15 and not as
// one and a half. Hexadecimal and "inf" are refused, although strtod would take both.
const ParseCase kParseCases[] = {
    {"1234.5", 1234.5},
    {"1,234.5", 1234.5},
    {"$12", 12},
    {" 42 ", 42},
    {"-0.25", -0.25},
    {"+3", 3},
    {"1e-7", 1e-7},
    {".5", 0.5},
    {"-", std::nullopt},
    {"", std::nullopt},
    {"1,5", 15},
    {"1.2.3", std::nullopt},
    {"12abc", std::nullopt},
    {"0x1F", std::nullopt},
    {"inf", std::nullopt},
    {"++1", std::nullopt},
};

struct PrintCase {
  double number;
  std::string_view shortest;  // the value's own text
  int decimals;
  std::string_view fixed;
};

// The shortest text keeps ".0" on whole numbers and turns to an exponent at 1e-7, where the fixed
// text still writes out its digits. At 1e21 the fixed text uses an exponent too and ignores the
// decimals asked for.
const PrintCase kPrintCases[] = {
    // Exact ties round away from zero, as the server's runtime rounds them.
    {3.0, "3.0", 2, "3.00"},
    {0.25, "0.25", 1, "0.3"},
    {-2.5, "-2.5", 0, "-3"},
    {0.125, "0.125", 2, "0.13"},
    {9.995, "9.995", 2, "9.99"},  // 9.995 lies below the tie
    {1234.5, "1234.5", 0, "1235"},
    {1e-7, "1e-7", 8, "0.00000010"},
    {0.000001, "0.000001", 6, "0.000001"},
    {1e21, "1e+21", 2, "1e+21"},
    {-2.5e-3, "-0.0025", 3, "-0.003"},
    {123456789012.0, "123456789012.0", 1, "123456789012.0"},
};

// Kept apart from its test so that the same checks can run again under another locale. It uses
// only non-fatal checks and so runs through to its end.
void checkMachineNumbers() {
  for (const auto& c : kParseCases) {
    const auto got = parseLooseNumberText(c.text);
    EXPECT_EQ(got.has_value(), c.number.has_value()) << c.text;
    // The numbers are compared only if both exist; a mismatch in presence has already been
    // reported above.
    if (got && c.number) {
      EXPECT_DOUBLE_EQ(*got, *c.number) << c.text;
    }
  }
  for (const auto& c : kPrintCases) {
    EXPECT_EQ(doubleText(c.number), c.shortest) << c.shortest;
    EXPECT_EQ(fixedText(c.number, c.decimals), c.fixed) << c.shortest;
    EXPECT_EQ(valueText(json(c.number)), c.shortest);
  }
  // Ties to even, as printf rounds them; a point whatever the locale.
  for (const auto& [number, decimals, text] : {std::tuple{71.25, 1, "71.2"},
                                               {71.35, 1, "71.3"},
                                               {2.5, 0, "2"},
                                               {-0.125, 2, "-0.12"},
                                               {22.5, 2, "22.50"}})
    EXPECT_EQ(fixedTextTiesToEven(number, decimals), text) << number;
  EXPECT_EQ(precisionText(0.0001234567, 6), "0.000123457");
  EXPECT_EQ(precisionText(123456789.0, 3), "1.23e+8");
  // The exponent form depends on the rounded number: 99.96 becomes 100, which still fits three
  // digits, while 9.5 below rounds to 10, which does not fit one.
  EXPECT_EQ(precisionText(99.96, 3), "100");
  EXPECT_EQ(precisionText(0.00125, 2), "0.0013");  // an exact tie
  EXPECT_EQ(precisionText(-9.995, 3), "-9.99");    // just below the tie
  EXPECT_EQ(precisionText(9.5, 1), "1e+1");
  // The second argument is the number of decimals to keep even if they are zeros. With 0 the point
  // goes too, but a text with an exponent or without a point stays as it is.
  EXPECT_EQ(trimZerosKeeping("2.5000", 2), "2.50");
  EXPECT_EQ(trimZerosKeeping("3.0000", 0), "3");
  EXPECT_EQ(trimZerosKeeping("1.0e-7", 0), "1.0e-7");
  EXPECT_EQ(trimZerosKeeping("500", 0), "500");
}

TEST(MachineNumbers, ReadAndWrittenWithAPoint) { checkMachineNumbers(); }

TEST(MachineNumbers, ARoundedZeroIsNeverSigned) {
  // The last two texts are what signedFixedText gives for ZeroSign::Plus and ZeroSign::None.
  struct Case {
    double number;
    int decimals;
    std::string_view fixed, tiesToEven, plusOnZero, plainZero;
  };
  const Case cases[] = {
      {-0.0, 2, "0.00", "0.00", "+0.00", "0.00"},
      {-0.0000001, 0, "0", "0", "+0", "0"},
      {-0.004, 2, "0.00", "0.00", "+0.00", "0.00"},
      {-0.0049, 2, "0.00", "0.00", "+0.00", "0.00"},
      {-0.00004, 4, "0.0000", "0.0000", "+0.0000", "0.0000"},
      {0.004, 2, "0.00", "0.00", "+0.00", "0.00"},
      // True negatives keep their sign once they round to a digit.
      {-0.006, 2, "-0.01", "-0.01", "-0.01", "-0.01"},
      {-0.125, 2, "-0.13", "-0.12", "-0.13", "-0.13"},
      {-2.5, 0, "-3", "-2", "-3", "-3"},
      {0.006, 2, "0.01", "0.01", "+0.01", "+0.01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.number << " to " << c.decimals);
    EXPECT_EQ(fixedText(c.number, c.decimals), c.fixed);
    EXPECT_EQ(fixedTextTiesToEven(c.number, c.decimals), c.tiesToEven);
    // The sign follows the rounded text, not the input: -0.004 to two decimals is "+0.00" here and
    // "0.00" below. A positive number that keeps a digit gets its plus in both modes, as 0.006
    // gives "+0.01".
    EXPECT_EQ(signedFixedText(c.number, c.decimals, ZeroSign::Plus), c.plusOnZero);
    EXPECT_EQ(signedFixedText(c.number, c.decimals, ZeroSign::None), c.plainZero);
  }
  EXPECT_EQ(precisionText(-0.0, 3), "0.00");
  EXPECT_EQ(precisionText(-1e-7, 3), "-1.00e-7");
  EXPECT_EQ(doubleText(-0.0), "0.0");
  EXPECT_EQ(valueText(json(-0.0)), "0.0");
  // Works on finished text, whatever follows the digits. The minus goes only if the digits before
  // a suffix or exponent are all zero, so "-1e-300" keeps it.
  EXPECT_EQ(withoutSignedZero("-0.00K"), "0.00K");
  EXPECT_EQ(withoutSignedZero("-0.0e-5"), "0.0e-5");
  EXPECT_EQ(withoutSignedZero("-0.01"), "-0.01");
  EXPECT_EQ(withoutSignedZero("-1e-300"), "-1e-300");
}

// GTK sets the user's locale at start; a decimal comma must not reach machine numbers.
TEST(MachineNumbers, IgnoreADecimalCommaLocale) {
  // Copied into a string because a later setlocale call may overwrite the buffer this one returns.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  // A failed setlocale returns null and leaves the locale unchanged, so skipping here has nothing
  // to restore.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale here";
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  EXPECT_STREQ(probe, "1,5");  // the locale is really in force
  checkMachineNumbers();
  for (const auto& c : kFormatCases) {
    EXPECT_EQ(formatPrice(c.value), c.price) << c.value.dump();
    EXPECT_EQ(formatAmount(c.value), c.amount) << c.value.dump();
  }
  // The locale belongs to the whole process, so tests that run later would inherit the comma. The
  // checks above are non-fatal, so a failure among them still reaches this line.
  std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
}  // namespace values

#pragma once
// Machine-made number texts with a point and no grouping, rounded to nearest: a fixed count of
// decimals, or a count of significant digits with the exponent form for very small or large
// magnitudes. std::to_chars underneath, so the process locale never leaks in. A text that rounds
// to zero is never signed: -0.0 and -0.001 at two decimals read "0.00".

#include <string>

namespace values {

// "2.50" for (2.5, 2); magnitudes of 1e21 and above are written as doubleText writes them.
std::string fixedText(double number, int decimals);
// The same with exact ties to even, as printf's "%.*f" rounds them (71.25 to 1 decimal: 71.2),
// for texts that keep that rounding.
std::string fixedTextTiesToEven(double number, int decimals);

// "0.000123457" for (0.0001234567, 6), "1.20000e-7" for (1.2e-7, 6): decimal notation while
// the exponent lies in [-6, digits), the exponent form otherwise.
std::string precisionText(double number, int digits);

// The text without its "-" when every digit before any exponent is 0 ("-0.00" reads "0.00"),
// for number texts made elsewhere (a locale's format, a scaled suffix form).
std::string withoutSignedZero(std::string text);

// Whether a signed text puts "+" before a zero: a change of "+0.00%", a profit of "0.00".
enum class ZeroSign { Plus, None };
// fixedText with "+" before a positive text ("+2.50", "-2.50"); the sign follows the rounded
// text, so -0.001 at two decimals reads "0.00" or "+0.00", never "-0.00".
std::string signedFixedText(double number, int decimals, ZeroSign zero);

}  // namespace values

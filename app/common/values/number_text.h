#pragma once
// Machine-made number texts with a point and no grouping, rounded to nearest: a fixed count of
// decimals, or a count of significant digits with the exponent form for very small or large
// magnitudes. std::to_chars underneath, so the process locale never leaks in.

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

}  // namespace values

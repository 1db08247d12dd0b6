#pragma once
// Number texts as players and scene authors see them. The separators come from the number
// locale, which starts invariant ("." and ","); tests pin it, the language setting changes it.

#include <string>

namespace engine {

struct NumberLocale {
  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";
  std::string minusSign = "-";
};

void SetNumberLocale(NumberLocale locale);

// The general format: the shortest of fixed and scientific notation for the given number of
// significant digits, with trailing zeros dropped ("250", "0.1", "1E+20", "NaN", "Infinity").
// A double keeps 15 digits, a float 7.
std::string FormatGeneral(double value);
std::string FormatGeneral(float value);

// Fixed notation with group separators: decimals 0 is "N0" (12,500), 2 is "N2" (12,500.00).
std::string FormatGrouped(double value, int decimals);
// Fixed notation without group separators: "F2" (12500.00).
std::string FormatFixed(double value, int decimals);

}  // namespace engine

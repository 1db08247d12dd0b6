#include "engine/base/number_text.h"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {

NumberLocale& Locale() {
  static NumberLocale locale;
  return locale;
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Infinity" : Locale().minusSign + "Infinity";
}

// printf's text with the locale's separators and the exponent's capital letter.
std::string Localise(const char* printed) {
  std::string out;
  for (const char* p = printed; *p; ++p) {
    if (*p == 'e') out += 'E';
    else if (*p == '.') out += Locale().decimalSeparator;
    else if (*p == '-' && p == printed) out += Locale().minusSign;
    else out += *p;
  }
  return out;
}

// printf's %g picks fixed notation for exponents from -5 to digits-1, as the general format
// does; only the exponent's letter and the separators differ.
std::string General(double value, int digits) {
  if (!std::isfinite(value)) return NonFinite(value);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
  return Localise(buffer);
}

}  // namespace

void SetNumberLocale(NumberLocale locale) { Locale() = std::move(locale); }

std::string FormatGeneral(double value) { return General(value, 15); }
std::string FormatGeneral(float value) { return General(static_cast<double>(value), 7); }

std::string FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value);
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return Localise(buffer);
}

std::string FormatGrouped(double value, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value);
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::fabs(value));
  std::string digits(buffer);
  std::string fraction;
  if (auto dot = digits.find('.'); dot != std::string::npos) {
    fraction = Locale().decimalSeparator + digits.substr(dot + 1);
    digits.resize(dot);
  }
  std::string grouped;
  int count = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it, ++count) {
    if (count > 0 && count % 3 == 0) grouped.insert(0, Locale().groupSeparator);
    grouped.insert(grouped.begin(), *it);
  }
  // "-0" and "-0.00" are not texts anybody wants to read.
  const bool negative = std::signbit(value) && std::string(buffer).find_first_of("123456789") != std::string::npos;
  return (negative ? Locale().minusSign : "") + grouped + fraction;
}

}  // namespace engine

// How amounts are written: the display format "#,###" of grid, report and
// text output, and the plain number of the data exports.
#pragma once

#include <QString>
#include <optional>

namespace AmountFormat {

// "#,###": whole won with thousands separators; zero and NULL are empty,
// a negative amount has a leading minus. Halves round away from zero.
QString display(std::optional<double> amount);

// Plain number for csv: empty for NULL, else 1500, -300, 0, 1234.5.
QString plain(std::optional<double> amount);

} // namespace AmountFormat

// What a statement text reads of the journal, for the one-pass form.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The one-pass form of a statement query sums the period's and branch's
// journal lines ahead, per account, kind, branch, year and month (keeping
// apart lines with a NULL amount), and runs the statement text over those
// sums. These two look at a statement text to tell whether that is sound
// and how far the pass may be narrowed.
namespace JournalReads {

// What in `written` would read differently over the summed lines: an
// amount used outside a plain sum, an aggregate that counts or picks
// lines, a read of the journal without an aggregate, or without the
// period and branch filters as conditions its WHERE joins by AND at the
// top (a WHERE with a top-level OR, or :tbStar, :tbEnd or :tbKubun_Bon
// used anywhere else in the read, is refused with the reason). Empty when
// the one-pass form means the same.
QStringList preGroupingProblems(const QString& written);

// A select over TEST_AC_CODE, in our written form, yielding every account
// code whose journal lines `written` can read (it may yield more); nullopt
// when some read of the journal is not tied to an account of TEST_AC_CODE
// by a plain join.
std::optional<QString> accountsRead(const QString& written);

} // namespace JournalReads

// Codes that a table must hold once each, compared as the statements
// compare them (without trailing blanks): a branch code twice shifts every
// branch after it to another's index, an account code twice multiplies
// its lines. Finds them in the codes read, and says so in one line.
#pragma once

#include <QString>
#include <QStringList>

namespace DuplicateCodes {

// `code` as codes are compared: without its trailing blanks.
QString comparedForm(const QString& code);

// The codes of `codes` that occur more than once without their trailing
// blanks, in the order of their first occurrence, each as it is written
// ("\"02\" 2 times", "\"01\" 2 times (\"01\", \"01 \")"); empty when each
// occurs once.
QStringList find(const QStringList& codes);

// "TABLE holds the KIND codes A, B more than once: CONSEQUENCE; ADVICE"
// for the first few of `duplicates`, one line; empty when there are none.
QString sentence(const QString& table, const QString& kind, const QStringList& duplicates,
                 const QString& consequence);

} // namespace DuplicateCodes

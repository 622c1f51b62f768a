// The whole company's form of a statement text: its branch filters taken out.
#pragma once

#include <QString>

// The whole company's form of a text: every branch filter of our written
// form, `KUBUN_BON = :tbKubun_Bon` (either way round, the column possibly
// qualified or the condition in its own parentheses), taken out with the
// AND that joins it to its neighbour, or with its WHERE when it is the only
// condition. Nothing else changes, literals and comments included, so the
// text reads every branch exactly as it read one. Throws std::logic_error,
// with the reason, when a use of :tbKubun_Bon is not such a condition
// joined by AND at the top of its select's WHERE (beside an OR, under NOT,
// in a CASE, a join's ON, HAVING or any parenthesised expression): taking
// it out there would change more than the branch.
QString withoutBranchFilter(const QString& written);

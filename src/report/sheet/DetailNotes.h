// The sentences a journal list prints under a line's journal lines: how
// each amount of the line is made of the sums of its own lines, or that it
// is not, and for a heading line how its amount is made. The window's list
// and every output of --detail say them alike.
#pragma once

#include "LineDetail.h"

#include <QString>
#include <QStringList>

// "차변 합계", "대변 합계", "차변 − 대변", "대변 − 차변", "−(차변 합계)", ...
QString sumRelationText(const SumRelation& relation);
// One sentence for the list: what matches, or that it does not.
// `statement` names the line's two amounts (소계 and 누계 when null).
QString reconciliationText(const Reconciliation& reconciliation, const StatementRow& line,
                           const StatementDescriptor* statement = nullptr);
// What the list says under its lines: the reconciliation, the links, or
// for a heading line how its amount is made.
QStringList detailNotes(const LineDetail& detail);

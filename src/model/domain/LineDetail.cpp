#include "LineDetail.h"

namespace {

bool isEmpty(const OptionalAmount& amount) {
    return !amount || amount->isZero();
}

// The sum that an SQL SUM gives of `values`: NULLs skipped, NULL when none
// is left.
void addTo(OptionalAmount& sum, const OptionalAmount& value) {
    if (value)
        sum = sum ? *sum + *value : *value;
}

const SumRelation::Sum allSums[] = {SumRelation::Sum::Debits, SumRelation::Sum::Credits,
                                    SumRelation::Sum::Balance};

std::optional<SumRelation> explain(const OptionalAmount& amount, const JournalSums& sums) {
    for (const bool negated : {false, true})
        for (const SumRelation::Sum sum : allSums) {
            const SumRelation relation{sum, negated};
            const OptionalAmount value = relation.valueOf(sums);
            if (isEmpty(amount) ? isEmpty(value) : value && *value == *amount)
                return relation;
        }
    return std::nullopt;
}

} // namespace

JournalSums JournalSums::of(const std::vector<JournalLine>& lines) {
    JournalSums sums;
    for (const JournalLine& line : lines)
        sums.add(line);
    return sums;
}

void JournalSums::add(const JournalLine& line) {
    addTo(debits, line.debit);
    addTo(credits, line.credit);
    if (line.debit && line.credit)
        addTo(balance, *line.debit - *line.credit);
}

void feedDetail(const LineDetail& detail, LineDetailSink& sink) {
    if (detail.isHeading()) {
        sink.begin(detail, 0);
        sink.end(detail);
        return;
    }
    // The sink is told of the lines, not handed them twice: without its
    // entries the detail is what a reader streaming from the database has.
    LineDetail head;
    head.statement = detail.statement;
    head.line = detail.line;
    head.side = detail.side;
    for (int pass = 0; pass < sink.passes(); ++pass) {
        sink.begin(head, pass);
        for (const JournalLine& line : detail.entries)
            sink.line(line);
    }
    head.sums = detail.sums;
    head.reconciliation = detail.reconciliation;
    head.links = detail.links;
    sink.end(head);
}

OptionalAmount SumRelation::valueOf(const JournalSums& sums) const {
    OptionalAmount value;
    switch (sum) {
    case Sum::Debits:
        value = sums.debits;
        break;
    case Sum::Credits:
        value = sums.credits;
        break;
    case Sum::Balance:
        value = sums.balance;
        break;
    }
    if (value && negated)
        value = -*value;
    return value;
}

QString SumRelation::key() const {
    switch (sum) {
    case Sum::Debits:
        return negated ? QStringLiteral("-debits") : QStringLiteral("debits");
    case Sum::Credits:
        return negated ? QStringLiteral("-credits") : QStringLiteral("credits");
    case Sum::Balance:
        return negated ? QStringLiteral("credits-debits") : QStringLiteral("debits-credits");
    }
    return {};
}

Reconciliation Reconciliation::of(const StatementRow& line, const JournalSums& sums) {
    Reconciliation r;
    const bool noAmount = isEmpty(line.subtotal) && isEmpty(line.total);
    if (noAmount) {
        if (isEmpty(sums.debits) && isEmpty(sums.credits) && isEmpty(sums.balance))
            return r; // Nothing
        // An empty line over lines with money: it still reconciles when one
        // of the sums is empty too (an expense account with credits only
        // shows its debits, which are nil).
        r.subtotal = r.total = explain(std::nullopt, sums);
        r.verdict = r.subtotal ? Verdict::Reconciled : Verdict::NotReconciled;
        return r;
    }
    // An empty column is one the statement leaves empty for this line; the
    // other column must then be one of the sums.
    if (!isEmpty(line.subtotal))
        r.subtotal = explain(line.subtotal, sums);
    if (!isEmpty(line.total))
        r.total = explain(line.total, sums);
    const bool subtotalExplained = isEmpty(line.subtotal) || r.subtotal;
    const bool totalExplained = isEmpty(line.total) || r.total;
    r.verdict = subtotalExplained && totalExplained ? Verdict::Reconciled : Verdict::NotReconciled;
    return r;
}

StatementRows accountsUnderHeading(const StatementRows& rows, const QString& code) {
    qsizetype prefix = 5;
    if (code.mid(1) == QString(10, u'0'))
        prefix = 1;
    else if (code.mid(3) == QString(8, u'0'))
        prefix = 3;
    StatementRows accounts;
    for (const StatementRow& row : rows)
        if (!row.isHeading() && row.code.startsWith(code.left(prefix)))
            accounts.push_back(row);
    return accounts;
}

bool isLineCode(const QString& code) {
    if (code.size() != 11)
        return false;
    for (const QChar c : code)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

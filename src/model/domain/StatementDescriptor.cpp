/*
 * Loads statement texts from resources and settles which amount columns a statement has, falling
 * back to subtotal and total when the descriptor lists none. Display order and row order are kept
 * apart: shownAmountColumns gives the first, amountFields sorts a copy into the second.
 */
#include "StatementDescriptor.h"

#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

QString statementResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "the statement text %s is missing from this build\n",
                     qPrintable(path));
        std::abort();
    }
    return QString::fromUtf8(file.readAll());
}

std::vector<StatementAmountColumn> StatementDescriptor::shownAmountColumns() const {
    if (!amountColumns.empty())
        return amountColumns;
    return {{0, QStringLiteral("CROO"), QStringLiteral("subtotal"), subtotalLabel, false},
            {1, QStringLiteral("CR01"), QStringLiteral("total"), totalLabel, false}};
}

QString StatementDescriptor::lineAmountWord(int amount) const {
    for (const StatementAmountColumn& column : amountColumns)
        if (column.amount == amount)
            return column.label;
    // Without a listed column, any amount but 0 gets the total's word.
    return amount == 0 ? QStringLiteral("소계") : QStringLiteral("누계");
}

QStringList StatementDescriptor::amountFields() const {
    std::vector<StatementAmountColumn> columns = shownAmountColumns();
    // Columns listed with amounts 2, 0, 1, 3 give their fields in the order 0, 1, 2, 3.
    std::sort(columns.begin(), columns.end(),
              [](const auto& a, const auto& b) { return a.amount < b.amount; });
    QStringList fields;
    for (const StatementAmountColumn& column : columns)
        fields << column.field;
    return fields;
}

#include "StatementSheet.h"

#include "Error.h"

#include <QDate>

#include <algorithm>

namespace {

// Whether period `p` of the table is the same months one year before the
// period asked for: the comparative statement's previous year.
bool isPreviousYear(const StatementTable& table, std::size_t p) {
    const Period& asked = table.period();
    const Period& period = table.periods.at(p);
    bool read = false, askedRead = false;
    const int year = period.year().toInt(&read);
    const int askedYear = asked.year().toInt(&askedRead);
    return p > 0 && read && askedRead && year + 1 == askedYear && period.month() == asked.month();
}

// How the columns of one period are told apart: the heading over them,
// the suffix of their fields (csv's header) and their labels.
struct PeriodNames {
    QString heading; // "당기 2026년 12월", "전기 2025년 12월"
    QString fieldSuffix;
    bool previousYear = false;
};

PeriodNames periodNames(const StatementTable& table, std::size_t p) {
    const Period& period = p < table.periodCount() ? table.periods[p] : table.period();
    const QString date = QStringLiteral("%1년 %2월").arg(period.year(), period.month());
    if (p == 0)
        return {QStringLiteral("당기 ") + date, {}, false};
    // The fiscal period's number (제 N 기) is not in the books, so the
    // years are named as this one and the one before.
    if (isPreviousYear(table, p))
        return {QStringLiteral("전기 ") + date, QStringLiteral("_PREV"), true};
    return {date, u'_' + period.tbEnd(), false};
}

StatementSheet titled(const StatementTable& table) {
    StatementSheet sheet;
    sheet.statement = table.statement;
    sheet.program = table.program();
    sheet.title = table.title();
    const Period& period = table.period();
    sheet.periodLine = QStringLiteral("%1년 %2월 현재").arg(period.year(), period.month());
    sheet.branchLine = QStringLiteral("구 분 : ") + table.branchText;
    sheet.unitLine = QStringLiteral("(단위 : 원)");
    sheet.period = period;
    for (std::size_t p = 1; p < table.periodCount() && !sheet.previousPeriod; ++p)
        if (isPreviousYear(table, p))
            sheet.previousPeriod = table.periods[p];
    sheet.branchIndex = table.branchIndex;
    sheet.branchText = table.branchText;
    sheet.wholeCompany = table.wholeCompany;
    return sheet;
}

SheetCell text(const QString& value) {
    return {value, std::nullopt, false};
}

SheetCell amount(const OptionalAmount& value) {
    return {{}, value, false};
}

// A text the books may hold as NULL (read as a null QString).
SheetCell nullableText(const QString& value) {
    return {value, std::nullopt, value.isNull()};
}

// The amount columns of one period on one side of the name.
void addAmountColumns(StatementSheet& sheet, int period, const PeriodNames& names,
                      bool beforeName) {
    const auto label = [&names](const QString& l) {
        return names.previousYear ? previousYearLabel(l) : l;
    };
    for (const StatementAmountColumn& c : sheet.statement->shownAmountColumns())
        if (c.beforeName == beforeName)
            sheet.columns.push_back({c.key, c.field + names.fieldSuffix, label(c.label), period,
                                     ColumnKind::Amount, 0, false});
}

OptionalAmount amountOf(const LineAmounts& amounts, int index) {
    if (index == 0)
        return amounts.subtotal;
    if (index == 1)
        return amounts.total;
    const std::size_t further = std::size_t(index - 2);
    return further < amounts.further.size() ? amounts.further[further] : std::nullopt;
}

// A line's cells of one period on one side of the name.
void addAmountCells(SheetRow& row, const StatementDescriptor& s, const StatementLine& line,
                    std::size_t period, bool beforeName) {
    const bool has = line.inPeriod(period);
    for (const StatementAmountColumn& c : s.shownAmountColumns())
        if (c.beforeName == beforeName)
            row.cells.push_back(
                amount(has ? amountOf(*line.amounts[period], c.amount) : std::nullopt));
}

// Whether some line carries an amount in both columns in some period: the
// statement by months then keeps both columns of each month, where it
// otherwise shows each line's one figure in one column per month.
bool someLineCarriesBoth(const StatementTable& table) {
    for (const StatementLine& line : table.lines)
        for (const std::optional<LineAmounts>& amounts : line.amounts)
            if (amounts && amounts->subtotal && !amounts->subtotal->isZero() && amounts->total &&
                !amounts->total->isZero())
                return true;
    return false;
}

// A line's one figure: the column the statement put it in, the total where
// it has one, else the subtotal (NULL only when both are).
OptionalAmount figureOf(const LineAmounts& amounts) {
    if (amounts.total && !amounts.total->isZero())
        return amounts.total;
    return amounts.subtotal ? amounts.subtotal : amounts.total;
}

// The statement by months: January's column first, the year to date last
// (the table holds it first). Each column is named by its period: the
// month's text ("202603") or, for the year to date, the first and the last
// ("202601-202603"); the workbook, the report and the grid head it with the
// month ("2026년 03월") or "누계".
void addMonthColumns(StatementSheet& sheet, const StatementTable& table) {
    const StatementDescriptor& s = *table.statement;
    // A statement that stands at a day has contra lines (an allowance, the
    // accumulated depreciation) that carry the account in one column and
    // the net figure in the other: both stay, whatever the month holds.
    const bool both = s.report.atADay || someLineCarriesBoth(table);
    std::vector<std::size_t> order;
    for (std::size_t p = 1; p < table.periodCount(); ++p)
        order.push_back(p);
    order.push_back(0);
    for (std::size_t shown = 0; shown < order.size(); ++shown) {
        const Period& period = table.periods.at(order[shown]);
        const bool yearToDate = order[shown] == 0;
        const QString name = yearToDate
                                 ? period.year() + period.firstMonth() + u'-' + period.tbEnd()
                                 : period.tbEnd();
        const QString heading =
            yearToDate ? QStringLiteral("%1월~%2월 누계").arg(period.firstMonth(), period.month())
                       : QStringLiteral("%1년 %2월").arg(period.year(), period.month());
        sheet.periodHeadings << heading;
        sheet.columnPeriods.push_back(period);
        const int index = int(shown);
        if (both) {
            // The year to date keeps the statement's own labels; a month's
            // say which month, as the grid has one row of titles.
            const QString month = period.month() + QStringLiteral("월 ");
            sheet.columns.push_back({QStringLiteral("subtotal"), QStringLiteral("CROO_") + name,
                                     yearToDate ? s.subtotalLabel : month + QStringLiteral("소계"),
                                     index, ColumnKind::Amount, s.amountDisplayWidth, false});
            sheet.columns.push_back({QStringLiteral("total"), QStringLiteral("CR01_") + name,
                                     yearToDate ? s.totalLabel : month + QStringLiteral("누계"),
                                     index, ColumnKind::Amount, s.amountDisplayWidth, false});
        } else {
            sheet.columns.push_back({QStringLiteral("amount"), name, heading, index,
                                     ColumnKind::Amount, s.amountDisplayWidth, false});
        }
    }
    sheet.monthColumns = true;
    sheet.landscape = true;
    for (const StatementLine& line : table.lines) {
        SheetRow row;
        row.heading = line.isHeading();
        row.cells = {text(line.code), text(line.name)};
        for (const std::size_t p : order) {
            const bool has = line.inPeriod(p);
            if (both) {
                row.cells.push_back(amount(has ? line.amounts[p]->subtotal : std::nullopt));
                row.cells.push_back(amount(has ? line.amounts[p]->total : std::nullopt));
            } else {
                row.cells.push_back(amount(has ? figureOf(*line.amounts[p]) : std::nullopt));
            }
            row.inPeriod.push_back(has);
        }
        sheet.rows.push_back(std::move(row));
    }
}

} // namespace

QString previousYearLabel(const QString& label) {
    QString previous = label;
    previous.replace(QStringLiteral("당기"), QStringLiteral("전기"));
    return previous;
}

QString amountShownWithZero(const OptionalAmount& amount) {
    if (!amount)
        return {};
    return amount->isZero() ? QStringLiteral("0") : amount->displayText();
}

bool StatementSheet::periodsOverColumns() const {
    if (periodCount() < 2 && !monthColumns)
        return false;
    std::vector<int> amounts(std::size_t(periodCount()), 0);
    for (const SheetColumn& column : columns)
        if (column.isAmount() && column.period >= 0 && column.period < periodCount())
            ++amounts[std::size_t(column.period)];
    return std::any_of(amounts.begin(), amounts.end(), [](int n) { return n > 1; });
}

QString StatementSheet::displayText(const SheetCell& cell, const SheetColumn& column) const {
    if (column.kind == ColumnKind::Number && cell.amount)
        return cell.amount->plainText();
    if (column.isAmount())
        return zeroShown ? amountShownWithZero(cell.amount) : ::displayText(cell.amount);
    return escapedControls(cell.text);
}

QString companyPeriodLine(const Period& period, bool atADay, std::optional<int> number,
                          const QString& which) {
    bool yearRead = false, monthRead = false;
    const int year = period.year().toInt(&yearRead);
    const int month = period.month().toInt(&monthRead);
    const QDate first(year, month, 1);
    if (!yearRead || !monthRead || period.year().size() != 4 || !first.isValid())
        return QStringLiteral("%1년 %2월 현재").arg(period.year(), period.month());
    const QDate last(year, month, first.daysInMonth());
    const auto day = [](const QDate& date) {
        return QStringLiteral("%1년 %2월 %3일").arg(date.year()).arg(date.month()).arg(date.day());
    };
    const QString dates = atADay ? day(last) + QStringLiteral(" 현재")
                                 : day(QDate(year, 1, 1)) + QStringLiteral("부터 ") + day(last) +
                                       QStringLiteral("까지");
    QString ordinal;
    if (number)
        ordinal = which.isEmpty() ? QStringLiteral("제 %1 기 ").arg(*number)
                                  : QStringLiteral("제 %1(%2)기 ").arg(*number).arg(which);
    else if (!which.isEmpty())
        ordinal = which + QStringLiteral("기 ");
    return ordinal + dates;
}

StatementSheet statementSheet(const StatementTable& table) {
    StatementSheet sheet = titled(table);
    const StatementDescriptor& s = *table.statement;
    if (!table.company.isEmpty()) {
        const bool atADay = s.report.atADay;
        const CompanyHeader& company = table.company;
        sheet.companyHeader = true;
        const auto number = [&company](const Period& period) {
            return company.periodNumber(period.year().toInt());
        };
        const QString thisYear =
            table.periodCount() > 1 && !table.monthColumns ? QStringLiteral("당") : QString();
        sheet.periodLine =
            companyPeriodLine(table.period(), atADay, number(table.period()), thisYear);
        if (sheet.previousPeriod)
            sheet.previousPeriodLine = companyPeriodLine(
                *sheet.previousPeriod, atADay, number(*sheet.previousPeriod), QStringLiteral("전"));
        if (!company.name.isEmpty())
            sheet.companyLine = QStringLiteral("회사명 : ") + company.name;
    }
    sheet.columns.push_back({QStringLiteral("code"), QStringLiteral("AC_CODE"),
                             QStringLiteral("AC_CODE"), 0, ColumnKind::Code, 0, true});
    // The statement by months shows each line's figure month by month, the
    // name first, as the statements of two amounts have it.
    if (table.monthColumns) {
        sheet.columns.push_back({QStringLiteral("name"), QStringLiteral("AC_NAME_GITA"),
                                 s.nameLabel, 0, ColumnKind::Name, s.nameDisplayWidth, false});
        addMonthColumns(sheet, table);
        return sheet;
    }
    // Four amounts and the name are wider than a portrait page.
    sheet.landscape = s.amountColumns.size() > 2;
    // A table before its first run has no period yet; it still has this
    // year's columns. The headings name the periods only when there is more
    // than one to tell apart.
    const std::size_t periods = std::max<std::size_t>(1, table.periodCount());
    for (std::size_t p = 0; p < periods; ++p)
        addAmountColumns(sheet, int(p), periodNames(table, p), true);
    sheet.columns.push_back({QStringLiteral("name"), QStringLiteral("AC_NAME_GITA"), s.nameLabel, 0,
                             ColumnKind::Name, s.nameDisplayWidth, false});
    for (std::size_t p = 0; p < periods; ++p) {
        const PeriodNames names = periodNames(table, p);
        if (periods > 1)
            sheet.periodHeadings << names.heading;
        addAmountColumns(sheet, int(p), names, false);
    }
    // The statement's fields have display widths; a journal list's columns
    // are as wide as what they hold.
    for (SheetColumn& column : sheet.columns)
        if (column.isAmount())
            column.displayWidth = s.amountDisplayWidth;
    for (const StatementLine& line : table.lines) {
        SheetRow row;
        row.heading = line.isHeading();
        row.cells = {text(line.code)};
        for (std::size_t p = 0; p < periods; ++p)
            addAmountCells(row, s, line, p, true);
        row.cells.push_back(text(line.name));
        for (std::size_t p = 0; p < periods; ++p) {
            addAmountCells(row, s, line, p, false);
            row.inPeriod.push_back(line.inPeriod(p));
        }
        sheet.rows.push_back(std::move(row));
    }
    return sheet;
}

SheetRow journalRow(const JournalLine& entry, std::size_t more) {
    SheetCell number = nullableText(entry.number);
    number.null = entry.number.isEmpty();
    if (const std::optional<qint64> value = entry.numberValue())
        number = amount(Amount(*value));
    SheetRow row{{}, false, {true}};
    row.cells.reserve(7 + more);
    row.cells.push_back(nullableText(entry.year));
    row.cells.push_back(nullableText(entry.month));
    row.cells.push_back(nullableText(entry.branch));
    row.cells.push_back(std::move(number));
    row.cells.push_back(nullableText(entry.kind));
    row.cells.push_back(amount(entry.debit));
    row.cells.push_back(amount(entry.credit));
    return row;
}

StatementSheet journalSheetHead(const LineDetail& detail) {
    StatementSheet sheet = titled(detail.statement);
    sheet.zeroShown = true;
    const StatementDescriptor& s = *detail.statement.statement;
    if (detail.isHeading()) {
        sheet.columns = {
            {QStringLiteral("code"), QStringLiteral("AC_CODE"), QStringLiteral("계정 코드"), 0,
             ColumnKind::Code, 0, false},
            {QStringLiteral("name"), QStringLiteral("AC_NAME_GITA"), s.nameLabel, 0,
             ColumnKind::Text, 0, false},
        };
        // An account's first two amounts, the subtotal and the total (the
        // trial balance's debit and credit totals), as the statement names them.
        for (const StatementAmountColumn& c : s.shownAmountColumns())
            if (c.amount < 2)
                sheet.columns.push_back({c.key, c.field, c.label, 0, ColumnKind::Amount, 0, false});
        for (const StatementRow& account : detail.accounts)
            sheet.rows.push_back({{text(account.code), text(account.name), amount(account.subtotal),
                                   amount(account.total)},
                                  false,
                                  {true}});
        return sheet;
    }
    sheet.hasHeadings = false;
    const auto column = [](const char* key, const char* field, const char* heading,
                           ColumnKind kind) {
        return SheetColumn{QLatin1String(key),
                           QLatin1String(field),
                           QString::fromUtf8(heading),
                           0,
                           kind,
                           0,
                           false};
    };
    sheet.columns = {
        column("year", "YEAR_CHAR", "년도", ColumnKind::Text),
        column("month", "MONTH_CHAR", "월", ColumnKind::Text),
        column("branch", "KUBUN_BON", "본지점", ColumnKind::Text),
        column("number", "JEN_NO", "전표번호", ColumnKind::Number),
        column("kind", "KUBUN_AMT", "구분", ColumnKind::Text),
        column("debit", "CR_AMT", "차변", ColumnKind::Amount),
        column("credit", "DR_AMT", "대변", ColumnKind::Amount),
        column("balance", "BALANCE", "잔액", ColumnKind::Amount),
        column("row", "LEDGER_ROW", "적요", ColumnKind::Text),
    };
    return sheet;
}

QString ledgerRowLabel(LedgerRow::Kind kind) {
    switch (kind) {
    case LedgerRow::Kind::Line:
        break;
    case LedgerRow::Kind::Opening:
        return QStringLiteral("전기이월");
    case LedgerRow::Kind::Month:
        return QStringLiteral("월계");
    case LedgerRow::Kind::Cumulative:
        return QStringLiteral("누계");
    }
    return {};
}

SheetRow ledgerRow(const LedgerRow& row) {
    if (!row.isTotal()) {
        SheetRow sheetRow = journalRow(*row.line, 2);
        sheetRow.cells.push_back(amount(row.balance));
        sheetRow.cells.push_back({{}, {}, true});
        return sheetRow;
    }
    // A total has none of a line's own columns; the opening no month.
    const SheetCell none = {{}, {}, true};
    return {{nullableText(row.year), nullableText(row.month), none, none, none, amount(row.debit),
             amount(row.credit), amount(row.balance), text(ledgerRowLabel(row.kind))},
            true,
            {true}};
}

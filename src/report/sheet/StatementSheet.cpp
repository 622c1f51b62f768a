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
        const QString thisYear = table.periodCount() > 1 ? QStringLiteral("당") : QString();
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

SheetRow journalRow(const JournalLine& entry) {
    SheetCell number = nullableText(entry.number);
    number.null = entry.number.isEmpty();
    if (const std::optional<qint64> value = entry.numberValue())
        number = amount(Amount(*value));
    return {{nullableText(entry.year), nullableText(entry.month), nullableText(entry.branch),
             number, nullableText(entry.kind), amount(entry.debit), amount(entry.credit)},
            false,
            {true}};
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
    };
    return sheet;
}

#include "StatementSheet.h"

#include "Error.h"

#include <QDate>

namespace {

StatementSheet titled(const StatementTable& table) {
    StatementSheet sheet;
    sheet.statement = table.statement;
    sheet.program = table.program();
    sheet.title = table.title();
    sheet.periodLine =
        QStringLiteral("%1년 %2월 현재").arg(table.period.year(), table.period.month());
    sheet.branchLine = QStringLiteral("구 분 : ") + table.branchText;
    sheet.unitLine = QStringLiteral("(단위 : 원)");
    sheet.period = table.period;
    sheet.previousPeriod = table.previousPeriod;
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

// The statement's columns of one year: code and name with this year's.
void addAmountColumns(StatementSheet& sheet, int period, const QString& suffix) {
    const StatementDescriptor& s = *sheet.statement;
    const auto label = [period](const QString& l) { return period ? previousYearLabel(l) : l; };
    sheet.columns.push_back({QStringLiteral("subtotal"), QStringLiteral("CROO") + suffix,
                             label(s.subtotalLabel), period, ColumnKind::Amount, 0, false});
    sheet.columns.push_back({QStringLiteral("total"), QStringLiteral("CR01") + suffix,
                             label(s.totalLabel), period, ColumnKind::Amount, 0, false});
}

} // namespace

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
        const QString thisYear = table.isComparative() ? QStringLiteral("당") : QString();
        sheet.periodLine = companyPeriodLine(table.period, atADay, number(table.period), thisYear);
        if (table.previousPeriod)
            sheet.previousPeriodLine = companyPeriodLine(
                *table.previousPeriod, atADay, number(*table.previousPeriod), QStringLiteral("전"));
        if (!company.name.isEmpty())
            sheet.companyLine = QStringLiteral("회사명 : ") + company.name;
    }
    sheet.columns.push_back({QStringLiteral("code"), QStringLiteral("AC_CODE"),
                             QStringLiteral("AC_CODE"), 0, ColumnKind::Code, 0, true});
    sheet.columns.push_back({QStringLiteral("name"), QStringLiteral("AC_NAME_GITA"), s.nameLabel, 0,
                             ColumnKind::Name, s.nameDisplayWidth, false});
    addAmountColumns(sheet, 0, {});
    if (table.isComparative()) {
        sheet.periodHeadings = {currentPeriodHeading(table), previousPeriodHeading(table)};
        addAmountColumns(sheet, 1, QStringLiteral("_PREV"));
    }
    // The statement's fields have display widths; a journal list's columns
    // are as wide as what they hold.
    for (SheetColumn& column : sheet.columns)
        if (column.isAmount())
            column.displayWidth = s.amountDisplayWidth;
    for (const ComparativeLine& line : comparativeLines(table)) {
        SheetRow row;
        row.heading = line.isHeading();
        row.cells = {text(line.code), text(line.name), amount(line.subtotal), amount(line.total)};
        row.inPeriod = {true};
        if (table.isComparative()) {
            row.cells.push_back(amount(line.previousSubtotal));
            row.cells.push_back(amount(line.previousTotal));
            row.inPeriod = {line.inCurrent, line.inPrevious};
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
        addAmountColumns(sheet, 0, {});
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

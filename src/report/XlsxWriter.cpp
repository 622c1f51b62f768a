#include "XlsxWriter.h"

#include "Error.h"

#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <functional>
#include <string>
#include <xlsxwriter.h>

namespace {

constexpr lxw_color_t aqua = 0x00FFFF;

// Column letters of the sheet: the line code (hidden, as in the grid, so
// that a formula can still find a line by its code), name, subtotal, total.
enum Column : lxw_col_t { CodeColumn, NameColumn, SubtotalColumn, TotalColumn };
constexpr lxw_row_t firstTitleRow = 0;
constexpr lxw_row_t periodRow = 1;
constexpr lxw_row_t branchRow = 2;
constexpr lxw_row_t columnTitleRow = 3;
constexpr lxw_row_t firstLineRow = 4;

[[noreturn]] void fail(const QString& step, lxw_error error) {
    throw Error::output(QStringLiteral("cannot make the Excel workbook (%1): %2")
                            .arg(step, QString::fromUtf8(lxw_strerror(error))));
}

void check(lxw_error error, const QString& step) {
    if (error != LXW_NO_ERROR)
        fail(step, error);
}

// libxlsxwriter prints numbers with the C library, which follows LC_NUMERIC:
// under a locale with a decimal comma it would write "1234,5" into the XML.
class ClassicNumericLocale {
public:
    ClassicNumericLocale() {
        if (const char* current = std::setlocale(LC_NUMERIC, nullptr))
            m_saved = current;
        std::setlocale(LC_NUMERIC, "C");
    }
    ~ClassicNumericLocale() {
        if (!m_saved.empty())
            std::setlocale(LC_NUMERIC, m_saved.c_str());
    }
    ClassicNumericLocale(const ClassicNumericLocale&) = delete;
    ClassicNumericLocale& operator=(const ClassicNumericLocale&) = delete;

private:
    std::string m_saved;
};

// Closes the workbook on every path; closing is what writes the file.
class Workbook {
public:
    explicit Workbook(const QString& path, const QString& scratch)
        : m_scratch(QFile::encodeName(scratch)) {
        lxw_workbook_options options{};
        options.tmpdir = m_scratch.data();
        m_workbook = workbook_new_opt(QFile::encodeName(path).constData(), &options);
        if (!m_workbook)
            throw Error::output(QStringLiteral("cannot make the Excel workbook: out of memory"));
    }
    ~Workbook() {
        if (m_workbook)
            workbook_close(m_workbook);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_workbook* get() { return m_workbook; }
    void close() {
        lxw_workbook* workbook = m_workbook;
        m_workbook = nullptr;
        check(workbook_close(workbook), QStringLiteral("writing the file"));
    }

private:
    QByteArray m_scratch;
    lxw_workbook* m_workbook = nullptr;
};

// The cell formats of the sheet, made once per workbook.
struct Formats {
    lxw_format* title;
    lxw_format* period;
    lxw_format* branch;
    lxw_format* unit;
    lxw_format* columnTitle;
    // [heading line?]
    lxw_format* code[2];
    lxw_format* name[2];
    lxw_format* number[2];
    lxw_format* exactText[2];

    explicit Formats(lxw_workbook* workbook) {
        auto make = [workbook] { return workbook_add_format(workbook); };
        title = make();
        format_set_bold(title);
        format_set_underline(title, LXW_UNDERLINE_SINGLE);
        format_set_font_size(title, 16);
        format_set_align(title, LXW_ALIGN_CENTER);
        period = make();
        format_set_bold(period);
        format_set_font_size(period, 12);
        format_set_align(period, LXW_ALIGN_CENTER);
        branch = make();
        unit = make();
        format_set_align(unit, LXW_ALIGN_RIGHT);
        columnTitle = make();
        format_set_bold(columnTitle);
        format_set_align(columnTitle, LXW_ALIGN_CENTER);
        format_set_top(columnTitle, LXW_BORDER_THIN);
        format_set_bottom(columnTitle, LXW_BORDER_THIN);
        for (int heading = 0; heading < 2; ++heading) {
            code[heading] = make();
            name[heading] = make();
            format_set_align(name[heading], LXW_ALIGN_CENTER);
            number[heading] = make();
            format_set_num_format(number[heading], "#,###");
            exactText[heading] = make();
            format_set_align(exactText[heading], LXW_ALIGN_RIGHT);
            if (heading) {
                for (lxw_format* f : {code[1], name[1], number[1], exactText[1]}) {
                    format_set_bold(f);
                    format_set_pattern(f, LXW_PATTERN_SOLID);
                    format_set_bg_color(f, aqua);
                }
            }
        }
    }
};

class Sheet {
public:
    Sheet(lxw_worksheet* sheet, const Formats& formats) : m_sheet(sheet), m_formats(formats) {}

    void text(lxw_row_t row, lxw_col_t column, const QString& value, lxw_format* format) {
        // Control characters cannot stand in the sheet's XML.
        const QByteArray utf8 = escapedControls(value).toUtf8();
        check(worksheet_write_string(m_sheet, row, column, utf8.constData(), format),
              QStringLiteral("cell text"));
    }

    void amount(lxw_row_t row, lxw_col_t column, const OptionalAmount& value, bool heading) {
        if (!value) {
            // NULL stays an empty cell; a heading line's keeps its colour.
            if (heading)
                check(worksheet_write_blank(m_sheet, row, column, m_formats.number[1]),
                      QStringLiteral("empty cell"));
            return;
        }
        if (!XlsxWriter::fitsSpreadsheetNumber(*value)) {
            text(row, column, value->plainText(), m_formats.exactText[heading]);
            return;
        }
        // At most 15 significant digits: the nearest double reads back as
        // the same decimal in any spreadsheet.
        check(worksheet_write_number(m_sheet, row, column, value->plainText().toDouble(),
                                     m_formats.number[heading]),
              QStringLiteral("cell number"));
    }

    lxw_worksheet* get() { return m_sheet; }

private:
    lxw_worksheet* m_sheet;
    const Formats& m_formats;
};

// The title, period, branch and unit lines over the columns up to `last`.
void writeHeader(lxw_worksheet* worksheet, const Formats& formats, Sheet& sheet,
                 const StatementTable& table, lxw_col_t last) {
    const QByteArray title = table.title().toUtf8();
    check(worksheet_merge_range(worksheet, firstTitleRow, NameColumn, firstTitleRow, last,
                                title.constData(), formats.title),
          QStringLiteral("title"));
    const QByteArray period =
        QStringLiteral("%1년 %2월 현재").arg(table.period.year(), table.period.month()).toUtf8();
    check(worksheet_merge_range(worksheet, periodRow, NameColumn, periodRow, last,
                                period.constData(), formats.period),
          QStringLiteral("period"));
    sheet.text(branchRow, NameColumn, QStringLiteral("구 분 : ") + table.branchText,
               formats.branch);
    sheet.text(branchRow, last, QStringLiteral("(단위 : 원)"), formats.unit);
}

// The hidden code column and the grid's widths, the amounts' up to `lastAmount`.
void setColumns(lxw_worksheet* worksheet, const StatementDescriptor& statement,
                lxw_col_t lastAmount) {
    lxw_row_col_options hidden{};
    hidden.hidden = LXW_TRUE;
    check(worksheet_set_column_opt(worksheet, CodeColumn, CodeColumn, 12, nullptr, &hidden),
          QStringLiteral("code column"));
    check(worksheet_set_column_pixels(worksheet, NameColumn, NameColumn,
                                      statement.window.gridNameWidth, nullptr),
          QStringLiteral("name column"));
    check(worksheet_set_column_pixels(worksheet, SubtotalColumn, lastAmount,
                                      statement.window.gridAmountWidth, nullptr),
          QStringLiteral("amount columns"));
}

void fill(lxw_worksheet* worksheet, const Formats& formats, const StatementTable& table) {
    const StatementDescriptor& statement = *table.statement;
    Sheet sheet(worksheet, formats);

    setColumns(worksheet, statement, TotalColumn);

    // The same lines the printed report carries in its page header.
    writeHeader(worksheet, formats, sheet, table, TotalColumn);

    sheet.text(columnTitleRow, CodeColumn, QStringLiteral("AC_CODE"), formats.columnTitle);
    sheet.text(columnTitleRow, NameColumn, statement.nameLabel, formats.columnTitle);
    sheet.text(columnTitleRow, SubtotalColumn, statement.subtotalLabel, formats.columnTitle);
    sheet.text(columnTitleRow, TotalColumn, statement.totalLabel, formats.columnTitle);
    worksheet_freeze_panes(worksheet, firstLineRow, 0);

    lxw_row_t row = firstLineRow;
    for (const StatementRow& line : table.rows) {
        const bool heading = line.isHeading();
        sheet.text(row, CodeColumn, line.code, formats.code[heading]);
        sheet.text(row, NameColumn, line.name, formats.name[heading]);
        sheet.amount(row, SubtotalColumn, line.subtotal, heading);
        sheet.amount(row, TotalColumn, line.total, heading);
        ++row;
    }
}

// Column letters of the comparative sheet: this year's amounts, then last
// year's.
enum ComparativeColumn : lxw_col_t {
    CurrentSubtotalColumn = SubtotalColumn,
    CurrentTotalColumn = TotalColumn,
    PreviousSubtotalColumn,
    PreviousTotalColumn
};
constexpr lxw_row_t yearHeadingRow = 3;
constexpr lxw_row_t comparativeTitleRow = 4;
constexpr lxw_row_t firstComparativeLineRow = 5;

// The comparative statement: the same sheet with last year's two amount
// columns beside this year's, each pair under its year's heading. A line
// that one of the years does not have leaves that year's cells empty.
void fillComparative(lxw_worksheet* worksheet, const Formats& formats,
                     const StatementTable& table) {
    const StatementDescriptor& statement = *table.statement;
    Sheet sheet(worksheet, formats);
    setColumns(worksheet, statement, PreviousTotalColumn);
    writeHeader(worksheet, formats, sheet, table, PreviousTotalColumn);

    const QByteArray current = currentPeriodHeading(table).toUtf8();
    check(worksheet_merge_range(worksheet, yearHeadingRow, CurrentSubtotalColumn, yearHeadingRow,
                                CurrentTotalColumn, current.constData(), formats.columnTitle),
          QStringLiteral("year heading"));
    const QByteArray previous = previousPeriodHeading(table).toUtf8();
    check(worksheet_merge_range(worksheet, yearHeadingRow, PreviousSubtotalColumn, yearHeadingRow,
                                PreviousTotalColumn, previous.constData(), formats.columnTitle),
          QStringLiteral("year heading"));
    sheet.text(comparativeTitleRow, CodeColumn, QStringLiteral("AC_CODE"), formats.columnTitle);
    sheet.text(comparativeTitleRow, NameColumn, statement.nameLabel, formats.columnTitle);
    sheet.text(comparativeTitleRow, CurrentSubtotalColumn, statement.subtotalLabel,
               formats.columnTitle);
    sheet.text(comparativeTitleRow, CurrentTotalColumn, statement.totalLabel, formats.columnTitle);
    sheet.text(comparativeTitleRow, PreviousSubtotalColumn,
               previousYearLabel(statement.subtotalLabel), formats.columnTitle);
    sheet.text(comparativeTitleRow, PreviousTotalColumn, previousYearLabel(statement.totalLabel),
               formats.columnTitle);
    worksheet_freeze_panes(worksheet, firstComparativeLineRow, 0);

    lxw_row_t row = firstComparativeLineRow;
    for (const ComparativeLine& line : comparativeLines(table)) {
        const bool heading = line.isHeading();
        sheet.text(row, CodeColumn, line.code, formats.code[heading]);
        sheet.text(row, NameColumn, line.name, formats.name[heading]);
        sheet.amount(row, CurrentSubtotalColumn, line.subtotal, heading);
        sheet.amount(row, CurrentTotalColumn, line.total, heading);
        sheet.amount(row, PreviousSubtotalColumn, line.previousSubtotal, heading);
        sheet.amount(row, PreviousTotalColumn, line.previousTotal, heading);
        ++row;
    }
}

// The drill-down list: the statement's header, the line, then an account
// line's journal lines with their sums, or a heading line's accounts, and
// the notes under them.
void fillDetail(lxw_worksheet* worksheet, const Formats& formats, const LineDetail& detail) {
    const StatementTable& table = detail.statement;
    Sheet sheet(worksheet, formats);
    const bool heading = detail.isHeading();
    const lxw_col_t last = heading ? 3 : 6;
    check(worksheet_set_column(worksheet, 0, last, 12, nullptr), QStringLiteral("columns"));
    if (heading) {
        check(worksheet_set_column_pixels(worksheet, 1, 1, table.statement->window.gridNameWidth,
                                          nullptr),
              QStringLiteral("name column"));
        check(worksheet_set_column_pixels(worksheet, 2, 3, table.statement->window.gridAmountWidth,
                                          nullptr),
              QStringLiteral("amount columns"));
    } else {
        check(worksheet_set_column_pixels(worksheet, 5, 6, table.statement->window.gridAmountWidth,
                                          nullptr),
              QStringLiteral("amount columns"));
    }
    const QByteArray title = table.title().toUtf8();
    check(worksheet_merge_range(worksheet, 0, 0, 0, last, title.constData(), formats.title),
          QStringLiteral("title"));
    const QByteArray period =
        QStringLiteral("%1년 %2월 현재").arg(table.period.year(), table.period.month()).toUtf8();
    check(worksheet_merge_range(worksheet, 1, 0, 1, last, period.constData(), formats.period),
          QStringLiteral("period"));
    sheet.text(2, 0, QStringLiteral("구 분 : ") + table.branchText, formats.branch);
    sheet.text(2, last, QStringLiteral("(단위 : 원)"), formats.unit);
    // The line itself: under a heading line its amounts stand in the
    // accounts' amount columns; over journal lines, beside their labels.
    sheet.text(3, 0, detail.line.code, formats.code[heading]);
    sheet.text(3, 1, detail.line.name, formats.name[heading]);
    if (heading) {
        sheet.amount(3, 2, detail.line.subtotal, true);
        sheet.amount(3, 3, detail.line.total, true);
    } else {
        sheet.text(3, 4, QStringLiteral("소계"), formats.unit);
        sheet.amount(3, 5, detail.line.subtotal, false);
        sheet.text(4, 4, QStringLiteral("누계"), formats.unit);
        sheet.amount(4, 5, detail.line.total, false);
    }

    constexpr lxw_row_t titles = 5;
    lxw_row_t row = titles + 1;
    if (heading) {
        const StatementDescriptor& statement = *table.statement;
        const QStringList names{QStringLiteral("계정 코드"), statement.nameLabel,
                                statement.subtotalLabel, statement.totalLabel};
        for (lxw_col_t c = 0; c < lxw_col_t(names.size()); ++c)
            sheet.text(titles, c, names.at(c), formats.columnTitle);
        for (const StatementRow& account : detail.accounts) {
            sheet.text(row, 0, account.code, formats.code[0]);
            sheet.text(row, 1, account.name, formats.branch);
            sheet.amount(row, 2, account.subtotal, false);
            sheet.amount(row, 3, account.total, false);
            ++row;
        }
    } else {
        const QStringList names{QStringLiteral("년도"),   QStringLiteral("월"),
                                QStringLiteral("본지점"), QStringLiteral("전표번호"),
                                QStringLiteral("구분"),   QStringLiteral("차변"),
                                QStringLiteral("대변")};
        for (lxw_col_t c = 0; c < lxw_col_t(names.size()); ++c)
            sheet.text(titles, c, names.at(c), formats.columnTitle);
        for (const JournalLine& entry : detail.entries) {
            sheet.text(row, 0, entry.year, formats.code[0]);
            sheet.text(row, 1, entry.month, formats.code[0]);
            sheet.text(row, 2, entry.branch, formats.code[0]);
            if (const std::optional<qint64> number = entry.numberValue())
                sheet.amount(row, 3, Amount(*number), false);
            else if (!entry.number.isEmpty())
                sheet.text(row, 3, entry.number, formats.code[0]);
            sheet.text(row, 4, entry.kind, formats.code[0]);
            sheet.amount(row, 5, entry.debit, false);
            sheet.amount(row, 6, entry.credit, false);
            ++row;
        }
        sheet.text(row, 0, QStringLiteral("합계"), formats.columnTitle);
        sheet.amount(row, 5, detail.sums.debits, true);
        sheet.amount(row, 6, detail.sums.credits, true);
        ++row;
        sheet.text(row, 4, QStringLiteral("차변 − 대변"), formats.unit);
        sheet.amount(row, 5, detail.sums.balance, false);
        ++row;
    }
    worksheet_freeze_panes(worksheet, titles + 1, 0);
    ++row;
    for (const QString& note : detail.notes())
        sheet.text(row++, 0, note, formats.branch);
}

// The bytes of a workbook of one sheet named `sheetName` (where a sheet may
// have that name) and filled by `fill`.
QByteArray workbookBytes(const QString& sheetName,
                         const std::function<void(lxw_worksheet*, const Formats&)>& fill) {
    // libxlsxwriter writes to a file only (its in-memory output came later
    // than the version Debian ships); the file lives in a folder of its own.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        throw Error::output(
            QStringLiteral("cannot make the Excel workbook: no temporary folder (%1)")
                .arg(scratch.errorString()));
    const QString path = scratch.filePath(QStringLiteral("statement.xlsx"));
    {
        const ClassicNumericLocale classic;
        Workbook workbook(path, scratch.path());
        const Formats formats(workbook.get());
        // A name a sheet may have: 31 characters, none of []:*?/\.
        const QByteArray name = sheetName.toUtf8();
        const bool nameFits =
            workbook_validate_sheet_name(workbook.get(), name.constData()) == LXW_NO_ERROR;
        lxw_worksheet* worksheet =
            workbook_add_worksheet(workbook.get(), nameFits ? name.constData() : nullptr);
        if (!worksheet)
            throw Error::output(QStringLiteral("cannot make the Excel workbook: no sheet"));
        fill(worksheet, formats);
        workbook.close();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error::output(
            QStringLiteral("cannot read the Excel workbook back: %1").arg(file.errorString()));
    return file.readAll();
}

QString safeForFileName(QString text) {
    for (QChar& c : text)
        if (c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c))
            c = u'-';
    return text.simplified();
}

} // namespace

bool XlsxWriter::fitsSpreadsheetNumber(const Amount& amount) {
    QString digits = amount.plainText();
    digits.remove(u'-');
    digits.remove(u'.');
    qsizetype first = 0, last = digits.size();
    while (first < last && digits.at(first) == u'0')
        ++first;
    while (last > first && digits.at(last - 1) == u'0')
        --last;
    return last - first <= 15;
}

QByteArray XlsxWriter::write(const StatementTable& table) {
    // The sheet is named after the statement.
    return workbookBytes(table.title(), [&table](lxw_worksheet* worksheet, const Formats& formats) {
        if (table.isComparative())
            fillComparative(worksheet, formats, table);
        else
            fill(worksheet, formats, table);
    });
}

QByteArray XlsxWriter::writeDetail(const LineDetail& detail) {
    return workbookBytes(detail.line.code,
                         [&detail](lxw_worksheet* worksheet, const Formats& formats) {
                             fillDetail(worksheet, formats, detail);
                         });
}

QString XlsxWriter::suggestedFileName(const StatementTable& table) {
    QString name = QStringLiteral("%1 %2년 %3월")
                       .arg(table.title(), table.period.year(), table.period.month());
    if (!table.branchText.isEmpty())
        name += u' ' + table.branchText;
    if (table.isComparative())
        name += QStringLiteral(" 전기 대비");
    return safeForFileName(name) + QStringLiteral(".xlsx");
}

QString XlsxWriter::suggestedDetailName(const LineDetail& detail, const QString& suffix) {
    const StatementTable& table = detail.statement;
    QString name =
        QStringLiteral("%1 %2 %3년 %4월")
            .arg(table.title(), detail.line.code, table.period.year(), table.period.month());
    if (!table.branchText.isEmpty())
        name += u' ' + table.branchText;
    return safeForFileName(name) + u'.' + suffix;
}

#include "XlsxWriter.h"

#include "Error.h"
#include "StatementSheet.h"

#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <functional>
#include <optional>
#include <string>
#include <xlsxwriter.h>

namespace {

constexpr lxw_color_t aqua = 0x00FFFF;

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

// The cell formats of the sheet, made once per workbook, named for what
// they look like.
struct Formats {
    lxw_format* title;       // bold, underlined, 16 points, centred
    lxw_format* period;      // bold, 12 points, centred
    lxw_format* plain;       // the general format
    lxw_format* rightText;   // right-aligned
    lxw_format* columnTitle; // bold, centred, ruled above and below
    // [heading line?]: a heading line's cells bold on aqua.
    lxw_format* text[2];
    lxw_format* name[2]; // centred
    lxw_format* number[2];
    lxw_format* exactNumber[2]; // an amount as its digits, right-aligned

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
        plain = make();
        rightText = make();
        format_set_align(rightText, LXW_ALIGN_RIGHT);
        columnTitle = make();
        format_set_bold(columnTitle);
        format_set_align(columnTitle, LXW_ALIGN_CENTER);
        format_set_top(columnTitle, LXW_BORDER_THIN);
        format_set_bottom(columnTitle, LXW_BORDER_THIN);
        for (int heading = 0; heading < 2; ++heading) {
            text[heading] = make();
            name[heading] = make();
            format_set_align(name[heading], LXW_ALIGN_CENTER);
            number[heading] = make();
            format_set_num_format(number[heading], "#,###");
            exactNumber[heading] = make();
            format_set_align(exactNumber[heading], LXW_ALIGN_RIGHT);
            if (heading) {
                for (lxw_format* f : {text[1], name[1], number[1], exactNumber[1]}) {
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
            text(row, column, value->plainText(), m_formats.exactNumber[heading]);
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

void mergedText(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t first, lxw_col_t last,
                const QString& text, lxw_format* format, const QString& step) {
    const QByteArray utf8 = escapedControls(text).toUtf8();
    check(worksheet_merge_range(worksheet, row, first, row, last, utf8.constData(), format), step);
}

// The widths: every column 12 characters where the sheet has columns of
// plain text (a journal list), the hidden ones hidden, the names and the
// amounts as wide as in the grid.
void setColumns(lxw_worksheet* worksheet, const StatementSheet& sheet) {
    const StatementWindowLayout& grid = sheet.statement->window;
    const lxw_col_t last = lxw_col_t(sheet.columns.size() - 1);
    std::optional<lxw_col_t> name, firstAmount, lastAmount;
    bool plainColumns = false;
    for (lxw_col_t c = 0; c <= last; ++c) {
        const SheetColumn& column = sheet.columns[c];
        if (column.field == u"AC_NAME_GITA")
            name = c;
        else if (column.isAmount()) {
            if (!firstAmount)
                firstAmount = c;
            lastAmount = c;
        } else if (!column.hidden)
            plainColumns = true;
    }
    if (plainColumns)
        check(worksheet_set_column(worksheet, 0, last, 12, nullptr), QStringLiteral("columns"));
    lxw_row_col_options hidden{};
    hidden.hidden = LXW_TRUE;
    for (lxw_col_t c = 0; c <= last; ++c)
        if (sheet.columns[c].hidden)
            check(worksheet_set_column_opt(worksheet, c, c, 12, nullptr, &hidden),
                  QStringLiteral("hidden column"));
    if (name)
        check(worksheet_set_column_pixels(worksheet, *name, *name, grid.gridNameWidth, nullptr),
              QStringLiteral("name column"));
    if (firstAmount)
        check(worksheet_set_column_pixels(worksheet, *firstAmount, *lastAmount,
                                          grid.gridAmountWidth, nullptr),
              QStringLiteral("amount columns"));
}

// The first column a reader sees.
lxw_col_t firstShown(const StatementSheet& sheet) {
    lxw_col_t c = 0;
    while (size_t(c) + 1 < sheet.columns.size() && sheet.columns[c].hidden)
        ++c;
    return c;
}

// The title, period, branch and unit lines over the shown columns: the
// same lines the printed report carries in its page header, a company
// header's included (the previous year's period line under this year's,
// the company's name on a row above the branch). Returns the row after them.
lxw_row_t writeHeader(lxw_worksheet* worksheet, const Formats& formats, Sheet& cells,
                      const StatementSheet& sheet) {
    const lxw_col_t first = firstShown(sheet);
    const lxw_col_t last = lxw_col_t(sheet.columns.size() - 1);
    lxw_row_t row = 0;
    mergedText(worksheet, row++, first, last, sheet.title, formats.title, QStringLiteral("title"));
    mergedText(worksheet, row++, first, last, sheet.periodLine, formats.period,
               QStringLiteral("period"));
    if (!sheet.previousPeriodLine.isEmpty())
        mergedText(worksheet, row++, first, last, sheet.previousPeriodLine, formats.period,
                   QStringLiteral("previous period"));
    if (!sheet.companyLine.isEmpty())
        cells.text(row++, first, sheet.companyLine, formats.plain);
    cells.text(row, first, sheet.branchLine, formats.plain);
    cells.text(row, last, sheet.unitLine, formats.rightText);
    return row + 1;
}

// The years' headings (when there is more than one year) on the row
// above `titleRow`, the column titles on it and the rows under it, the
// panes frozen under the titles; returns the row after the last.
lxw_row_t writeTable(lxw_worksheet* worksheet, const Formats& formats, Sheet& cells,
                     const StatementSheet& sheet, lxw_row_t titleRow) {
    if (sheet.periodCount() > 1) {
        for (int p = 0; p < sheet.periodCount(); ++p) {
            std::optional<lxw_col_t> first, last;
            for (lxw_col_t c = 0; c < sheet.columns.size(); ++c)
                if (sheet.columns[c].isAmount() && sheet.columns[c].period == p) {
                    if (!first)
                        first = c;
                    last = c;
                }
            if (first)
                mergedText(worksheet, titleRow - 1, *first, *last, sheet.periodHeadings.at(p),
                           formats.columnTitle, QStringLiteral("year heading"));
        }
    }
    for (lxw_col_t c = 0; c < sheet.columns.size(); ++c)
        cells.text(titleRow, c, sheet.columns[c].heading, formats.columnTitle);
    worksheet_freeze_panes(worksheet, titleRow + 1, 0);
    lxw_row_t row = titleRow + 1;
    for (const SheetRow& line : sheet.rows) {
        const bool heading = line.heading;
        for (lxw_col_t c = 0; c < sheet.columns.size(); ++c) {
            const SheetColumn& column = sheet.columns[c];
            const SheetCell& cell = line.cells[c];
            if (column.isAmount() || cell.amount)
                cells.amount(row, c, cell.amount, heading);
            else if (column.kind == ColumnKind::Name)
                cells.text(row, c, cell.text, formats.name[heading]);
            else if (column.kind != ColumnKind::Number || !cell.text.isEmpty())
                cells.text(row, c, cell.text, formats.text[heading]);
        }
        ++row;
    }
    return row;
}

void fill(lxw_worksheet* worksheet, const Formats& formats, const StatementSheet& sheet) {
    Sheet cells(worksheet, formats);
    setColumns(worksheet, sheet);
    const lxw_row_t afterHeader = writeHeader(worksheet, formats, cells, sheet);
    writeTable(worksheet, formats, cells, sheet, afterHeader + (sheet.periodCount() > 1 ? 1 : 0));
}

// The drill-down list: the statement's header, the line, then an account
// line's journal lines with their sums, or a heading line's accounts, and
// the notes under them.
void fillDetail(lxw_worksheet* worksheet, const Formats& formats, const LineDetail& detail) {
    const StatementSheet sheet = journalSheet(detail);
    Sheet cells(worksheet, formats);
    const bool heading = detail.isHeading();
    setColumns(worksheet, sheet);
    writeHeader(worksheet, formats, cells, sheet);
    // The line itself: under a heading line its amounts stand in the
    // accounts' amount columns; over journal lines, beside their labels.
    cells.text(3, 0, detail.line.code, formats.text[heading]);
    cells.text(3, 1, detail.line.name, formats.name[heading]);
    if (heading) {
        cells.amount(3, 2, detail.line.subtotal, true);
        cells.amount(3, 3, detail.line.total, true);
    } else {
        cells.text(3, 4, QStringLiteral("소계"), formats.rightText);
        cells.amount(3, 5, detail.line.subtotal, false);
        cells.text(4, 4, QStringLiteral("누계"), formats.rightText);
        cells.amount(4, 5, detail.line.total, false);
    }
    lxw_row_t row = writeTable(worksheet, formats, cells, sheet, 5);
    if (!heading) {
        cells.text(row, 0, QStringLiteral("합계"), formats.columnTitle);
        cells.amount(row, 5, detail.sums.debits, true);
        cells.amount(row, 6, detail.sums.credits, true);
        ++row;
        cells.text(row, 4, QStringLiteral("차변 − 대변"), formats.rightText);
        cells.amount(row, 5, detail.sums.balance, false);
        ++row;
    }
    ++row;
    for (const QString& note : detail.notes())
        cells.text(row++, 0, note, formats.plain);
}

using SheetFill = std::function<void(lxw_worksheet*, const Formats&)>;

// The bytes of a workbook of the sheets `sheets`, each named by its first
// (where a sheet may have that name) and filled by its second.
QByteArray workbookBytes(const std::vector<std::pair<QString, SheetFill>>& sheets) {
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
        for (const auto& [sheetName, fill] : sheets) {
            // A name a sheet may have: 31 characters, none of []:*?/\, and
            // not one an earlier sheet has (the library then numbers it).
            const QByteArray name = sheetName.toUtf8();
            const bool nameFits =
                workbook_validate_sheet_name(workbook.get(), name.constData()) == LXW_NO_ERROR;
            lxw_worksheet* worksheet =
                workbook_add_worksheet(workbook.get(), nameFits ? name.constData() : nullptr);
            if (!worksheet)
                throw Error::output(QStringLiteral("cannot make the Excel workbook: no sheet"));
            fill(worksheet, formats);
        }
        workbook.close();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error::output(
            QStringLiteral("cannot read the Excel workbook back: %1").arg(file.errorString()));
    return file.readAll();
}

QByteArray workbookBytes(const QString& sheetName, const SheetFill& fill) {
    return workbookBytes({{sheetName, fill}});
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

QByteArray XlsxWriter::write(const StatementSheet& sheet) {
    // The sheet is named after the statement.
    return workbookBytes(sheet.title, [&sheet](lxw_worksheet* worksheet, const Formats& formats) {
        fill(worksheet, formats, sheet);
    });
}

QByteArray XlsxWriter::write(const std::vector<StatementSheet>& sheets) {
    std::vector<std::pair<QString, SheetFill>> fills;
    for (const StatementSheet& sheet : sheets)
        fills.emplace_back(sheet.title, [&sheet](lxw_worksheet* worksheet, const Formats& formats) {
            fill(worksheet, formats, sheet);
        });
    return workbookBytes(fills);
}

QByteArray XlsxWriter::write(const StatementTable& table) {
    return write(statementSheet(table));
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

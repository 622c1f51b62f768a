#include "XlsxWriter.h"
#include "LedgerSheetRows.h"
#include "MessageLanguage.h"

#include "DetailNotes.h"
#include "Error.h"
#include "OutputFile.h"
#include "ReportLayout.h"
#include "ScratchFolder.h"
#include "StatementSheet.h"

#include <QFile>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <xlsxwriter.h>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

constexpr lxw_color_t aqua = 0x00FFFF;

[[noreturn]] void fail(const QString& step, lxw_error error) {
    throw Error::output(translated("XlsxWriter", "cannot make the Excel workbook (%1): %2")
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

// libxlsxwriter prints its failures on standard error in lines of its own
// ("[ERROR] workbook_close(): ...") beside its return value, from which the
// one line of the failure is made: while it closes a workbook, standard
// error goes nowhere.
class QuietStandardError {
public:
    QuietStandardError() {
#ifndef Q_OS_WIN
        std::fflush(stderr);
        m_saved = ::dup(2);
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_saved >= 0 && nowhere >= 0)
            ::dup2(nowhere, 2);
        if (nowhere >= 0)
            ::close(nowhere);
#endif
    }
    ~QuietStandardError() {
#ifndef Q_OS_WIN
        std::fflush(stderr);
        if (m_saved >= 0) {
            ::dup2(m_saved, 2);
            ::close(m_saved);
        }
#endif
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int m_saved = -1;
};

// Closes the workbook on every path; closing is what writes the file.
class Workbook {
public:
    // `constantMemory`: every row is written out when the next one begins,
    // so rows must come in order (the library refuses an earlier one), and
    // texts go into their cells rather than into a table of shared strings.
    Workbook(const QString& path, const QString& scratch, bool constantMemory)
        : m_scratch(QFile::encodeName(scratch)) {
        lxw_workbook_options options{};
        options.tmpdir = m_scratch.data();
        options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
        m_workbook = workbook_new_opt(QFile::encodeName(path).constData(), &options);
        if (!m_workbook)
            throw Error::output(
                translated("XlsxWriter", "cannot make the Excel workbook: out of memory"));
    }
    ~Workbook() {
        if (m_workbook) {
            const QuietStandardError quiet;
            workbook_close(m_workbook);
        }
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_workbook* get() { return m_workbook; }
    void close() {
        lxw_workbook* workbook = m_workbook;
        m_workbook = nullptr;
        lxw_error error = LXW_NO_ERROR;
        int saved = 0;
        {
            const QuietStandardError quiet;
            errno = 0;
            error = workbook_close(workbook);
            saved = errno;
        }
        if (error == LXW_NO_ERROR)
            return;
        // The file is made in the temporary folder first: a full one says so.
        if (const QString full = ScratchFolder::noSpaceProblem(saved); !full.isEmpty())
            throw Error::output(translated("XlsxWriter", "cannot make the Excel workbook: ") +
                                full);
        fail(QStringLiteral("writing the file"), error);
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
    lxw_format* plain;       // the general format: the workbook's own, no format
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
        plain = nullptr;
        rightText = make();
        format_set_align(rightText, LXW_ALIGN_RIGHT);
        columnTitle = make();
        format_set_bold(columnTitle);
        format_set_align(columnTitle, LXW_ALIGN_CENTER);
        format_set_top(columnTitle, LXW_BORDER_THIN);
        format_set_bottom(columnTitle, LXW_BORDER_THIN);
        // A format that looks like one made before (the workbook's own
        // general format included) is that one: the library hashes a
        // look-alike's properties again for every cell it is given (a tenth
        // of a long journal list's time), the first one's never.
        text[0] = plain;
        exactNumber[0] = rightText;
        text[1] = make();
        exactNumber[1] = make();
        format_set_align(exactNumber[1], LXW_ALIGN_RIGHT);
        for (int heading = 0; heading < 2; ++heading) {
            name[heading] = make();
            format_set_align(name[heading], LXW_ALIGN_CENTER);
            number[heading] = make();
            format_set_num_format(number[heading], "#,###");
        }
        for (lxw_format* f : {text[1], name[1], number[1], exactNumber[1]}) {
            format_set_bold(f);
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, aqua);
        }
    }
};

class Sheet {
public:
    Sheet(lxw_worksheet* sheet, const Formats& formats) : m_sheet(sheet), m_formats(formats) {}

    void text(lxw_row_t row, lxw_col_t column, const QString& value, lxw_format* format) {
        const QByteArray utf8 = value.toUtf8();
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
    const QByteArray utf8 = text.toUtf8();
    check(worksheet_merge_range(worksheet, row, first, row, last, utf8.constData(), format), step);
}

// The widths: every column 12 characters where the sheet has columns of
// plain text (a journal list), the hidden ones hidden, the names and the
// amounts as wide as in the grid.
void setColumns(lxw_worksheet* worksheet, const StatementSheet& sheet) {
    const StatementWindowLayout& grid = sheet.statement->window;
    const lxw_col_t last = lxw_col_t(sheet.columns.size() - 1);
    std::optional<lxw_col_t> name;
    // The amount columns as runs of neighbours (the trial balance has one
    // run on each side of the name): Excel takes no two ranges of widths
    // that overlap.
    std::vector<std::pair<lxw_col_t, lxw_col_t>> amountRuns;
    bool plainColumns = false;
    for (lxw_col_t c = 0; c <= last; ++c) {
        const SheetColumn& column = sheet.columns[c];
        if (column.field == u"AC_NAME_GITA")
            name = c;
        else if (column.isAmount()) {
            if (!amountRuns.empty() && amountRuns.back().second + 1 == c)
                amountRuns.back().second = c;
            else
                amountRuns.push_back({c, c});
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
    for (const auto& [first, lastOfRun] : amountRuns)
        check(
            worksheet_set_column_pixels(worksheet, first, lastOfRun, grid.gridAmountWidth, nullptr),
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
// above `titleRow`, the column titles on it, the panes frozen under them.
void writeTitles(lxw_worksheet* worksheet, const Formats& formats, Sheet& cells,
                 const StatementSheet& sheet, lxw_row_t titleRow) {
    if (sheet.periodsOverColumns()) {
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
}

// The page setup of every sheet, so that a spreadsheet prints it as the
// report prints: A4 with the report's margins, one page wide however many
// pages long, the lines over the table (title to column titles, `lastTitleRow`)
// again at the top of each page, centred across the paper, and the page
// number at the foot. Portrait, but landscape for what the report prints
// on a landscape sheet (the years side by side, the reconciliation list).
void setUpPages(lxw_worksheet* worksheet, const StatementSheet& sheet, lxw_row_t lastTitleRow) {
    constexpr uint8_t a4 = 9; // the spreadsheet's paper number
    constexpr double inch = 25.4;
    worksheet_set_paper(worksheet, a4);
    if (sheet.printsLandscape())
        worksheet_set_landscape(worksheet);
    else
        worksheet_set_portrait(worksheet);
    const ReportPaper paper = ReportLayout::paper();
    worksheet_set_margins(worksheet, paper.marginLeft / inch, paper.marginRight / inch,
                          paper.marginTop / inch, paper.marginBottom / inch);
    worksheet_fit_to_pages(worksheet, 1, 0);
    worksheet_center_horizontally(worksheet);
    check(worksheet_repeat_rows(worksheet, 0, lastTitleRow), QStringLiteral("print titles"));
    // The report's footer: the print date and time, the page number in the
    // middle; within the bottom margin.
    lxw_header_footer_options footer{};
    footer.margin = paper.marginBottom / inch / 2;
    check(worksheet_set_footer_opt(worksheet, "&L출력일자 : &D &T&C&P", &footer),
          QStringLiteral("footer"));
}

void writeRow(const Formats& formats, Sheet& cells, const StatementSheet& sheet, lxw_row_t row,
              const SheetRow& line) {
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
}

// The titles on `titleRow` (see writeTitles) and the rows under them;
// returns the row after the last.
lxw_row_t writeTable(lxw_worksheet* worksheet, const Formats& formats, Sheet& cells,
                     const StatementSheet& sheet, lxw_row_t titleRow) {
    writeTitles(worksheet, formats, cells, sheet, titleRow);
    lxw_row_t row = titleRow + 1;
    for (const SheetRow& line : sheet.rows)
        writeRow(formats, cells, sheet, row++, line);
    return row;
}

void fill(lxw_worksheet* worksheet, const Formats& formats, const StatementSheet& sheet) {
    Sheet cells(worksheet, formats);
    setColumns(worksheet, sheet);
    const lxw_row_t afterHeader = writeHeader(worksheet, formats, cells, sheet);
    const lxw_row_t titleRow = afterHeader + (sheet.periodsOverColumns() ? 1 : 0);
    setUpPages(worksheet, sheet, titleRow);
    writeTable(worksheet, formats, cells, sheet, titleRow);
}

// A workbook of one sheet named `sheetName` (where a sheet may have that
// name) being made in a temporary folder of its own: libxlsxwriter writes
// to a file only (its in-memory output came later than the version Debian
// ships).
class WorkbookFile {
public:
    WorkbookFile(const QString& sheetName, bool constantMemory) {
        m_path = m_scratch.filePath(QStringLiteral("statement.xlsx"));
        m_workbook.emplace(m_path, m_scratch.path(), constantMemory);
        m_formats.emplace(m_workbook->get());
        // A name a sheet may have: 31 characters, none of []:*?/\.
        const QByteArray name = sheetName.toUtf8();
        const bool nameFits =
            workbook_validate_sheet_name(m_workbook->get(), name.constData()) == LXW_NO_ERROR;
        m_worksheet =
            workbook_add_worksheet(m_workbook->get(), nameFits ? name.constData() : nullptr);
        if (!m_worksheet)
            throw Error::output(
                translated("XlsxWriter", "cannot make the Excel workbook: no sheet"));
    }

    lxw_worksheet* worksheet() { return m_worksheet; }
    const Formats& formats() const { return *m_formats; }

    // One more sheet after the others, named `sheetName` where a sheet may
    // have that name and no earlier sheet has it (else the library numbers it).
    lxw_worksheet* addWorksheet(const QString& sheetName) {
        const QByteArray name = sheetName.toUtf8();
        const bool nameFits =
            workbook_validate_sheet_name(m_workbook->get(), name.constData()) == LXW_NO_ERROR;
        lxw_worksheet* worksheet =
            workbook_add_worksheet(m_workbook->get(), nameFits ? name.constData() : nullptr);
        if (!worksheet)
            throw Error::output(
                translated("XlsxWriter", "cannot make the Excel workbook: no sheet"));
        return worksheet;
    }

    // Closes the workbook, which writes the file, and hands its bytes to
    // `out` a piece at a time.
    void closeInto(ByteSink& out) {
        m_workbook->close();
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            throw Error::output(translated("XlsxWriter", "cannot read the Excel workbook back: %1")
                                    .arg(file.errorString()));
        QByteArray piece(256 * 1024, Qt::Uninitialized);
        for (;;) {
            const qint64 read = file.read(piece.data(), piece.size());
            if (read < 0)
                throw Error::output(
                    translated("XlsxWriter", "cannot read the Excel workbook back: %1")
                        .arg(file.errorString()));
            if (read == 0)
                break;
            out.write(QByteArrayView(piece.constData(), read));
        }
    }

private:
    // libxlsxwriter prints numbers as the rows are written, in
    // constant-memory mode long after the cell was given.
    ClassicNumericLocale m_classic;
    ScratchFolder m_scratch;
    QString m_path;
    std::optional<Workbook> m_workbook;
    std::optional<Formats> m_formats;
    lxw_worksheet* m_worksheet = nullptr;
};

// The bytes of a workbook of one sheet named `sheetName` filled by `fill`.
QByteArray workbookBytes(const QString& sheetName,
                         const std::function<void(lxw_worksheet*, const Formats&)>& fill) {
    WorkbookFile book(sheetName, false);
    fill(book.worksheet(), book.formats());
    ByteBuffer bytes;
    book.closeInto(bytes);
    return bytes.bytes;
}

// The drill-down list: the statement's header, the line, then an account
// line's journal lines with their sums, or a heading line's accounts, and
// the notes under them. Written top to bottom, row after row, so that the
// journal lines go out as they are read.
class DetailWorkbook : public LineDetailSink {
public:
    explicit DetailWorkbook(ByteSink& out) : m_out(out) {}

    void begin(const LineDetail& detail, int) override {
        m_book.emplace(detail.line.code, true);
        m_sheet = journalSheetHead(detail);
        m_cells.emplace(m_book->worksheet(), m_book->formats());
        lxw_worksheet* worksheet = m_book->worksheet();
        const Formats& formats = m_book->formats();
        Sheet& cells = *m_cells;
        const bool heading = detail.isHeading();
        // The widths come from the columns' kinds and the grid's, never
        // from what the rows hold, so they are known before the first row.
        setColumns(worksheet, m_sheet);
        const lxw_row_t line = writeHeader(worksheet, formats, cells, m_sheet);
        // The line itself: under a heading line its amounts stand in the
        // accounts' amount columns; over journal lines, beside their labels.
        cells.text(line, 0, detail.line.code, formats.text[heading]);
        cells.text(line, 1, detail.line.name, formats.name[heading]);
        if (heading) {
            cells.amount(line, 2, detail.line.subtotal, true);
            cells.amount(line, 3, detail.line.total, true);
        } else {
            const StatementDescriptor* s = detail.statement.statement;
            const auto word = [s](int amount) {
                return s ? s->lineAmountWord(amount) : StatementDescriptor().lineAmountWord(amount);
            };
            cells.text(line, 4, word(0), formats.rightText);
            cells.amount(line, 5, detail.line.subtotal, false);
            cells.text(line + 1, 4, word(1), formats.rightText);
            cells.amount(line + 1, 5, detail.line.total, false);
        }
        setUpPages(worksheet, m_sheet, line + 2);
        m_row = writeTable(worksheet, formats, cells, m_sheet, line + 2);
        m_ledger.emplace(detail.side);
    }

    void line(const JournalLine& entry) override { write(m_ledger->add(entry)); }

    void end(const LineDetail& detail) override {
        const Formats& formats = m_book->formats();
        Sheet& cells = *m_cells;
        if (!detail.isHeading())
            write(m_ledger->finish());
        lxw_row_t row = m_row;
        if (!detail.isHeading()) {
            cells.text(row, 0, QStringLiteral("합계"), formats.columnTitle);
            cells.amount(row, 5, detail.sums.debits, true);
            cells.amount(row, 6, detail.sums.credits, true);
            ++row;
            cells.text(row, 4, QStringLiteral("차변 − 대변"), formats.rightText);
            cells.amount(row, 5, detail.sums.balance, false);
            ++row;
        }
        ++row;
        for (const QString& note : detailNotes(detail))
            cells.text(row++, 0, note, formats.plain);
        m_cells.reset();
        // The library does not look at its writes of the rows to its
        // temporary file; the stream still knows whether one failed (the
        // temporary folder's disk full), and the workbook would lack rows.
        if (FILE* rows = m_book->worksheet()->optimize_tmpfile) {
            errno = 0;
            if (std::fflush(rows) != 0 || std::ferror(rows)) {
                const int saved = errno ? errno : EIO;
                if (const QString full = ScratchFolder::noSpaceProblem(saved); !full.isEmpty())
                    throw Error::output(
                        translated("XlsxWriter", "cannot make the Excel workbook: ") + full);
                throw Error::output(
                    translated("XlsxWriter",
                               "cannot make the Excel workbook: its rows could not be "
                               "written to the temporary folder (%1)")
                        .arg(QString::fromLocal8Bit(std::strerror(saved))));
            }
        }
        m_book->closeInto(m_out);
        m_book.reset();
    }

private:
    void write(const std::vector<SheetRow>& rows) {
        for (const SheetRow& row : rows)
            writeRow(m_book->formats(), *m_cells, m_sheet, m_row++, row);
    }

    ByteSink& m_out;
    std::optional<WorkbookFile> m_book;
    std::optional<Sheet> m_cells;
    StatementSheet m_sheet;
    std::optional<LedgerSheetRows> m_ledger;
    lxw_row_t m_row = 0;
};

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
    if (sheets.empty())
        throw Error::output(translated("XlsxWriter", "cannot make the Excel workbook: no sheet"));
    const auto nameOf = [](const StatementSheet& sheet) {
        return sheet.sheetName.isEmpty() ? sheet.title : sheet.sheetName;
    };
    WorkbookFile book(nameOf(sheets.front()), false);
    fill(book.worksheet(), book.formats(), sheets.front());
    for (size_t i = 1; i < sheets.size(); ++i)
        fill(book.addWorksheet(nameOf(sheets[i])), book.formats(), sheets[i]);
    ByteBuffer bytes;
    book.closeInto(bytes);
    return bytes.bytes;
}

QByteArray XlsxWriter::write(const StatementTable& table) {
    return write(statementSheet(table));
}

QByteArray XlsxWriter::writeDetail(const LineDetail& detail) {
    ByteBuffer buffer;
    feedDetail(detail, *detailWriter(buffer));
    return buffer.bytes;
}

std::unique_ptr<LineDetailSink> XlsxWriter::detailWriter(ByteSink& out) {
    return std::make_unique<DetailWorkbook>(out);
}

QString XlsxWriter::suggestedFileName(const StatementTable& table) {
    QString name = QStringLiteral("%1 %2년 %3월")
                       .arg(table.title(), table.period().year(), table.period().month());
    if (!table.branchText.isEmpty())
        name += u' ' + table.branchText;
    if (table.monthColumns)
        name += QStringLiteral(" 월별");
    else if (table.periodCount() > 1)
        name += QStringLiteral(" 전기 대비");
    return safeForFileName(name) + QStringLiteral(".xlsx");
}

QString XlsxWriter::suggestedDetailName(const LineDetail& detail, const QString& suffix) {
    const StatementTable& table = detail.statement;
    QString name =
        QStringLiteral("%1 %2 %3년 %4월")
            .arg(table.title(), detail.line.code, table.period().year(), table.period().month());
    if (!table.branchText.isEmpty())
        name += u' ' + table.branchText;
    return safeForFileName(name) + u'.' + suffix;
}

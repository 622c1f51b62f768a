/*
 * Runs the poppler command-line tools as child processes and parses what they print, blocking the
 * caller for up to a minute per run. The two text helpers start no process and work on any string,
 * such as one page from the list.
 */
#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

QStringList pdfPageTexts(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // A program that cannot be started also makes waitForFinished return false, so a missing
    // pdftotext ends here too.
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitStatus() != QProcess::NormalExit ||
        pdftotext.exitCode() != 0) {
        qWarning("pdftotext %s: %s", qPrintable(path),
                 pdftotext.readAllStandardError().constData());
        return {};
    }
    // "A\fB\f" splits into "A", "B" and an empty tail; only that tail goes, so a blank last page
    // keeps its entry.
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    // Each page ends with a form feed, the last one too.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QString withoutBlanks(const QString& text) {
    QString out;
    for (const QChar c : text)
        if (!c.isSpace())
            out += c;
    return out;
}

int footerPageNumber(const QString& pageText) {
    // Multiline mode lets $ match at a line's end, so text may follow the footer: "출력일자
    // :2002-12-31 17:05:09   2" gives 2.
    static const QRegularExpression footer(
        QStringLiteral("출력일자\\s*:\\s*\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\s+(\\d+)\\s*$"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = footer.match(pageText);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QSizeF pdfPageSize(const QString& path) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    if (!pdfinfo.waitForFinished(60000) || pdfinfo.exitCode() != 0)
        return {};
    // "Page size: 595 x 842 pts (A4)" gives 595 by 842.
    static const QRegularExpression size(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match =
        size.match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble())
                            : QSizeF();
}

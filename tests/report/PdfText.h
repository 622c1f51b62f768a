// What a reader gets out of a PDF file: its pages' text, laid out as on the
// page (poppler's pdftotext), so that a test can look for what each page says.
#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>

// The text of every page, in order; empty when pdftotext failed (its
// message then goes to the test log).
QStringList pdfPageTexts(const QString& path);

// The size of the first page in points (pdfinfo), width by height; an
// empty size when pdfinfo failed.
QSizeF pdfPageSize(const QString& path);

// `text` without any white space: the PDF keeps the glyphs' places, not the
// blanks between them, so words are compared without blanks.
QString withoutBlanks(const QString& text);

// The page number that the report's footer prints after the print date
// and time on `pageText`, or -1 when the page has no such footer.
int footerPageNumber(const QString& pageText);

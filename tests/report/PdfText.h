// What a reader gets out of a PDF file: its pages' text, laid out as on the
// page (poppler's pdftotext), so that a test can look for what each page says.
#pragma once

#include <QString>
#include <QStringList>

// The text of every page, in order; empty when pdftotext failed (its
// message then goes to the test log).
QStringList pdfPageTexts(const QString& path);

// `text` without any white space: the PDF keeps the glyphs' places, not the
// blanks between them, so words are compared without blanks.
QString withoutBlanks(const QString& text);

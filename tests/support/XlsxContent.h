// What a workbook we wrote holds, read back from its XML with unzip: the
// cells of one of its sheets with their values and styles, as a spreadsheet
// program would see them.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

struct XlsxStyle {
    bool bold = false;
    QString fill;         // "FF00FFFF" for a solid aqua fill, empty for none
    QString numberFormat; // "#,###", empty for the general format
    QString alignment;    // "center", "right", empty for the default
};

struct XlsxCell {
    QString value; // the text, or the number as written
    bool isText = false;
    bool hasValue = false; // false for a formatted empty cell
    XlsxStyle style;
};

class XlsxContent {
public:
    // Reads the sheet numbered `sheet` (1 for the first) of `path`; on
    // failure `error()` says why and the content is empty.
    explicit XlsxContent(const QString& path, int sheet = 1);

    const QString& error() const { return m_error; }
    // The part `name` ("xl/workbook.xml") of the workbook at `path` as it
    // is stored; empty, with `error` saying why, when it cannot be read.
    static QByteArray part(const QString& path, const QString& name, QString& error);
    // The attributes of the first element `element` of `xml`, by name;
    // empty when there is none.
    static QMap<QString, QString> attributes(const QByteArray& xml, const QString& element);
    // The texts of the elements `element` of `xml`, each with the value of
    // its attribute `attribute` before it and "=": "0=Sheet!$1:$4".
    static QStringList texts(const QByteArray& xml, const QString& element,
                             const QString& attribute = {});
    bool has(const QString& ref) const { return m_cells.contains(ref); }
    // The cell at "B5"; an empty cell when there is none.
    XlsxCell cell(const QString& ref) const { return m_cells.value(ref); }
    // The column letters the sheet hides ("A").
    const QStringList& hiddenColumns() const { return m_hiddenColumns; }
    // The values of column `letter` from row `first` down to the last row
    // that has a line code in column A.
    QStringList column(const QString& letter, int first) const;
    // The sheet's XML one element a line, indented, each cell's text
    // in place of its index into the shared strings and its style spelled
    // out in place of its number: a text to keep as a golden file.
    const QString& normalisedSheet() const { return m_normalisedSheet; }

private:
    QMap<QString, XlsxCell> m_cells;
    QStringList m_hiddenColumns;
    QString m_normalisedSheet;
    QString m_error;
};

#include "XlsxContent.h"

#include <QRegularExpression>

#include <QProcess>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// A cell's text as a spreadsheet reads it: a character that XML cannot
// hold (a control character) stands as _xHHHH_ in the file.
QString spreadsheetText(const QString& stored) {
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString text;
    qsizetype from = 0;
    for (auto it = escape.globalMatch(stored); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        text += stored.mid(from, m.capturedStart() - from);
        text += QChar(char16_t(m.captured(1).toUShort(nullptr, 16)));
        from = m.capturedEnd();
    }
    return text + stored.mid(from);
}

} // namespace

namespace {

QByteArray member(const QString& path, const QString& name, QString& error) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, name});
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0) {
        error = QStringLiteral("unzip -p %1 %2 failed: %3")
                    .arg(path, name, QString::fromLocal8Bit(unzip.readAllStandardError()));
        return {};
    }
    return unzip.readAllStandardOutput();
}

} // namespace

QByteArray XlsxContent::part(const QString& path, const QString& name, QString& error) {
    return member(path, name, error);
}

QMap<QString, QString> XlsxContent::attributes(const QByteArray& xml, const QString& element) {
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == element) {
            QMap<QString, QString> found;
            for (const QXmlStreamAttribute& a : reader.attributes())
                found.insert(a.name().toString(), a.value().toString());
            return found;
        }
    }
    return {};
}

QStringList XlsxContent::texts(const QByteArray& xml, const QString& element,
                               const QString& attribute) {
    QStringList found;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == element) {
            const QString before = attribute.isEmpty()
                                       ? QString()
                                       : reader.attributes().value(attribute).toString() + u'=';
            found << before + reader.readElementText();
        }
    }
    return found;
}

namespace {

QString columnLetters(int number) {
    QString letters;
    for (; number > 0; number = (number - 1) / 26)
        letters.prepend(QChar(u'A' + (number - 1) % 26));
    return letters;
}

QStringList sharedStrings(const QByteArray& xml) {
    QStringList strings;
    QXmlStreamReader reader(xml);
    QString current;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("si"))
            current.clear();
        else if (reader.isStartElement() && reader.name() == QLatin1String("t"))
            current += spreadsheetText(reader.readElementText());
        else if (reader.isEndElement() && reader.name() == QLatin1String("si"))
            strings << current;
    }
    return strings;
}

std::vector<XlsxStyle> cellStyles(const QByteArray& xml) {
    QMap<QString, QString> formats; // numFmtId -> code
    std::vector<bool> boldFonts;
    QStringList fills;
    std::vector<XlsxStyle> styles;
    QXmlStreamReader reader(xml);
    QString section;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const auto name = reader.name();
        const QXmlStreamAttributes a = reader.attributes();
        if (name == QLatin1String("fonts") || name == QLatin1String("fills") ||
            name == QLatin1String("cellXfs") || name == QLatin1String("cellStyleXfs"))
            section = name.toString();
        else if (name == QLatin1String("numFmt"))
            formats.insert(a.value(QLatin1String("numFmtId")).toString(),
                           a.value(QLatin1String("formatCode")).toString());
        else if (name == QLatin1String("font"))
            boldFonts.push_back(false);
        else if (name == QLatin1String("b") && section == QLatin1String("fonts"))
            boldFonts.back() = true;
        else if (name == QLatin1String("fill"))
            fills << QString();
        else if (name == QLatin1String("fgColor") && section == QLatin1String("fills"))
            fills.last() = a.value(QLatin1String("rgb")).toString();
        else if (name == QLatin1String("xf") && section == QLatin1String("cellXfs")) {
            XlsxStyle style;
            style.bold = boldFonts.at(a.value(QLatin1String("fontId")).toInt());
            style.fill = fills.at(a.value(QLatin1String("fillId")).toInt());
            style.numberFormat = formats.value(a.value(QLatin1String("numFmtId")).toString());
            styles.push_back(style);
        } else if (name == QLatin1String("alignment") && section == QLatin1String("cellXfs"))
            styles.back().alignment = a.value(QLatin1String("horizontal")).toString();
    }
    return styles;
}

QString styleText(const XlsxStyle& style) {
    QStringList parts;
    if (style.bold)
        parts << QStringLiteral("bold");
    if (!style.fill.isEmpty())
        parts << QStringLiteral("fill ") + style.fill;
    if (!style.numberFormat.isEmpty())
        parts << QStringLiteral("format ") + style.numberFormat;
    if (!style.alignment.isEmpty())
        parts << QStringLiteral("align ") + style.alignment;
    return parts.join(QStringLiteral(", "));
}

QString normalised(const QByteArray& sheet, const QStringList& texts,
                   const std::vector<XlsxStyle>& styles) {
    QString out;
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    QXmlStreamReader reader(sheet);
    bool sharedText = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            writer.writeStartElement(reader.name().toString());
            for (const QXmlStreamAttribute& a : reader.attributes()) {
                if (reader.name() == QLatin1String("c") && a.name() == QLatin1String("s"))
                    writer.writeAttribute(QStringLiteral("style"),
                                          styleText(styles.at(a.value().toInt())));
                else
                    writer.writeAttribute(a.qualifiedName().toString(), a.value().toString());
            }
            if (reader.name() == QLatin1String("c"))
                sharedText = reader.attributes().value(QLatin1String("t")) == QLatin1String("s");
        } else if (reader.isEndElement()) {
            // A cell's index into the shared strings ends with the cell:
            // the footer's text after the last is its own.
            if (reader.name() == QLatin1String("c"))
                sharedText = false;
            writer.writeEndElement();
        } else if (reader.isCharacters() && !reader.isWhitespace()) {
            const QString text = reader.text().toString();
            writer.writeCharacters(sharedText ? texts.value(text.toInt()) : text);
        }
    }
    return out + u'\n';
}

} // namespace

XlsxContent::XlsxContent(const QString& path, int sheetNumber) {
    const QByteArray sheet =
        member(path, QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheetNumber), m_error);
    const QByteArray styleXml = member(path, QStringLiteral("xl/styles.xml"), m_error);
    if (!m_error.isEmpty())
        return;
    // A workbook made in constant-memory mode keeps its texts in the cells
    // (t="inlineStr") and has no shared strings at all.
    QString noSharedStrings;
    const QByteArray strings =
        member(path, QStringLiteral("xl/sharedStrings.xml"), noSharedStrings);
    const QStringList texts = sharedStrings(strings);
    const std::vector<XlsxStyle> styles = cellStyles(styleXml);

    m_normalisedSheet = normalised(sheet, texts, styles);

    QXmlStreamReader reader(sheet);
    QString ref;
    XlsxCell cell;
    bool inlineText = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("col")) {
            const QXmlStreamAttributes a = reader.attributes();
            if (a.value(QLatin1String("hidden")) == QLatin1String("1"))
                for (int c = a.value(QLatin1String("min")).toInt();
                     c <= a.value(QLatin1String("max")).toInt(); ++c)
                    m_hiddenColumns << columnLetters(c);
        } else if (reader.isStartElement() && reader.name() == QLatin1String("c")) {
            const QXmlStreamAttributes a = reader.attributes();
            ref = a.value(QLatin1String("r")).toString();
            cell = XlsxCell();
            cell.isText = a.value(QLatin1String("t")) == QLatin1String("s");
            inlineText = a.value(QLatin1String("t")) == QLatin1String("inlineStr");
            cell.style = styles.at(a.value(QLatin1String("s")).toInt());
        } else if (inlineText && reader.isStartElement() && reader.name() == QLatin1String("t")) {
            cell.value = spreadsheetText(reader.readElementText());
            cell.isText = true;
            cell.hasValue = true;
        } else if (reader.isStartElement() && reader.name() == QLatin1String("v")) {
            const QString v = reader.readElementText();
            cell.value = cell.isText ? texts.value(v.toInt()) : v;
            cell.hasValue = true;
        } else if (reader.isEndElement() && reader.name() == QLatin1String("c")) {
            m_cells.insert(ref, cell);
        }
    }
    if (reader.hasError())
        m_error = reader.errorString();
}

QStringList XlsxContent::column(const QString& letter, int first) const {
    QStringList values;
    for (int row = first; m_cells.contains(QStringLiteral("A%1").arg(row)); ++row)
        values << cell(letter + QString::number(row)).value;
    return values;
}

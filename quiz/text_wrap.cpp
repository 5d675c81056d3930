#include "text_wrap.h"

#include <QStringList>
#include <QTextLayout>

namespace {

QString expand_tabs(const QString& line) {
    QString expanded;
    expanded.reserve(line.size());
    for (const QChar character : line) {
        if (character == QLatin1Char('\t'))
            expanded.append(QString(tab_stop - expanded.size() % tab_stop, QLatin1Char(' ')));
        else
            expanded.append(character);
    }
    return expanded;
}

QString without_trailing_spaces(QString line) {
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line;
}

QStringList wrap_paragraph(const QString& paragraph, const QFont& font, int width) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(paragraph.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    // The layout leaves the spaces a line is broken at on the end of that line.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        lines[i] = without_trailing_spaces(lines.at(i));
    if (lines.isEmpty())
        lines.append(QString());
    return lines;
}

} // namespace

QString wrap_text(const QString& text, const QFont& font, int width) {
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n')))
        lines.append(wrap_paragraph(expand_tabs(paragraph), font, width));
    return lines.join(QLatin1Char('\n'));
}

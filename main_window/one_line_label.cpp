#include "one_line_label.h"

#include <QStyle>

OneLineLabel::OneLineLabel(const QString& text, QWidget* parent)
    : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(text);
}

QSize OneLineLabel::sizeHint() const {
    ensurePolished();
    if (!measured || measured->text != text() || measured->font != font() ||
        measured->margins != contentsMargins())
        measured = Measured{text(), font(), contentsMargins(), measure()};
    return measured->size;
}

// What QLabel adds around its text: the margin on every side, the indent on each aligned
// side, and the contents margins (the frame's among them).
QSize OneLineLabel::space_around_text(Qt::Alignment align) const {
    int indent_width = indent();
    if (indent_width < 0 && frameWidth() > 0)
        indent_width = fontMetrics().horizontalAdvance(u'x') - 2 * margin();
    QSize space(2 * margin(), 2 * margin());
    if (indent_width > 0 && (align & (Qt::AlignLeft | Qt::AlignRight)))
        space.rwidth() += indent_width;
    if (indent_width > 0 && (align & (Qt::AlignTop | Qt::AlignBottom)))
        space.rheight() += indent_width;
    const QMargins margins = contentsMargins();
    return space + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// As QLabel measures plain text that does not wrap: laid out from the top left of a box
// wider and taller than any line.
QSize OneLineLabel::measure() const {
    if (text().isEmpty()) // QLabel gives an empty label a size of its own
        return QLabel::sizeHint();
    constexpr int wide = 2000;
    const Qt::LayoutDirection direction =
        text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const Qt::Alignment align = QStyle::visualAlignment(direction, alignment());
    const QSize around = space_around_text(align);
    const int flags = int(align & ~(Qt::AlignVCenter | Qt::AlignHCenter));
    const int width = qMax(wide, minimumWidth()) - around.width();
    const QRect box = fontMetrics().boundingRect(0, 0, width, wide, flags, text());
    return (box.size() + around).expandedTo(minimumSize());
}

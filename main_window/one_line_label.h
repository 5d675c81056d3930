#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>

#include <optional>

// A label of one line of plain text, such as the main window's, whose countdown changes
// every second. For each new text QLabel lays the text out three times to find its size
// hints; this one lays it out once, and keeps the size until the text, the font or the
// contents margins change (a margin, indent or alignment is read when the size is measured,
// and is not watched afterwards). The sizes are those QLabel gives such a text.
class OneLineLabel : public QLabel {
public:
    OneLineLabel(const QString& text, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    QSize space_around_text(Qt::Alignment align) const;
    QSize measure() const;

    struct Measured {
        QString text;
        QFont font;
        QMargins margins;
        QSize size;
    };
    mutable std::optional<Measured> measured;
};

/*
 * Measures the label's candidate texts when it is polished and fixes its size to the largest.
 */
#include "fixed_size_label.h"

#include <QEvent>

FixedSizeLabel::FixedSizeLabel(const QString& text, WidestTexts widest_texts, QWidget* parent)
    : QLabel(text, parent)
    , widest_texts(std::move(widest_texts)) {
    setAlignment(Qt::AlignCenter);
}

bool FixedSizeLabel::event(QEvent* event) {
    // The base class goes first, so that the style has been applied before measuring.
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::Polish)
        fix_size();
    return handled;
}

void FixedSizeLabel::fix_size() {
    const QString shown = text();
    QSize widest = sizeHint();
    for (const QString& candidate : widest_texts ? widest_texts(font()) : QStringList()) {
        setText(candidate);
        widest = widest.expandedTo(sizeHint());
    }
    // Measuring replaced the text, so the original is put back.
    setText(shown);
    setFixedSize(widest);
}

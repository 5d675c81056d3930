#pragma once

#include <QLabel>
#include <QStringList>

#include <functional>

// A label of one line of text, sized once for the widest text it will show: a label of a
// fixed size asks its window for no new layout when its text changes, as the countdown's
// does every second. It is measured when it is first polished, as its window is about to be
// shown, so that building it loads no font.
class FixedSizeLabel : public QLabel {
public:
    // The texts other than its first to size the label for, in the label's font; none when
    // empty.
    using WidestTexts = std::function<QStringList(const QFont& font)>;

    FixedSizeLabel(const QString& text, WidestTexts widest_texts, QWidget* parent);

protected:
    bool event(QEvent* event) override;

private:
    void fix_size();

    WidestTexts widest_texts;
};

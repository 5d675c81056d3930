/*
 * Keeps radio buttons in step through one text variable. Clicks and arrow keys end in choose(),
 * which writes the button's value; the changed signal then makes each bound button check or
 * uncheck itself by comparing values.
 */
#include "option_button.h"

#include "question.h"
#include "quiz_style.h"
#include "text_wrap.h"

#include <QApplication>
#include <QKeyEvent>

OptionButton::OptionButton(const QString& option_text, TextVariable& variable, QWidget* parent)
    : QRadioButton(parent)
    , variable(variable) {
    // Qt's own exclusivity would stop two buttons with equal values from being checked together.
    setAutoExclusive(false);
    setFont(quiz_style::option_font());
    set_option_text(option_text);
    connect(&variable, &TextVariable::changed, this,
            [this](const QString& value) { setChecked(value == option_value_text); });
}

void OptionButton::set_option_text(const QString& option_text) {
    full_text = option_text;
    option_value_text = option_value(option_text);
    // A button takes '&' as a shortcut marker; doubling it shows the text as written.
    setText(wrap_text(option_text, font(), quiz_style::option_wrap_width)
                .replace(QLatin1Char('&'), QLatin1String("&&")));
    setAccessibleName(option_text);
    setChecked(variable.value() == option_value_text);
}

void OptionButton::choose() {
    variable.set(option_value_text);
    setChecked(true);
}

// The base class would toggle, so clicking the chosen option would clear it.
void OptionButton::nextCheckState() {
    choose();
}

void OptionButton::keyPressEvent(QKeyEvent* event) {
    QRadioButton::keyPressEvent(event);
    const int key = event->key();
    const bool arrow =
        key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
    if (!arrow)
        return;
    // The base class has already moved the focus; if it left the options, the choice stays.
    if (auto* focused = qobject_cast<OptionButton*>(QApplication::focusWidget()))
        focused->choose();
}

OptionGroup::OptionGroup(QWidget* question_label, QWidget* parent)
    : QWidget(parent)
    , question_label(question_label) {}

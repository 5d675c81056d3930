#pragma once

#include "text_variable.h"

#include <QPointer>
#include <QRadioButton>

// A radio button bound to a shared text variable: it shows as chosen exactly when the
// variable holds its value, and choosing it sets the variable to that value. Buttons
// with the same value are therefore chosen together.
class OptionButton : public QRadioButton {
    Q_OBJECT

public:
    OptionButton(const QString& option_text, TextVariable& variable, QWidget* parent);

    // Shows `option_text` and takes its value.
    void set_option_text(const QString& option_text);
    const QString& value() const { return option_value_text; }
    const QString& option_text() const { return full_text; }

    // Makes this option the chosen one, as a click does.
    void choose();

protected:
    void nextCheckState() override;
    // The arrow keys move to the neighbouring option and choose it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    TextVariable& variable;
    QString full_text;
    QString option_value_text;
};

// The options of one quiz window, one below the other: one group for assistive technology,
// labelled by the question.
class OptionGroup : public QWidget {
    Q_OBJECT

public:
    OptionGroup(QWidget* question_label, QWidget* parent);

    QWidget* label() const { return question_label; }

private:
    QPointer<QWidget> question_label;
};

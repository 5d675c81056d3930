/*
 * Three public calls differ only in the icon they pass to one helper, which builds the box on the
 * stack and blocks in exec() until it is dismissed.
 */
#include "message_boxes.h"

#include <QMessageBox>

namespace {

void show_box(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* owner) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, owner);
    // Left to itself QMessageBox guesses the format, and a text such as "<b>x</b>" would lose its
    // tags.
    box.setTextFormat(Qt::PlainText);
    // A verdict's rationale quotes code: no ligature may join "->" into an arrow.
    QFont font = box.font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    box.setFont(font);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

} // namespace

void QtMessageBoxes::information(const QString& title, const QString& text, QWidget* owner) {
    show_box(QMessageBox::Information, title, text, owner);
}

void QtMessageBoxes::warning(const QString& title, const QString& text, QWidget* owner) {
    show_box(QMessageBox::Warning, title, text, owner);
}

void QtMessageBoxes::error(const QString& title, const QString& text, QWidget* owner) {
    show_box(QMessageBox::Critical, title, text, owner);
}

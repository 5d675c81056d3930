#include "message_boxes.h"

#include <QMessageBox>

namespace {

void show_box(QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

} // namespace

void QtMessageBoxes::information(const QString& title, const QString& text) {
    show_box(QMessageBox::Information, title, text);
}

void QtMessageBoxes::warning(const QString& title, const QString& text) {
    show_box(QMessageBox::Warning, title, text);
}

void QtMessageBoxes::error(const QString& title, const QString& text) {
    show_box(QMessageBox::Critical, title, text);
}

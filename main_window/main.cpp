#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget master;
    master.setWindowTitle(QStringLiteral("Quiz Score & Selector"));
    master.setFixedSize(500, 300);
    master.show();
    return application.exec();
}

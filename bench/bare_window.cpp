// The floor of start-up: a bare Qt window of the main window's size with a label, a combo box
// and a button, and nothing of the program. window_timings.sh times it beside the program.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.setFixedSize(500, 300);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Select a Topic:")));
    auto* menu = new QComboBox;
    menu->addItems({QStringLiteral("First"), QStringLiteral("Second")});
    layout->addWidget(menu);
    layout->addWidget(new QPushButton(QStringLiteral("Start")));
    window.show();
    return application.exec();
}

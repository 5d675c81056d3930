#include "app.h"
#include "bell.h"
#include "message_boxes.h"
#include "quit_on_close.h"
#include "random_draw.h"
#include "timers.h"

#include <QApplication>
#include <QWidget>

#include <iostream>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QtMessageBoxes boxes;
    QtTimers timers;
    QtBell bell;
    QtRandomDraw random;

    QWidget master;
    App app(&master,
            {boxes, timers, bell, random, ResourceDirectory::of_running_program(), std::cout});
    QuitOnClose quit_on_close(master);
    master.show();
    return application.exec();
}

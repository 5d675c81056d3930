// Prints the resource directory of the running program, for resource_directory.sh.
#include "resource_directory.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QTextStream(stdout) << ResourceDirectory::of_running_program().path() << '\n';
    return 0;
}

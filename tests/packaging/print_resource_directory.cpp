// Prints the resource directory of the running program, for resource_directory.sh.
#include "quiz_files.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QTextStream(stdout) << program_resources().path() << '\n';
    return 0;
}

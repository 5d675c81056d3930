/*
 * Finds resources through a ResourceDirectory built anew on each call, with nothing cached.
 */
#include "quiz_files.h"

ResourceDirectory program_resources() {
    return ResourceDirectory::of_running_program(QString::fromUtf8(quiz_files.front().filename));
}

QString resource_path(const QString& relative_path) {
    return program_resources().resource_path(relative_path);
}

#include "resource_directory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef POPQUIZ_DATA_FROM_PROGRAM
#error "POPQUIZ_DATA_FROM_PROGRAM: the installed data folder relative to the program's folder"
#endif
#ifndef POPQUIZ_FIRST_BANK_FILE
#error "POPQUIZ_FIRST_BANK_FILE: the file name of the first row of the topic table"
#endif

ResourceDirectory::ResourceDirectory(QString absolute_path)
    : directory(QDir(absolute_path).absolutePath()) {}

namespace {

ResourceDirectory of_program_in(const QDir& program_folder) {
    const QDir installed_data(
        QDir::cleanPath(program_folder.filePath(QStringLiteral(POPQUIZ_DATA_FROM_PROGRAM))));
    if (QFileInfo(installed_data.filePath(QStringLiteral(POPQUIZ_FIRST_BANK_FILE))).isFile())
        return ResourceDirectory(installed_data.path());
    return ResourceDirectory(program_folder.path());
}

} // namespace

ResourceDirectory ResourceDirectory::of_running_program() {
    return of_program_in(QDir(QCoreApplication::applicationDirPath()));
}

std::optional<ResourceDirectory> ResourceDirectory::of_running_program_before_application() {
    const QString program_folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    if (program_folder.isEmpty())
        return std::nullopt;
    return of_program_in(QDir(program_folder));
}

QString ResourceDirectory::resource_path(const QString& relative_path) const {
    return QDir(directory).filePath(relative_path);
}

QString resource_path(const QString& relative_path) {
    return ResourceDirectory::of_running_program().resource_path(relative_path);
}

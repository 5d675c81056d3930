/*
 * Settles on one folder at construction and afterwards only joins file names to it.
 */
#include "resource_directory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef POPQUIZ_DATA_FROM_PROGRAM
#error "POPQUIZ_DATA_FROM_PROGRAM: the installed data folder relative to the program's folder"
#endif

// A relative path is resolved against the working directory now, so later changes of that
// directory have no effect.
ResourceDirectory::ResourceDirectory(QString absolute_path)
    : directory(QDir(absolute_path).absolutePath()) {}

ResourceDirectory ResourceDirectory::of_running_program(const QString& data_file) {
    const QDir program_folder(QCoreApplication::applicationDirPath());
    // cleanPath folds ".." steps: "/opt/bin/../share" becomes "/opt/share".
    const QDir installed_data(
        QDir::cleanPath(program_folder.filePath(QStringLiteral(POPQUIZ_DATA_FROM_PROGRAM))));
    // This one file decides for the whole folder; a directory of that name does not count.
    if (QFileInfo(installed_data.filePath(data_file)).isFile())
        return ResourceDirectory(installed_data.path());
    return ResourceDirectory(program_folder.path());
}

QString ResourceDirectory::resource_path(const QString& relative_path) const {
    return QDir(directory).filePath(relative_path);
}

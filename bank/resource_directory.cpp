/*
 * Resolves resource names against one base directory, made absolute at construction so that a
 * later change of working directory does not move it. An absolute name passes through unchanged.
 */
#include "resource_directory.h"

#include <QCoreApplication>
#include <QDir>

ResourceDirectory::ResourceDirectory(QString absolute_path)
    : directory(QDir(absolute_path).absolutePath()) {}

ResourceDirectory ResourceDirectory::of_running_program() {
    return ResourceDirectory(QCoreApplication::applicationDirPath());
}

QString ResourceDirectory::resource_path(const QString& relative_path) const {
    return QDir(directory).filePath(relative_path);
}

QString resource_path(const QString& relative_path) {
    return ResourceDirectory::of_running_program().resource_path(relative_path);
}

#pragma once

#include <QString>

// The one directory that every data file is looked up in, by its bare file name.
class ResourceDirectory {
public:
    explicit ResourceDirectory(QString absolute_path);

    // The data folder of the installed program, <prefix>/share/popquiz found relative to the
    // program's folder, when it holds `data_file`; otherwise the program's folder, as in the
    // build tree. Needs a QCoreApplication.
    static ResourceDirectory of_running_program(const QString& data_file);

    // The absolute path of `relative_path` in this directory. Never looks at the file.
    QString resource_path(const QString& relative_path) const;

    const QString& path() const { return directory; }

private:
    QString directory;
};

#pragma once

#include <QString>

#include <optional>

// The one directory that every data file is looked up in, by its bare file name.
class ResourceDirectory {
public:
    explicit ResourceDirectory(QString absolute_path);

    // The data folder of the installed program, <prefix>/share/popquiz found relative to the
    // program's folder, when it holds the first bank file; otherwise the program's folder, as in
    // the build tree. Needs a QCoreApplication.
    static ResourceDirectory of_running_program();
    // The same before a QCoreApplication exists, with the program found through
    // /proc/self/exe as Qt finds it on Linux; nothing where that link cannot be read.
    static std::optional<ResourceDirectory> of_running_program_before_application();

    // The absolute path of `relative_path` in this directory. Never looks at the file.
    QString resource_path(const QString& relative_path) const;

    const QString& path() const { return directory; }

private:
    QString directory;
};

// resource_path of the running program's resource directory.
QString resource_path(const QString& relative_path);

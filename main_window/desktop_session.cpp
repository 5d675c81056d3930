#include "desktop_session.h"

namespace {

// Whether `name` is set to something: Qt, too, takes an empty value for none.
bool set(const QProcessEnvironment& environment, const QString& name) {
    return !environment.value(name).isEmpty();
}

bool platform_chosen(const QProcessEnvironment& environment, const QStringList& arguments) {
    if (set(environment, QStringLiteral("QT_QPA_PLATFORM")))
        return true;
    // Qt reads "-platform NAME" and "--platform NAME" alike; the program's name comes first.
    for (qsizetype index = 1; index < arguments.size(); ++index)
        if (arguments.at(index) == QLatin1String("-platform") ||
            arguments.at(index) == QLatin1String("--platform"))
            return true;
    return false;
}

} // namespace

QByteArray qt_platform_for_desktop(const QProcessEnvironment& environment,
                                   const QStringList& arguments) {
    if (platform_chosen(environment, arguments))
        return {};
    if (set(environment, QStringLiteral("WAYLAND_DISPLAY")) &&
        set(environment, QStringLiteral("DISPLAY")))
        return QByteArrayLiteral("xcb");
    return {};
}

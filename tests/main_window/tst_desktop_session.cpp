/*
 * Checks which Qt platform is chosen for a desktop session, from the environment and the command
 * line. Each row gives both as plain text and the platform expected; the test builds the
 * environment from it and makes one call. An empty result means that no platform is imposed and Qt
 * decides by itself.
 */
#include "desktop_session.h"

#include <QTest>

class TestDesktopSession : public QObject {
    Q_OBJECT

private slots:
    void platform_follows_the_desktop_unless_the_user_chose_data() {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("platform");
        const QStringList program{QStringLiteral("popquiz")};
        const QStringList both{QStringLiteral("WAYLAND_DISPLAY=wayland-0"),
                               QStringLiteral("DISPLAY=:0")};
        // The one case for xcb: both displays are offered and the user has chosen nothing.
        QTest::newRow("Wayland with XWayland") << both << program << QByteArray("xcb");
        QTest::newRow("X11 alone")
            << QStringList{QStringLiteral("DISPLAY=:0")} << program << QByteArray();
        QTest::newRow("Wayland without XWayland")
            << QStringList{QStringLiteral("WAYLAND_DISPLAY=wayland-0")} << program << QByteArray();
        QTest::newRow("empty WAYLAND_DISPLAY")
            << QStringList{QStringLiteral("WAYLAND_DISPLAY="), QStringLiteral("DISPLAY=:0")}
            << program << QByteArray();
        QTest::newRow("QT_QPA_PLATFORM chosen")
            << (both + QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland")}) << program
            << QByteArray();
        QTest::newRow("QT_QPA_PLATFORM empty, as if unset")
            << (both + QStringList{QStringLiteral("QT_QPA_PLATFORM=")}) << program
            << QByteArray("xcb");
        QTest::newRow("-platform chosen")
            << both
            << (program + QStringList{QStringLiteral("-platform"), QStringLiteral("wayland")})
            << QByteArray();
        QTest::newRow("--platform chosen")
            << both
            << (program + QStringList{QStringLiteral("--platform"), QStringLiteral("wayland")})
            << QByteArray();
        QTest::newRow("other arguments")
            << both << (program + QStringList{QStringLiteral("-reverse")}) << QByteArray("xcb");
        // The first argument is the program's own name, so it does not count as an option even if
        // it looks like one.
        QTest::newRow("program named -platform")
            << both << QStringList{QStringLiteral("-platform")} << QByteArray("xcb");
    }

    void platform_follows_the_desktop_unless_the_user_chose() {
        QFETCH(QStringList, variables);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, platform);
        // Starts empty, so the variables of the session that runs the test have no influence.
        QProcessEnvironment environment;
        for (const QString& variable : variables) {
            // Splits at the first equals sign. WAYLAND_DISPLAY= gives a variable that exists with
            // an empty value, which is how the rows for empty variables work.
            const qsizetype equals = variable.indexOf(u'=');
            environment.insert(variable.left(equals), variable.mid(equals + 1));
        }
        QCOMPARE(qt_platform_for_desktop(environment, arguments), platform);
    }
};

QTEST_APPLESS_MAIN(TestDesktopSession)
#include "tst_desktop_session.moc"

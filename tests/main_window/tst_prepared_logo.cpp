/*
 * Runs the app over a folder of banks, changes logo.jpg between two quizzes and compares the
 * second window's picture with a watermark computed afresh from the same folder. The rows cross
 * four changes with two states, the next window already built or not yet. Two further tests work
 * below the app: one on how PreparedWatermark hands over what it prepared, one on the file stamps
 * that tell one state of logo.jpg from another.
 */
#include "app_harness.h"
#include "prepared_watermark.h"
#include "quiz_style.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// JPEG loses detail, so the tests compare a window's picture with one computed from the same file
// and not with the plain colour given here.
QByteArray jpeg_of(const QColor& colour, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// The two logos differ in colour and in shape, 16:9 against 3:2, so a picture left over from the
// first cannot pass for the second. They are built before QTEST_MAIN creates the application,
// which QImage allows and QPixmap does not.
const QByteArray first_logo = jpeg_of(Qt::yellow, {160, 90});
const QByteArray second_logo = jpeg_of(Qt::cyan, {120, 80});

// What the quiz window's faded logo is when it is made anew from the folder's logo.jpg.
QImage made_anew(const ResourceDirectory& resources) {
    const Watermark watermark =
        make_watermark(quiz_style::logo_width, quiz_style::logo_height, resources);
    // The detour through QPixmap gives the expected picture the same conversions as the window's
    // bg_photo, which is a pixmap turned back into an image. A logo that could not be made gives a
    // null image.
    return watermark.status == LogoStatus::ok ? QPixmap::fromImage(watermark.image).toImage()
                                              : QImage();
}

using Change = std::function<void(BankFolder&)>;

} // namespace

Q_DECLARE_METATYPE(Change)

// The quiz window's logo is made ahead on a worker thread, and the next quiz window is built
// ahead with it; a logo.jpg replaced or removed since shows in the next quiz window just as
// one made anew.
class TestPreparedLogo : public QObject {
    Q_OBJECT

private slots:
    void the_next_quiz_window_shows_the_logo_file_as_it_is_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("window_built_ahead");
        const Change unchanged = [](BankFolder&) {};
        const Change replaced = [](BankFolder& folder) {
            folder.write("logo.jpg.new", second_logo);
            // QFile::rename does not overwrite an existing file, so the old logo has to go first.
            QVERIFY(QFile::remove(folder.path("logo.jpg")));
            QVERIFY(QFile::rename(folder.path("logo.jpg.new"), folder.path("logo.jpg")));
        };
        const Change rewritten = [](BankFolder& folder) { folder.write("logo.jpg", second_logo); };
        const Change removed = [](BankFolder& folder) { folder.remove("logo.jpg"); };
        // Makes eight rows, with tags such as "removed, in a new window". The test reads the start
        // of the tag, so the rows without a logo must keep beginning with "removed".
        for (const bool ahead : {false, true}) {
            const char* window = ahead ? ", in the window built ahead" : ", in a new window";
            QTest::addRow("unchanged%s", window) << unchanged << ahead;
            QTest::addRow("replaced by another file%s", window) << replaced << ahead;
            QTest::addRow("rewritten in place%s", window) << rewritten << ahead;
            QTest::addRow("removed%s", window) << removed << ahead;
        }
    }

    void the_next_quiz_window_shows_the_logo_file_as_it_is() {
        QFETCH(Change, change);
        QFETCH(bool, window_built_ahead);
        AppHarness harness;
        harness.banks.write("logo.jpg", first_logo);
        harness.start();
        click(harness.app->start_button);
        QuizWindow* first = open_quiz_windows(harness.master).last();
        QCOMPARE(first->bg_photo.toImage(), made_anew(harness.banks.resources()));
        answer(first, 0);
        if (window_built_ahead)
            harness.wait_until_next_quiz_window_is_built();
        // Checks both ways: without the wait above, the next window must not be ready yet, or the
        // "in a new window" rows would test the wrong path.
        QCOMPARE(harness.app->next_quiz_window.ready(), window_built_ahead);

        change(harness.banks);
        click(harness.app->start_button);
        // Opening the quiz uses up the window built ahead, if there was one.
        QVERIFY(!harness.app->next_quiz_window.ready());
        const QList<QuizWindow*> open = open_quiz_windows(harness.master);
        QCOMPARE(open.size(), 1);

        // Computed after the change, so it reflects the folder as the second window found it.
        const QImage expected = made_anew(harness.banks.resources());
        QCOMPARE(open.first()->bg_photo.toImage(), expected);
        // Two null images are equal, so this makes sure that the picture is missing in the
        // "removed" rows and in no others.
        QCOMPARE(expected.isNull(), QString(QTest::currentDataTag()).startsWith("removed"));
    }

    void a_logo_written_after_the_window_was_built_ahead_shows_in_it() {
        AppHarness harness;
        harness.start();
        harness.wait_until_next_quiz_window_is_built();
        // The window already exists by now and was built before this test wrote any logo, so the
        // picture has to be added to it on opening.
        harness.banks.write("logo.jpg", first_logo);
        click(harness.app->start_button);
        const QList<QuizWindow*> open = open_quiz_windows(harness.master);
        QCOMPARE(open.size(), 1);
        const QImage expected = made_anew(harness.banks.resources());
        QVERIFY(!expected.isNull());
        QCOMPARE(open.first()->bg_photo.toImage(), expected);
        auto* label = open.first()->findChild<QLabel*>(watermark_label_name);
        QVERIFY(label);
        // Qt stacks sibling widgets in the order of the children list, the first at the bottom. A
        // label added late would land at the end, on top of the question and options.
        QCOMPARE(open.first()->children().indexOf(label), 0);
    }

    // A logo made ahead is taken once, and only for the device pixel ratio it was made for;
    // without one, or once taken, it is made anew.
    void a_logo_made_ahead_is_taken_once() {
        BankFolder folder;
        folder.write("logo.jpg", first_logo);
        PreparedWatermark prepared(quiz_style::logo_width, quiz_style::logo_height,
                                   folder.resources());
        const QSize logical(quiz_style::logo_width, quiz_style::logo_height);
        prepared.prepare(1.0);
        const Watermark ahead = prepared.take(1.0);
        QCOMPARE(ahead.status, LogoStatus::ok);
        QCOMPARE(ahead.image.size(), logical);
        // The first take used up the earlier logo, so another is prepared for 1.0 and then asked
        // for at 2.0, which must give twice the pixels each way.
        prepared.prepare(1.0);
        QCOMPARE(prepared.take(2.0).image.size(), logical * 2);
        folder.remove("logo.jpg");
        // Whatever became of the logo prepared for 1.0, it must not be handed out once the file is
        // gone.
        QCOMPARE(prepared.take(1.0).status, LogoStatus::missing);
    }

    void file_stamps_tell_states_of_a_file_apart() {
        BankFolder folder;
        const QString path = folder.path("logo.jpg");
        QVERIFY(!stamp_of(path).exists);
        folder.write("logo.jpg", first_logo);
        const FileStamp written = stamp_of(path);
        QVERIFY(written.exists);
        QCOMPARE(stamp_of(path), written);
        QFile file(path);
        // ReadWrite does not truncate, so size and content stay as they were and the modification
        // time alone tells the two states apart. A whole minute is far more than the coarseness of
        // a file system's clock.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                 QFileDevice::FileModificationTime));
        file.close();
        QVERIFY(!(stamp_of(path) == written));
    }
};

QTEST_MAIN(TestPreparedLogo)
#include "tst_prepared_logo.moc"

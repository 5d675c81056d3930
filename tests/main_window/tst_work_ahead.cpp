/*
 * Sets what WorkAhead delivers against the same thing computed on the spot from the same folder.
 * Some tests go through the app: they open a quiz window after logo.jpg has changed and compare
 * its picture. Others construct a WorkAhead directly and take the main window's logo or the banks
 * from it, with make_watermark_for_screen and load_quizzes_from_files giving the expected result.
 * The order of steps carries the meaning, as a change to the folder may come before the work
 * starts, while it runs or after it is done.
 */
#include "app_harness.h"
#include "large_bank.h"
#include "load_quizzes.h"
#include "main_window_style.h"
#include "quiz_style.h"
#include "work_ahead.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// The buffer writes straight into `bytes`, which is returned as the content of a logo file.
// Compression alters pixels slightly, so expected pictures are derived from the file and not from
// `colour`.
QByteArray jpeg_of(const QColor& colour, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// Unlike in colour and proportions, 160 by 90 against 120 by 80, so that a stale picture differs
// from the new one in its pixels as well as its outline.
const QByteArray first_logo = jpeg_of(Qt::yellow, {160, 90});
const QByteArray second_logo = jpeg_of(Qt::cyan, {120, 80});

// What a window's faded logo is when it is made anew from the folder's logo.jpg.
QImage made_anew(const ResourceDirectory& resources,
                 QSize size = {quiz_style::logo_width, quiz_style::logo_height}) {
    const Watermark watermark = make_watermark(size.width(), size.height(), resources);
    // Goes through a pixmap because the window keeps its logo as one; both sides of the comparison
    // have then been converted alike. A missing or unusable file yields a null image.
    return watermark.status == LogoStatus::ok ? QPixmap::fromImage(watermark.image).toImage()
                                              : QImage();
}

const QSize main_window_logo(main_window_style::logo_width, main_window_style::logo_height);

using Change = std::function<void(BankFolder&)>;

} // namespace

Q_DECLARE_METATYPE(Change)

// What is made ahead is what making it on the spot gives: the main window's logo and the banks
// made on the worker, and the next quiz window built ahead, whose logo is made anew when
// logo.jpg is replaced or removed after it was built.
class TestWorkAhead : public QObject {
    Q_OBJECT

private slots:
    void the_next_quiz_window_shows_the_logo_file_as_it_is_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("window_built_ahead");
        const Change unchanged = [](BankFolder&) {};
        const Change replaced = [](BankFolder& folder) {
            folder.write("logo.jpg.new", second_logo);
            // The old file is removed first because QFile::rename refuses a target that exists.
            QVERIFY(QFile::remove(folder.path("logo.jpg")));
            QVERIFY(QFile::rename(folder.path("logo.jpg.new"), folder.path("logo.jpg")));
        };
        const Change rewritten = [](BankFolder& folder) { folder.write("logo.jpg", second_logo); };
        const Change removed = [](BankFolder& folder) { folder.remove("logo.jpg"); };
        // Crosses the four changes with both states of the next window, eight rows in all. The tag
        // must go on starting with the name of the change, as the test looks for "removed" there.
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
        // Confirms that the first logo really was on show, so the later comparison starts from a
        // known picture.
        QCOMPARE(first->bg_photo.toImage(), made_anew(harness.banks.resources()));
        answer(first, 0);
        if (window_built_ahead)
            harness.wait_until_next_quiz_window_is_built();
        // Also guards the rows for a new window: had one been built already without the wait, they
        // would repeat the other four.
        QCOMPARE(harness.app->work_ahead.quiz_window_ready(), window_built_ahead);

        change(harness.banks);
        click(harness.app->start_button);
        // The click takes the prepared window, so none is left ready.
        QVERIFY(!harness.app->work_ahead.quiz_window_ready());
        const QList<QuizWindow*> open = open_quiz_windows(harness.master);
        QCOMPARE(open.size(), 1);

        const QImage expected = made_anew(harness.banks.resources());
        QCOMPARE(open.first()->bg_photo.toImage(), expected);
        // Without this, a row in which both pictures came out null by mistake would pass, since
        // null images compare equal.
        QCOMPARE(expected.isNull(), QString(QTest::currentDataTag()).startsWith("removed"));
    }

    void a_logo_written_after_the_window_was_built_ahead_shows_in_it() {
        AppHarness harness;
        harness.start();
        harness.wait_until_next_quiz_window_is_built();
        // Written only once the window is finished, so the logo cannot have been part of what was
        // built ahead.
        harness.banks.write("logo.jpg", first_logo);
        click(harness.app->start_button);
        const QList<QuizWindow*> open = open_quiz_windows(harness.master);
        QCOMPARE(open.size(), 1);
        const QImage expected = made_anew(harness.banks.resources());
        QVERIFY(!expected.isNull());
        QCOMPARE(open.first()->bg_photo.toImage(), expected);
        auto* label = open.first()->findChild<QLabel*>(watermark_label_name);
        QVERIFY(label);
        // Index 0 is the bottom of Qt's stacking order. A label merely added to a finished window
        // would come last and cover the controls.
        QCOMPARE(open.first()->children().indexOf(label), 0);
    }

    // The main window's logo is made for one device pixel to a logical one; for any other
    // ratio, or once logo.jpg is no longer the file it was made from, it is made anew. The
    // worker may make it before or after the change: either way the logo taken is the file's
    // as it is when taken.
    void the_main_window_logo_is_the_file_as_it_is_when_taken_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<qreal>("device_pixel_ratio");
        const Change unchanged = [](BankFolder&) {};
        QTest::newRow("unchanged") << unchanged << 1.0;
        QTest::newRow("unchanged, two device pixels to a logical one") << unchanged << 2.0;
        // The lambda is wrapped in Change because QTest wants exactly the column's type and would
        // not convert it.
        QTest::newRow("rewritten")
            << Change([](BankFolder& folder) { folder.write("logo.jpg", second_logo); }) << 1.0;
        QTest::newRow("removed") << Change([](BankFolder& folder) { folder.remove("logo.jpg"); })
                                 << 1.0;
    }

    void the_main_window_logo_is_the_file_as_it_is_when_taken() {
        QFETCH(Change, change);
        QFETCH(qreal, device_pixel_ratio);
        BankFolder folder;
        folder.write("logo.jpg", first_logo);
        // The change follows the constructor with no wait between them, which leaves open whether
        // the worker has read the old file, the new one or none yet.
        WorkAhead ahead(folder.resources(), main_window_logo.width(), main_window_logo.height());
        change(folder);

        const Watermark taken = ahead.take_main_window_logo(device_pixel_ratio);
        const Watermark anew =
            make_watermark_for_screen(main_window_logo.width(), main_window_logo.height(),
                                      device_pixel_ratio, folder.resources());
        QCOMPARE(taken.status, anew.status);
        QCOMPARE(taken.image, anew.image);
        // Dividing the pixels by the image's own ratio must give the logical size. At 2.0 the
        // image therefore has to be twice main_window_logo each way and also carry the ratio 2.0;
        // a null image measures 0 by 0.
        QCOMPARE(taken.image.deviceIndependentSize(),
                 anew.status == LogoStatus::ok ? QSizeF(main_window_logo) : QSizeF(0, 0));
    }

    // Read on the worker while this thread builds the window, the banks load as when they are
    // read here: the same questions, or the same one error box.
    void the_banks_load_as_read_here_data() {
        QTest::addColumn<Change>("change");
        QTest::newRow("all four readable") << Change([](BankFolder&) {});
        QTest::newRow("the first missing")
            << Change([](BankFolder& folder) { folder.remove("comptia_a_plus_questions.json"); });
        QTest::newRow("a fault in the last, another missing before it")
            << Change([](BankFolder& folder) {
                   // Two files are bad at once, "[{]" not being valid JSON. Reading on the worker
                   // must not change which of the two is reported or how many boxes appear.
                   folder.write("sql_questions.json", "[{]");
                   folder.remove("python_questions.json");
               });
        QTest::newRow("large, a fault at the end of the second") << Change([](BankFolder& folder) {
            for (const QuizFile& row : quiz_files)
                folder.write(row.filename, large_bank(row.topic));
            // Comes after the loop, which would otherwise overwrite it. A bank ending in "]" turns
            // into one ending in ", 7]": still valid JSON, but with a number where a question
            // belongs, found only after everything before it has been read.
            folder.write("python_questions.json", large_bank().chopped(1) + ", 7]");
        });
    }

    void the_banks_load_as_read_here() {
        QFETCH(Change, change);
        BankFolder folder;
        change(folder);
        RecordingMessageBoxes boxes_here;
        const AllQuizzes read_here = load_quizzes_from_files(boxes_here, folder.resources());

        // Constructed after the change, unlike in the logo test, so both readers see the same
        // finished folder.
        WorkAhead ahead(folder.resources(), main_window_logo.width(), main_window_logo.height());
        ahead.take_main_window_logo(1.0);
        RecordingMessageBoxes boxes_ahead;
        const AllQuizzes read_ahead = ahead.take_banks(boxes_ahead);

        QCOMPARE(boxes_ahead.boxes, boxes_here.boxes);
        // Compared before the loop, which uses the size of one result to index into the other.
        QCOMPARE(topics_of(read_ahead), topics_of(read_here));
        for (qsizetype row = 0; row < read_here.size(); ++row)
            QVERIFY(read_ahead.at(row).questions == read_here.at(row).questions);
    }

    void file_stamps_tell_states_of_a_file_apart() {
        BankFolder folder;
        const QString path = folder.path("logo.jpg");
        QVERIFY(!stamp_of(path).exists);
        folder.write("logo.jpg", first_logo);
        const FileStamp written = stamp_of(path);
        // The first stamp was taken with no file there, so existence is part of the state. Two
        // stamps of an untouched file must be equal, or a good logo would count as changed.
        QVERIFY(written.exists);
        QCOMPARE(stamp_of(path), written);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Only the modification time moves, back by 60 seconds, while the content stays the same.
        // A stamp that looked at the size alone would miss it.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                 QFileDevice::FileModificationTime));
        file.close();
        QVERIFY(!(stamp_of(path) == written));
    }
};

QTEST_MAIN(TestWorkAhead)
#include "tst_work_ahead.moc"

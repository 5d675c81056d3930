/*
 * Plays seeded random steps against the real App in its harness and repeats each one on a small
 * model, then compares what both show. One list of draws is given to both, so that they pick the
 * same questions. A step normally acts on the App, delivers its deferred deletes and then updates
 * the model; the first difference is written to `failure`, which ends the run. Windows are
 * addressed by their index in the model, so open_quiz_windows and the model must keep them in the
 * same order, oldest first.
 */
#include "app_harness.h"
#include "hardening_support.h"
#include "quiz_files.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <optional>

namespace {

constexpr int steps_per_sequence = 30;
// An answer sets the model's countdown to this, which the label shows as 05:00.
constexpr int countdown_seconds = 300;
constexpr quint32 default_seed = 20240611;

Question question(const char* text, QStringList options, const char* answer) {
    return {QString::fromUtf8(text), std::move(options), QString::fromUtf8(answer),
            QStringLiteral("Because.")};
}

// The banks in the order of the topic table and its menu; the third is an empty array.
const QList<QList<Question>> topic_banks{
    {question("A1?", {"A. one", "B. two", "C. three"}, "A"),
     question("A2?", {"A. one", "B. two", "C. three"}, "B"),
     question("A3?", {"A. one", "B. two", "C. three"}, "C")},
    {question("P1?", {"A. yes", "B. no"}, "B")},
    {},
    {question("S1?", {"X. ex", "Y. why"}, "Y"), question("S2?", {"X. ex", "Y. why"}, "X")},
};

// An empty list becomes an empty JSON array, which gives the third topic a bank without questions.
QByteArray bank_json(const QList<Question>& questions) {
    QJsonArray records;
    for (const Question& entry : questions)
        records.append(QJsonObject{{"question", entry.question},
                                   {"options", QJsonArray::fromStringList(entry.options)},
                                   {"answer", entry.answer},
                                   {"rationale", entry.rationale}});
    return QJsonDocument(records).toJson();
}

// For "S1?" the answer "Y" matches the value of "Y. why", so the result is 1. It is -1 when no
// option has the answer's value.
int index_of_answer(const Question& entry) {
    for (int i = 0; i < entry.options.size(); ++i)
        if (option_value(entry.options.at(i)) == entry.answer)
            return i;
    return -1;
}

// An environment variable, or `fallback` when it is not set to a number.
quint32 number_from_environment(const char* name, quint32 fallback) {
    bool ok = false;
    const quint32 number = qEnvironmentVariable(name).toUInt(&ok);
    // An unset variable, a negative number or text such as "12x" gives the fallback, while "0"
    // counts as a number and is used.
    return ok ? number : fallback;
}

// The sanitizer run looks for memory faults, which a few hundred runs reach as well as a
// thousand do, at a third of the speed.
constexpr quint32 default_sequences = built_with_address_sanitizer ? 300 : 1000;

// What the run should look like, as far as a test can see it.
struct Observation {
    // Model::expected and TestQuizRunModel::observed fill these fields by position, so a field
    // that is added or moved here must change in both. The defaulted comparison then covers it,
    // but describe() needs its own placeholder.
    QString correct_label;
    QString incorrect_label;
    QString countdown_label;
    QString topic;
    qsizetype pending_ticks;
    QStringList open_questions; // of the open quiz windows, oldest first
    qsizetype holder;           // index in open_questions, or -1 when no window holds the grab
    int rings;
    qsizetype boxes;
    QString last_box; // "kind: title"

    bool operator==(const Observation&) const = default;

    QString describe() const {
        return QStringLiteral("[%1 | %2 | %3 | topic %4 | ticks %5 | windows (%6) | holder %7 | "
                              "rings %8 | boxes %9, last %10]")
            .arg(correct_label, incorrect_label, countdown_label, topic)
            .arg(pending_ticks)
            .arg(open_questions.join(QLatin1Char(' ')))
            .arg(holder)
            .arg(rings)
            .arg(boxes)
            .arg(last_box);
    }
};

struct ModelWindow {
    Question question;
    // Names the window for good, whereas its index drops by one whenever an older window closes.
    int serial;
};

// The quiz run in a few lines: counters, the countdown, the open windows and the grab.
class Model {
public:
    explicit Model(QList<qsizetype> draws)
        : draws(std::move(draws)) {}

    void press_start() {
        if (holder)
            return; // the grab drops the press
        show_random_quiz();
    }

    // `right` is false for a wrong option and also for no option at all, so both count as
    // incorrect. Any answer starts the countdown over from the top, even one that is already
    // counting.
    void answer(qsizetype window, bool right) {
        (right ? correct : incorrect) += 1;
        boxes += 1;
        last_box = right ? QStringLiteral("information: Correct! \u2705")
                         : QStringLiteral("error: Incorrect! \u274C");
        close(window);
        seconds_shown = countdown_seconds;
        state = Countdown::counting;
    }

    // Only closing the holder frees the grab, and no other window inherits it. The serial has to
    // be compared before removeAt, after which the index means another window. Counters and
    // countdown stay as they are, unlike after an answer.
    void close(qsizetype window) {
        if (holder == windows.at(window).serial)
            holder.reset();
        windows.removeAt(window);
    }

    // After an answer the first tick turns 300 into 299 and the 299th leaves 1; the 300th expires
    // and shows a quiz. The label thus goes from 00:01 to "Quiz time!" without showing 00:00. The
    // grab is not consulted, so a quiz can open over one that still holds it.
    void tick() {
        if (state != Countdown::counting)
            return;
        if (seconds_shown > 1) {
            seconds_shown -= 1;
            return;
        }
        state = Countdown::expired;
        show_random_quiz();
    }

    // The topic stops at both ends instead of wrapping round: Up on the first and Down on the last
    // change nothing. End falls to the default branch.
    void switch_topic(Qt::Key key) {
        if (holder)
            return;
        const int last = int(topic_banks.size()) - 1;
        switch (key) {
        case Qt::Key_Up:
            topic = std::max(topic - 1, 0);
            break;
        case Qt::Key_Down:
            topic = std::min(topic + 1, last);
            break;
        case Qt::Key_Home:
            topic = 0;
            break;
        default:
            topic = last;
        }
    }

    Observation expected() const {
        QStringList open_questions;
        qsizetype holder_index = -1;
        for (qsizetype i = 0; i < windows.size(); ++i) {
            open_questions.append(windows.at(i).question.question);
            // An empty `holder` equals no serial, so the index stays -1 when nothing holds the
            // grab.
            if (holder == windows.at(i).serial)
                holder_index = i;
        }
        return {QStringLiteral("Correct: %1").arg(correct),
                QStringLiteral("Incorrect: %1").arg(incorrect),
                countdown_label(),
                topic_name(topic),
                pending_ticks(),
                open_questions,
                holder_index,
                rings,
                boxes,
                last_box};
    }

    QString countdown_label() const {
        switch (state) {
        case Countdown::waiting:
            return QStringLiteral("Click 'Start' to begin");
        case Countdown::counting:
            // 299 seconds give 04:59 and 61 give 01:01.
            return QString::asprintf("Next quiz in: %02d:%02d", seconds_shown / 60,
                                     seconds_shown % 60);
        case Countdown::expired:
            return QStringLiteral("Quiz time!");
        }
        Q_UNREACHABLE();
    }

    // A single tick is pending while counting, and each tick plans the next. After expiry none is
    // pending until an answer starts the countdown again.
    qsizetype pending_ticks() const { return state == Countdown::counting ? 1 : 0; }

    // Takes the index of topic_banks to be that of quiz_files, so the two tables must keep the
    // same order.
    static QString topic_name(int index) { return QString::fromUtf8(quiz_files.at(index).topic); }

    const QList<ModelWindow>& open_windows() const { return windows; }
    // Turns the holder's serial into its present index, which the test can use on the App's list
    // of windows.
    std::optional<qsizetype> holder_index() const {
        for (qsizetype i = 0; i < windows.size(); ++i)
            if (holder == windows.at(i).serial)
                return i;
        return std::nullopt;
    }

private:
    enum class Countdown { waiting, counting, expired };

    // Shared by the Start button and the expired countdown. An empty bank adds an error box and
    // returns before the bell, the draw and the grab, so the next draw is kept for the next quiz
    // that really opens.
    void show_random_quiz() {
        const QList<Question>& questions = topic_banks.at(topic);
        if (questions.isEmpty()) {
            boxes += 1;
            last_box = QStringLiteral("error: Error");
            return;
        }
        rings += 1;
        // With three questions a draw of 745 gives 745 % 3 = 1, the second question.
        const qsizetype drawn = draws.isEmpty() ? 0 : draws.takeFirst() % questions.size();
        windows.append({questions.at(drawn), next_serial});
        // The newest window takes the grab even from an older holder, which does not get it back
        // when the new one closes.
        holder = next_serial++;
    }

    QList<qsizetype> draws;
    int correct = 0;
    int incorrect = 0;
    Countdown state = Countdown::waiting;
    int seconds_shown = 0;
    int topic = 0;
    QList<ModelWindow> windows;
    std::optional<int> holder; // serial of the window that holds the grab
    int next_serial = 0;
    int rings = 0;
    qsizetype boxes = 0;
    QString last_box;
};

// `nothing` submits the window with no option chosen, which the model counts as an incorrect
// answer.
enum class Choice { right_option, wrong_option, nothing };

} // namespace

// Drives the real App through random sequences of user actions and timer ticks, and after
// every step compares it with a small model of the quiz run written here.
class TestQuizRunModel : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> harness;
    // Empty until start_sequence, because a model needs the draws of its sequence.
    std::optional<Model> model;
    // One generator supplies both the draws and the steps, so an added or removed call to it
    // changes everything that follows under the same seed.
    QRandomGenerator random;
    quint32 seed = 0;
    int sequence = 0;
    QStringList steps; // of the present sequence, for the failure message
    QString failure;   // empty while the App matches the model

    App& app() { return *harness->app; }

    Observation observed() {
        // The order of this list becomes the order of open_questions, so it decides both the
        // comparison and the holder's index.
        const QList<QuizWindow*> windows = open_quiz_windows(harness->master);
        QStringList open_questions;
        for (const QuizWindow* window : windows)
            open_questions.append(window->question_data.question);
        const auto& boxes = harness->boxes.boxes;
        return {app().correct_label->text(),
                app().incorrect_label->text(),
                app().countdown_label->text(),
                app().topic_menu->currentText(),
                harness->timers.pending_count(),
                open_questions,
                windows.indexOf(qobject_cast<QuizWindow*>(app().grab.holder())),
                harness->bell.rings,
                boxes.size(),
                boxes.isEmpty() ? QString() : boxes.last().kind + ": " + boxes.last().title};
    }

    // Leaves `failure` empty on a match. Otherwise the message holds the seed, the sequence and
    // the steps so far, which is what it takes to repeat the run.
    void compare_with_model() {
        const Observation actual = observed();
        const Observation expected = model->expected();
        if (actual == expected)
            return;
        failure =
            QStringLiteral("seed %1, sequence %2, steps:\n  %3\nexpected %4\nactual   %5")
                .arg(seed)
                .arg(sequence)
                .arg(steps.join(QStringLiteral("\n  ")), expected.describe(), actual.describe());
    }

    void start_sequence() {
        // The old App goes before the new harness is built, so that two of them never exist at
        // once.
        harness.reset();
        // Without an event loop, events posted to the application pile up and make every
        // later delivery of deferred deletes slower.
        QCoreApplication::sendPostedEvents();
        harness = std::make_unique<AppHarness>();
        for (qsizetype i = 0; i < topic_banks.size(); ++i)
            harness->banks.write(quiz_files.at(i).filename, bank_json(topic_banks.at(i)));
        // One draw a step is enough. Start opens at most one quiz, and a run of ticks can expire
        // the countdown only once, since only an answer starts it again.
        QList<qsizetype> draws;
        for (int i = 0; i < steps_per_sequence; ++i)
            draws.append(random.bounded(1000));
        // The App's script and the model get equal lists. From here on they stay in step only if
        // both use up a draw on the same occasions.
        harness->draw.script = draws;
        model.emplace(draws);
        harness->start();
        steps.clear();
    }

    // The window that user input reaches: the grab holder, or any open one without it.
    std::optional<qsizetype> reachable_window() {
        if (const auto holder = model->holder_index())
            return holder;
        const qsizetype open = model->open_windows().size();
        if (open == 0)
            return std::nullopt;
        return random.bounded(int(open));
    }

    // Draws from one option fewer and skips over the right one: with three options and the right
    // one at 1, a draw of 0 stays 0 and a draw of 1 becomes 2. The entry needs at least two
    // options.
    int wrong_option(const Question& entry) {
        const int right = index_of_answer(entry);
        const int other = random.bounded(int(entry.options.size()) - 1);
        return other >= right ? other + 1 : other;
    }

    void answer_step(Choice choice) {
        const std::optional<qsizetype> target = reachable_window();
        if (!target) {
            steps.append(QStringLiteral("answer: no window open"));
            return;
        }
        // Refers into the model's own list, from which model->answer removes the window, so the
        // entry must not be used after that call.
        const Question& entry = model->open_windows().at(*target).question;
        // -1 stands for choosing no option.
        const int option = choice == Choice::right_option   ? index_of_answer(entry)
                           : choice == Choice::wrong_option ? wrong_option(entry)
                                                            : -1;
        steps.append(QStringLiteral("answer window %1 with option %2").arg(*target).arg(option));
        answer(open_quiz_windows(harness->master).at(*target), option);
        // No event loop runs here, so deferred deletes have to be delivered by hand before the
        // windows are looked up again.
        run_deferred_deletes();
        model->answer(*target, choice == Choice::right_option);
    }

    // A click on a window other than the holder, which the grab drops.
    void click_behind_step() {
        const auto holder = model->holder_index();
        if (!holder || model->open_windows().size() < 2) {
            steps.append(QStringLiteral("click behind: nothing behind the holder"));
            return;
        }
        // Draws among the windows other than the holder: with three open and the holder at 1, a
        // draw of 0 stays 0 and a draw of 1 becomes 2.
        qsizetype target = random.bounded(int(model->open_windows().size()) - 1);
        if (target >= *holder)
            target += 1;
        steps.append(QStringLiteral("click behind on window %1").arg(target));
        answer(open_quiz_windows(harness->master).at(target),
               index_of_answer(model->open_windows().at(target).question));
        run_deferred_deletes();
    }

    void close_step() {
        const qsizetype open = model->open_windows().size();
        if (open == 0) {
            steps.append(QStringLiteral("close: no window open"));
            return;
        }
        // Any open window may be picked, also one behind the holder, because closing through the
        // frame is not subject to the grab as answers are.
        const qsizetype target = random.bounded(int(open));
        steps.append(QStringLiteral("close window %1 through its frame").arg(target));
        open_quiz_windows(harness->master).at(target)->close();
        run_deferred_deletes();
        model->close(target);
    }

    void switch_topic_step() {
        // The bound of the draw below must equal the number of keys here. Model::switch_topic
        // treats whatever is not Up, Down or Home as End.
        static const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
        const Qt::Key key = keys[random.bounded(4)];
        steps.append(QStringLiteral("topic key %1").arg(QKeySequence(key).toString()));
        QTest::keyClick(app().topic_menu, key);
        model->switch_topic(key);
    }

    void press_start_step() {
        steps.append(QStringLiteral("press Start"));
        // The press is sent even while a window holds the grab; the App and the model must then
        // both ignore it.
        click(app().start_button);
        run_deferred_deletes();
        model->press_start();
    }

    // Fires `ticks` ticks, comparing the countdown after each and everything at the end.
    void ticks_step(int ticks) {
        steps.append(QStringLiteral("%1 tick(s)").arg(ticks));
        for (int tick = 1; tick <= ticks; ++tick) {
            harness->timers.fire_next();
            model->tick();
            // Stopping at the first difference keeps it in place for the full comparison in
            // random_step, whereas further ticks could cover it up.
            if (app().countdown_label->text() != model->countdown_label() ||
                harness->timers.pending_count() != model->pending_ticks()) {
                steps.last() += QStringLiteral(", differs after tick %1").arg(tick);
                break;
            }
        }
    }

    // The limits are running totals of percentages: 18 for Start, 15, 10 and 5 for right, wrong
    // and empty answers, 5 for a click behind, 10 each for closing and topics, 20 for one tick and
    // 7 for a long wait. The upper bound of a draw is excluded, so the wait is 2 to 300 ticks, and
    // the longest one expires even a fresh countdown.
    void random_step() {
        const int roll = random.bounded(100);
        if (roll < 18)
            press_start_step();
        else if (roll < 33)
            answer_step(Choice::right_option);
        else if (roll < 43)
            answer_step(Choice::wrong_option);
        else if (roll < 48)
            answer_step(Choice::nothing);
        else if (roll < 53)
            click_behind_step();
        else if (roll < 63)
            close_step();
        else if (roll < 73)
            switch_topic_step();
        else if (roll < 93)
            ticks_step(1);
        else
            ticks_step(random.bounded(2, countdown_seconds + 1));
        compare_with_model();
    }

private slots:
    void the_app_follows_the_model_through_random_runs() {
        seed = number_from_environment("POPQUIZ_MODEL_SEED", default_seed);
        const quint32 sequences =
            number_from_environment("POPQUIZ_MODEL_SEQUENCES", default_sequences);
        // Seeded once for all the sequences, so repeating a later one means running those before
        // it too.
        random.seed(seed);
        qInfo(
            "seed %u, %u sequences (POPQUIZ_MODEL_SEED and POPQUIZ_MODEL_SEQUENCES choose others)",
            seed, sequences);
        for (sequence = 0; sequence < int(sequences); ++sequence) {
            start_sequence();
            // Checks the fresh App before any step, so that a wrong starting state is not blamed
            // on the first action.
            compare_with_model();
            for (int step = 0; failure.isEmpty() && step < steps_per_sequence; ++step)
                random_step();
            // A failed check returns from the test, so the steps in the message are those of the
            // sequence that failed.
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
    }

    // Qt Test calls this after a failed check as well, so the App and its windows do not outlive
    // the test.
    void cleanup() { harness.reset(); }
};

QTEST_MAIN(TestQuizRunModel)
#include "tst_quiz_run_model.moc"

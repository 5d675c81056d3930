/*
 * Reads and works the program's windows through Qt's accessibility interfaces, as a screen reader
 * would, and compares roles, names and states with what should be spoken. The helper readable_tree
 * turns a window into lines of role and name, while act and press perform an action by its name.
 * Tests of the quiz window share a QuizFixture made anew for each test function; those of the main
 * window build an AppHarness of their own. Several tests press controls that must refuse, because
 * a newer quiz holds the grab or a modal box is open, and then show that the same controls work
 * once it is gone.
 */
#include "app_harness.h"
#include "message_boxes.h"
#include "modal_box_watch.h"
#include "quiz_fixture.h"
#include "quiz_window.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPushButton>
#include <QTest>

namespace {

// Two of the options begin with "A" and so stand for the same answer, which is also the right one.
// Choosing either marks both, and only the third, "B", is wrong.
const Question shared_value{"Which ones?", {"A. one", "A. two", "B. three"}, "A", "R"};

QAccessibleInterface* accessible(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

QString role_name(QAccessible::Role role) {
    // Gives the enumerator's own name, such as "RadioButton", which keeps the expected lists and
    // the failure messages readable.
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// "Role: name" of every object below `parent` that a reader would speak, depth first; the
// topic menu's list is left out, and so are unnamed containers.
QStringList readable_tree(QAccessibleInterface* parent) {
    QStringList lines;
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        const QString name = child->text(QAccessible::Name);
        // A graphic is listed even without a name, as "Graphic: ", so a logo that became visible
        // to a reader would show up in the lists. An unnamed container gets no line, but the
        // recursion below still visits its children.
        if (!name.isEmpty() || child->role() == QAccessible::Graphic)
            lines.append(role_name(child->role()) + ": " + name);
        if (child->role() != QAccessible::ComboBox)
            lines += readable_tree(child);
    }
    return lines;
}

QStringList action_names(QWidget* widget) {
    return accessible(widget)->actionInterface()->actionNames();
}

// Performs an accessibility action as a screen reader does, then runs the events that
// it posted.
void act(QWidget* widget, const QString& action) {
    accessible(widget)->actionInterface()->doAction(action);
    QCoreApplication::processEvents();
}

void press(QWidget* widget) {
    act(widget, QAccessibleActionInterface::pressAction());
}

QList<bool> checked_states(const QList<QAbstractButton*>& options) {
    QList<bool> checked;
    for (QAbstractButton* option : options)
        checked.append(accessible(option)->state().checked);
    return checked;
}

} // namespace

class TestQuizAccessibility : public QObject {
    Q_OBJECT

    std::unique_ptr<QuizFixture> quiz;

private slots:
    // QTest calls init before and cleanup after each test function, so no window or recorded
    // result carries over.
    void init() { quiz = std::make_unique<QuizFixture>(); }
    void cleanup() { quiz.reset(); }

    void the_main_window_is_a_frame_of_named_controls_without_its_logo() {
        AppHarness harness;
        // The logo has to be in the folder before start(), or its absence from the list below
        // would prove nothing.
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/logo.jpg",
                            harness.banks.path("logo.jpg")));
        harness.start();
        QAccessibleInterface* window = accessible(&harness.master);

        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), "Quiz Score & Selector");
        // An exact comparison: besides order and names, it rules out a "Graphic" line for the
        // logo.
        QCOMPARE(readable_tree(window),
                 QStringList({"StaticText: Select a Topic:", "ComboBox: CompTIA A+",
                              "Button: Start Manual Quiz", "StaticText: Correct: 0",
                              "StaticText: Incorrect: 0", "StaticText: Click 'Start' to begin"}));
    }

    void the_quiz_window_is_a_dialog_described_by_its_question() {
        // The "<" and the "&&" are there on purpose: read as rich text or as a shortcut marker
        // they would change, and both must be spoken as written.
        QuizWindow* window = quiz->open({"Is a < b?", {"A. a && b", "B. no"}, "A", "R"});
        QAccessibleInterface* dialog = accessible(window);

        QCOMPARE(dialog->role(), QAccessible::Dialog);
        QCOMPARE(dialog->text(QAccessible::Name), "Pop-Quiz!");
        QCOMPARE(dialog->text(QAccessible::Description), "Is a < b?");
        // The question appears twice, once as the label and once as the name of the group around
        // the options.
        QCOMPARE(readable_tree(dialog), QStringList({"StaticText: Is a < b?", "Grouping: Is a < b?",
                                                     "RadioButton: A. a && b", "RadioButton: B. no",
                                                     "Button: Submit Answer"}));
    }

    void logos_are_unnamed_and_not_shown_to_a_reader() {
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/logo.jpg",
                            QDir(quiz->resources.path()).filePath("logo.jpg")));
        QuizWindow* window = quiz->open(shared_value);
        auto* logo = window->findChild<QLabel*>("bg_label");
        QVERIFY(logo);
        QAccessibleInterface* logo_interface = accessible(logo);

        QCOMPARE(logo_interface->role(), QAccessible::Graphic);
        QVERIFY(logo_interface->text(QAccessible::Name).isEmpty());
        QVERIFY(logo_interface->state().invisible);
        // The label is a child widget, as findChild has just shown, yet the window's accessible
        // children leave it out.
        QCOMPARE(accessible(window)->indexOfChild(logo_interface), -1);
        QVERIFY(!readable_tree(accessible(window)).join('\n').contains("Graphic"));
    }

    void the_options_form_one_group_labelled_by_the_question() {
        QuizWindow* window = quiz->open(shared_value);
        QAccessibleInterface* question = accessible(window->findChild<QLabel*>("question_label"));
        // The group is reached through an option's parent, so the test depends on no object name
        // for it.
        QAccessibleInterface* group = accessible(option_buttons(*window).first())->parent();

        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->childCount(), 3);
        // Comparing pointers works because Qt keeps one interface per object and returns it again
        // on later queries.
        for (QAbstractButton* option : option_buttons(*window))
            QCOMPARE(accessible(option)->parent(), group);
        // Asks which objects label the group. Each entry pairs an interface with its relation, and
        // the single one here must be the question's label.
        const auto labels = group->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first, question);
    }

    void an_option_chosen_through_its_action_reads_checked() {
        QuizWindow* window = quiz->open(shared_value);
        const QList<QAbstractButton*> options = option_buttons(*window);
        for (QAbstractButton* option : options) {
            QCOMPARE(accessible(option)->role(), QAccessible::RadioButton);
            QVERIFY(accessible(option)->state().checkable);
            // Compared exactly, so an extra action, such as a toggle, would fail the test.
            QCOMPARE(action_names(option),
                     QStringList({QAccessibleActionInterface::pressAction(),
                                  QAccessibleActionInterface::setFocusAction()}));
        }
        QCOMPARE(checked_states(options), QList<bool>({false, false, false}));

        press(options.at(1));
        // Pressing "A. two" also marks "A. one", since both stand for the value "A".
        QCOMPARE(checked_states(options), QList<bool>({true, true, false}));
        QCOMPARE(window->var.value(), "A");
        press(options.at(2));
        QCOMPARE(checked_states(options), QList<bool>({false, false, true}));
        // Pressing the chosen option again must leave it chosen and not clear it.
        press(options.at(2));
        QCOMPARE(checked_states(options), QList<bool>({false, false, true}));

        press(submit_button(*window));
        QCOMPARE(quiz->results, QStringList{"incorrect"});
    }

    void the_grab_refuses_the_start_buttons_action() {
        AppHarness harness;
        harness.start();
        QPushButton* start = harness.app->start_button;
        QCOMPARE(accessible(start)->role(), QAccessible::Button);

        press(start);
        QCOMPARE(open_quiz_windows(harness.master).size(), 1);
        // The quiz now holds the grab, so this press must open nothing. The bell has rung once
        // after two presses, which shows that the refused one started no quiz unseen.
        press(start);
        QCOMPARE(open_quiz_windows(harness.master).size(), 1);
        QCOMPARE(harness.bell.rings, 1);

        QuizWindow* window = open_quiz_windows(harness.master).first();
        press(option_buttons(*window).first());
        press(submit_button(*window));
        QCOMPARE(harness.app->correct_label->text(), "Correct: 1");
        QCOMPARE(accessible(harness.app->correct_label)->text(QAccessible::Name), "Correct: 1");
        // With the quiz answered the button works again: one window is open, and the bell's count
        // goes from 1 to 2.
        press(start);
        QCOMPARE(open_quiz_windows(harness.master).size(), 1);
        QCOMPARE(harness.bell.rings, 2);
    }

    void the_topic_menus_action_opens_no_list_while_a_quiz_holds_the_grab() {
        AppHarness harness;
        harness.start();
        QComboBox* menu = harness.app->topic_menu;
        // Shows first that the action does open the list when no quiz is open; otherwise the
        // refusal below could pass for the wrong reason. The list is then hidden so that it does
        // not count as still open.
        act(menu, QAccessibleActionInterface::showMenuAction());
        QVERIFY(menu->view()->isVisible());
        menu->hidePopup();

        press(harness.app->start_button);
        act(menu, QAccessibleActionInterface::showMenuAction());
        // A second round of events, after the one in act, gives a list that opens late the chance
        // to appear before the check.
        QCoreApplication::processEvents();
        QVERIFY(!menu->view()->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    void an_older_quiz_refuses_actions_until_the_newer_one_is_answered() {
        QuizWindow* older = quiz->open(shared_value);
        QuizWindow* newer = quiz->open(shared_value);

        // The newer quiz has the grab, so neither the choice nor the submission may reach this
        // window: its value stays empty and no result is recorded.
        press(option_buttons(*older).at(2));
        press(submit_button(*older));
        QCOMPARE(older->var.value(), "");
        QVERIFY(quiz->results.isEmpty());

        press(option_buttons(*newer).at(2));
        press(submit_button(*newer));
        QCOMPARE(quiz->results, QStringList{"incorrect"});

        // The same window accepts presses once the newer quiz is answered. Results are recorded in
        // the order of answering, not of opening.
        press(option_buttons(*older).at(0));
        press(submit_button(*older));
        QCOMPARE(quiz->results, QStringList({"incorrect", "correct"}));
    }

    void a_modal_box_refuses_actions_on_other_windows() {
        QuizWindow* window = quiz->open(shared_value);
        QMessageBox box(QMessageBox::Warning, "Modal", "Waits", QMessageBox::Ok);
        // Set before show(), since Qt does not apply a new modality to a window already visible.
        // Using show() and not exec() lets the test go on while the box stands.
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        QCOMPARE(QApplication::activeModalWidget(), &box);

        press(option_buttons(*window).at(2));
        QCOMPARE(window->var.value(), "");

        press(box.button(QMessageBox::Ok));
        QVERIFY(!box.isVisible());
        // The same press that was refused above now takes effect, so it was the box that had
        // blocked it.
        press(option_buttons(*window).at(2));
        QCOMPARE(window->var.value(), "B");
    }

    void the_verdict_box_is_an_alert_closed_through_its_action() {
        QtMessageBoxes real_boxes;
        QuizWindow* window = quiz->open(shared_value, &real_boxes);
        QAccessible::Role role = QAccessible::NoRole;
        QString title;
        QStringList tree;
        const ModalBoxWatch watch(
            [&](QMessageBox& box) {
                // Everything is read before OK is pressed, while the box still stands.
                role = accessible(&box)->role();
                title = accessible(&box)->text(QAccessible::Name);
                tree = readable_tree(accessible(&box));
                press(box.button(QMessageBox::Ok));
            },
            "the press action of OK");

        // The watch has to exist by now, because submitting brings up the verdict box and only the
        // watch closes it.
        press(option_buttons(*window).at(0));
        press(submit_button(*window));

        // Checked first: had the box never been handled, role, title and tree would still hold
        // their starting values and the later failures would mislead.
        QVERIFY2(watch.failure().isEmpty(), qPrintable(watch.failure()));

        QCOMPARE(role, QAccessible::AlertMessage);
        QCOMPARE(title, QString::fromUtf8("Correct! \u2705"));
        // Looks for single lines and not the whole tree, so other parts of the box may differ. The
        // final "R" is the rationale from shared_value.
        QVERIFY2(tree.contains("StaticText: Your answer is correct!\n\nRationale: R"),
                 qPrintable(tree.join(" | ")));
        QVERIFY(tree.contains("Button: OK"));
        QCOMPARE(quiz->results, QStringList{"correct"});
    }
};

QTEST_MAIN(TestQuizAccessibility)
#include "tst_quiz_accessibility.moc"

#pragma once

#include "countdown.h"
#include "input_grab.h"
#include "question.h"
#include "quiz_window.h"
#include "resource_directory.h"
#include "score.h"
#include "text_variable.h"
#include "work_ahead.h"

#include <QPixmap>

#include <ostream>

class Bell;
class DesktopFocus;
class MessageBoxes;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;
class RandomDraw;
class Timers;

// The program's outside facilities, each behind a small interface.
struct AppServices {
    MessageBoxes& boxes;
    Timers& timers;
    Bell& bell;
    RandomDraw& random;
    ResourceDirectory resources;
    std::ostream& output; // standard output, for the one warning line about the logo
    DesktopFocus& desktop;
};

// The main window and the state of the quiz run: the banks, the selected topic, the
// counters and the countdown to the next quiz.
class App {
public:
    static constexpr const char* no_topics = "No Topics Found";

    App(QWidget* master, const AppServices& services);

    // The start button's command: the quiz takes the keyboard.
    void show_random_quiz();
    // At the countdown's end: the quiz takes the keyboard only from the program itself,
    // never from another program the user is typing into.
    void show_timed_quiz();
    void update_score(const QString& result);
    void start_timed_quiz();
    void update_countdown();

    QWidget* const master;
    AllQuizzes all_quizzes;
    Score score;
    Countdown countdown;
    TextVariable selected_topic;
    InputGrab grab;
    WorkAhead work_ahead;

    QPixmap bg_photo;
    QLabel* bg_label = nullptr;
    QLabel* topic_label = nullptr;
    QComboBox* topic_menu = nullptr;
    QPushButton* start_button = nullptr;
    QLabel* correct_label = nullptr;
    QLabel* incorrect_label = nullptr;
    QLabel* countdown_label = nullptr;

private:
    void set_up_window();
    void place_logo();
    void build_controls();
    void build_topic_menu();
    void list_topics();
    void open_random_quiz(QuizKeyboard keyboard);
    QuizWindowContext quiz_window_context();

    const AppServices services;
};

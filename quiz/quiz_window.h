#pragma once

#include "question.h"
#include "resource_directory.h"
#include "text_variable.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>

#include <functional>

class InputGrab;
class MessageBoxes;
class OptionButton;
class PreparedWatermark;
class QPushButton;
class QScrollArea;

using ScoreCallback = std::function<void(const QString& result)>;

// What a quiz window needs from the program around it.
struct QuizWindowContext {
    QWidget* parent; // the main window: quiz windows close with it
    MessageBoxes& boxes;
    InputGrab& grab;
    ResourceDirectory resources;
    PreparedWatermark* prepared_logo = nullptr; // the logo made ahead, or nullptr to make it here
};

// One question with its options and a submit button, in a window of its own. It reports
// the result of the answer through `score_callback` and then destroys itself; closed
// through its frame, it reports nothing.
class QuizWindow : public QWidget {
    Q_OBJECT

public:
    QuizWindow(Question question_data, ScoreCallback score_callback,
               const QuizWindowContext& context);

    void check_answer();

    const Question question_data;
    const ScoreCallback score_callback;
    TextVariable var;
    QPixmap bg_photo;

    // Keys that arrive this soon after the window appears are dropped: a quiz that pops
    // up by itself must not take keys meant for another program.
    static constexpr int key_delay_milliseconds = 500;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place_logo(const QuizWindowContext& context);
    void build_contents();
    QWidget* build_question_and_options(QWidget* parent);
    void destroy_window();
    OptionButton* option_for_key(const QString& key_text) const;

    MessageBoxes& boxes;
    InputGrab& grab;
    QScrollArea* content_area = nullptr;
    QPushButton* submit_button = nullptr;
    QList<OptionButton*> options;
    QElapsedTimer shown_since;
    bool answered = false;
};

// Whether a quiz window takes the keyboard when it appears.
enum class QuizKeyboard {
    take,  // raised and given the keyboard focus
    leave, // kept above other windows, but the keyboard stays where it is
};

// Builds and shows a quiz window, gives it the input grab and returns at once.
QuizWindow* show_quiz_window(const Question& question_data, ScoreCallback score_callback,
                             const QuizWindowContext& context,
                             QuizKeyboard keyboard = QuizKeyboard::take);

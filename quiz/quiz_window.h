#pragma once

#include "question.h"
#include "resource_directory.h"
#include "text_variable.h"
#include "watermark_source.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>

#include <functional>

class InputGrab;
class MessageBoxes;
class OptionButton;
class OptionGroup;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

using ScoreCallback = std::function<void(const QString& result)>;

// What a quiz window needs from the program around it.
struct QuizWindowContext {
    QWidget* parent; // the main window: quiz windows close with it
    MessageBoxes& boxes;
    InputGrab& grab;
    ResourceDirectory resources;
};

// One question with its options and a submit button, in a window of its own. It reports
// the result of the answer through `score_callback` and then destroys itself; closed
// through its frame, it reports nothing.
class QuizWindow : public QWidget {
    Q_OBJECT

public:
    // A window without its question yet: all that does not depend on the question is built,
    // so that ask() has only the question and its options to fill in.
    explicit QuizWindow(const QuizWindowContext& context);
    // A window built for its question at once.
    QuizWindow(Question question_data, ScoreCallback score_callback,
               const QuizWindowContext& context);

    // Fills in the question and its options, before the window is first shown; once only.
    // The logo is made anew if logo.jpg or the device pixel ratio changed since it was made.
    void ask(Question question, ScoreCallback callback);
    // Does now what showing the window would otherwise do first: styles it, lays it out and
    // makes its native window.
    void prepare_to_show();
    void check_answer();

    Question question_data;
    ScoreCallback score_callback;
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
    void set_up_window();
    StampedWatermark logo_made_now(qreal device_pixel_ratio) const;
    void show_logo(StampedWatermark made);
    void build_contents();
    QWidget* build_question_and_options(QWidget* parent);
    void show_question_and_options();
    void add_option_button();
    void destroy_window();
    OptionButton* option_for_key(const QString& key_text) const;

    MessageBoxes& boxes;
    InputGrab& grab;
    const ResourceDirectory resources;
    WatermarkSource logo_source;
    QLabel* bg_label = nullptr;
    QScrollArea* content_area = nullptr;
    QLabel* question_label = nullptr;
    OptionGroup* option_group = nullptr;
    QVBoxLayout* option_layout = nullptr;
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

// Shows `question_data` in `built_ahead`, a window built with the same context that has
// asked no question yet, or in a new window when that is nullptr; gives it the input grab and
// returns at once. Whether a window takes the keyboard is fixed when its native window is
// made, so a window built ahead, which has one, must be used only for QuizKeyboard::take.
QuizWindow* show_quiz_window(const Question& question_data, ScoreCallback score_callback,
                             const QuizWindowContext& context,
                             QuizKeyboard keyboard = QuizKeyboard::take,
                             QuizWindow* built_ahead = nullptr);

/*
 * Sets up the main window and runs the quiz cycle: a question drawn from the selected topic opens
 * in a quiz window, its result changes the score, and the countdown then leads to the next quiz.
 * The start button and the countdown's end both go through open_random_quiz, and the quiz window
 * reports back through update_score. That report is what starts the countdown, so none runs before
 * the first result. The selected topic is shared between the menu and open_random_quiz through
 * selected_topic.
 */
#include "app.h"

#include "accessible_controls.h"
#include "bell.h"
#include "centred_layout.h"
#include "desktop_focus.h"
#include "inter_font.h"
#include "main_window_style.h"
#include "message_boxes.h"
#include "quiz_style.h"
#include "quiz_window.h"
#include "random_draw.h"
#include "watermark.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace style = main_window_style;

namespace {

// A label sized once, for the widest of `texts`, and showing the first. A label of a fixed
// size asks its window for no new layout when its text changes, as the countdown's does
// every second.
QLabel* make_label(QWidget* parent, const QStringList& texts, const QFont& font,
                   const char* colour) {
    // The parent owns the label and deletes it.
    auto* label = new QLabel(parent);
    label->setFont(font);
    label->setStyleSheet(style::label_style(colour));
    label->setAlignment(Qt::AlignCenter);
    // A default QSize is -1 by -1, so the first hint replaces it whole; width and height then grow
    // separately.
    QSize widest;
    for (const QString& text : texts) {
        label->setText(text);
        widest = widest.expandedTo(label->sizeHint());
    }
    label->setFixedSize(widest);
    // Needs at least one text: first() on an empty list is not allowed.
    label->setText(texts.first());
    return label;
}

// The widest digit from 0 to `highest` in `font`: digits may differ in width.
int widest_digit(const QFont& font, int highest = 9) {
    // The strict comparison keeps the lower of two digits of equal width.
    const QFontMetrics metrics(font);
    int widest = 0;
    for (int digit = 1; digit <= highest; ++digit)
        if (metrics.horizontalAdvance(QChar(u'0' + digit)) >
            metrics.horizontalAdvance(QChar(u'0' + widest)))
            widest = digit;
    return widest;
}

// The countdown's text with the widest digit that each place can hold (0 to 5 minutes, 0 to
// 5 tens of seconds), so that no time shown is wider.
QString widest_countdown_text(const QFont& font) {
    // If 4 is the widest digit up to 5 and 8 the widest of all, this is 4 * 60 + 40 + 8 = 288
    // seconds, shown as "04:48". The tens of seconds must stop at 5, or they would carry into the
    // minutes.
    const int up_to_five = widest_digit(font, 5);
    return countdown_text(up_to_five * 60 + up_to_five * 10 + widest_digit(font));
}

// The widest count of six digits, room for the answers of any day.
Score widest_score(const QFont& font) {
    const int count = widest_digit(font) * 111'111;
    return {count, count};
}

} // namespace

// Members are initialised in the order of the header, where services comes last, so the
// initialisers must read the parameter of that name and not the member. The countdown's callbacks
// use countdown_label, which is null until build_controls has run; that is sound because
// constructing a Countdown calls neither of them.
App::App(QWidget* master, const AppServices& services)
    : master(master)
    , countdown(
          services.timers, [this](const QString& text) { countdown_label->setText(text); },
          [this] { show_timed_quiz(); })
    , work_ahead(services.resources, style::logo_width, style::logo_height)
    , services(services) {
    install_accessible_controls();
    set_up_window();
    // Built while the worker makes the logo and reads the banks; the logo's label goes below
    // them, and the topics are listed once the banks are loaded.
    build_controls();
    place_logo();
    all_quizzes = work_ahead.take_banks(services.boxes);
    list_topics();
    work_ahead.build_quiz_window_after_painting(*master, quiz_window_context());
}

QuizWindowContext App::quiz_window_context() {
    return {master, services.boxes, grab, services.resources};
}

void App::set_up_window() {
    master->setWindowTitle(QStringLiteral("Quiz Score & Selector"));
    master->setFixedSize(style::width, style::height);
    QPalette black_background = master->palette();
    black_background.setColor(QPalette::Window, Qt::black);
    master->setPalette(black_background);
    master->setAutoFillBackground(true);
}

// A logo that cannot be used costs one line of output and nothing else: bg_label stays null and
// bg_photo empty, and the rest of the window is built as usual.
void App::place_logo() {
    Watermark watermark = work_ahead.take_main_window_logo(master->devicePixelRatioF());
    if (watermark.status != LogoStatus::ok) {
        services.output << watermark_warning(watermark).toStdString() << std::endl;
        return;
    }
    // Handed over rather than copied: the pixmap converts the image's pixels in place.
    bg_photo = QPixmap::fromImage(std::move(watermark.image));
    bg_label = place_watermark(*master, bg_photo);
}

// Qt's default Tab order is the order of creation, so the topic menu comes before the start
// button.
void App::build_controls() {
    auto* layout = new CentredLayout(master);
    topic_label =
        make_label(master, {QStringLiteral("Select a Topic:")}, inter_font(14), "white");
    layout->add_widget(topic_label, style::topic_label_y);

    build_topic_menu();
    layout->add_widget(topic_menu, style::topic_menu_y);

    start_button = new QPushButton(QStringLiteral("Start Manual Quiz"), master);
    start_button->setFont(inter_font(12, QFont::Bold));
    start_button->setStyleSheet(style::start_button_style_sheet);
    start_button->setCursor(Qt::PointingHandCursor);
    // Outside a dialog a push button is not auto-default, and Enter would not press it when it has
    // the focus.
    start_button->setAutoDefault(true);
    // The connection ends with master, but the lambda uses this App, which must therefore live as
    // long as clicks can arrive.
    QObject::connect(start_button, &QPushButton::clicked, master, [this] { show_random_quiz(); });
    layout->add_widget(start_button, style::start_button_y);

    const QFont score_font = inter_font(15);
    const Score widest = widest_score(score_font);
    correct_label =
        make_label(master, {score.correct_text(), widest.correct_text()}, score_font, "#2ecc71");
    layout->add_widget(correct_label, style::correct_label_y);
    incorrect_label = make_label(master, {score.incorrect_text(), widest.incorrect_text()},
                                 score_font, "#e74c3c");
    layout->add_widget(incorrect_label, style::incorrect_label_y);
    const QFont countdown_font = inter_font(14, QFont::Normal, true);
    // Only the first text is shown now. The other two reserve room, since the label's size is
    // fixed and a wider text set later would be cut off.
    countdown_label =
        make_label(master,
                   {QStringLiteral("Click 'Start' to begin"), widest_countdown_text(countdown_font),
                    QStringLiteral("Quiz time!")},
                   countdown_font, "#00E5FF");
    layout->add_widget(countdown_label, style::countdown_label_y);
}

// The menu is still empty here. Its width follows from a number of characters and not from its
// items, so listing the topics later leaves its size hint alone.
void App::build_topic_menu() {
    topic_menu = new QComboBox(master);
    topic_menu->setFont(inter_font(12));
    topic_menu->setStyleSheet(style::topic_menu_style_sheet);
    topic_menu->setMinimumContentsLength(style::topic_menu_characters);
    topic_menu->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

// With no banks the menu shows the no_topics placeholder, which open_random_quiz recognises and
// refuses to draw from.
void App::list_topics() {
    QStringList topics;
    for (const TopicQuestions& entry : all_quizzes)
        topics.append(entry.topic);
    if (topics.isEmpty())
        topics.append(QString::fromLatin1(no_topics));
    selected_topic.set(topics.first());
    topic_menu->addItems(topics);
    topic_menu->setCurrentText(selected_topic.value());
    // Menu and variable update each other. The loop ends at the menu, which emits nothing when it
    // is set to the entry it already shows; a text that is not in its list leaves it unchanged.
    QObject::connect(topic_menu, &QComboBox::currentTextChanged, &selected_topic,
                     &TextVariable::set);
    QObject::connect(&selected_topic, &TextVariable::changed, topic_menu,
                     &QComboBox::setCurrentText);
}

void App::show_random_quiz() {
    open_random_quiz(QuizKeyboard::take);
}

void App::show_timed_quiz() {
    open_random_quiz(services.desktop.program_has_keyboard() ? QuizKeyboard::take
                                                             : QuizKeyboard::leave);
}

// Both early returns come before the bell and the window, so they bring no result and do not start
// the countdown. Opening a quiz does not stop a countdown already running either; only the quiz's
// result restarts it.
void App::open_random_quiz(QuizKeyboard keyboard) {
    const QString topic = selected_topic.value();
    if (topic.isEmpty() || topic == QLatin1String(no_topics)) {
        services.boxes.warning(QStringLiteral("No Topic Selected"),
                               QStringLiteral("Please select a topic from the dropdown menu."));
        return;
    }
    // A topic that is not found and a topic without questions are reported alike. Past this check
    // the list has at least one question, which the random draw below relies on.
    const QuestionList* questions = questions_of(all_quizzes, topic);
    if (!questions || questions->isEmpty()) {
        services.boxes.error(QStringLiteral("Error"),
                             QStringLiteral("No questions found for the topic: ") + topic);
        return;
    }
    services.bell.ring();
    const Question question_data = questions->at(services.random.index_below(questions->size()));
    // A quiz that leaves the keyboard alone passes null and does not take the window built ahead.
    QuizWindow* built_ahead =
        keyboard == QuizKeyboard::take ? work_ahead.take_quiz_window() : nullptr;
    QuizWindow* window = show_quiz_window(
        question_data, [this](const QString& result) { update_score(result); },
        quiz_window_context(), keyboard, built_ahead);
    // Prepares the window for the next quiz once this one has been painted, so that the work does
    // not delay this one.
    work_ahead.build_quiz_window_after_painting(*window, quiz_window_context());
    if (keyboard == QuizKeyboard::leave)
        services.desktop.ask_for_attention(*window);
}

// The score must change before the labels read it. The countdown restarts at its full length even
// if it was still running, as after a quiz opened with the button.
void App::update_score(const QString& result) {
    score.update_score(result);
    correct_label->setText(score.correct_text());
    incorrect_label->setText(score.incorrect_text());
    start_timed_quiz();
}

void App::start_timed_quiz() {
    countdown.start_timed_quiz();
}

void App::update_countdown() {
    countdown.update_countdown();
}

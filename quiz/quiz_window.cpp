#include "quiz_window.h"

#include "accessible_controls.h"
#include "answer_check.h"
#include "input_grab.h"
#include "message_boxes.h"
#include "option_button.h"
#include "quiz_style.h"
#include "text_wrap.h"
#include "watermark.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The window is built ahead with buttons for this many options; asking a question with
// another number adds or takes away the difference.
constexpr qsizetype usual_option_count = 4;

} // namespace

QuizWindow::QuizWindow(const QuizWindowContext& context)
    : QWidget(context.parent, Qt::Window)
    , boxes(context.boxes)
    , grab(context.grab)
    , resources(context.resources) {
    set_up_window();
    show_logo(logo_made_now(devicePixelRatioF()));
    build_contents();
}

QuizWindow::QuizWindow(Question question_data, ScoreCallback score_callback,
                       const QuizWindowContext& context)
    : QuizWindow(context) {
    ask(std::move(question_data), std::move(score_callback));
}

void QuizWindow::set_up_window() {
    install_accessible_controls();
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Pop-Quiz!"));
    QPalette black_background = palette();
    black_background.setColor(QPalette::Window, Qt::black);
    setPalette(black_background);
    setAutoFillBackground(true);
    setFixedSize(quiz_style::window_width, quiz_style::window_height);
    installEventFilter(this);
}

void QuizWindow::ask(Question question, ScoreCallback callback) {
    question_data = std::move(question);
    score_callback = std::move(callback);
    // A screen reader reads the question when the window becomes active.
    setAccessibleDescription(question_data.question);
    const qreal device_pixel_ratio = devicePixelRatioF();
    if (logo_source != current_watermark_source(device_pixel_ratio, resources))
        show_logo(logo_made_now(device_pixel_ratio));
    show_question_and_options();
}

void QuizWindow::prepare_to_show() {
    ensurePolished();
    layout()->activate();
    // The first question shown would otherwise load the metrics of every letter it uses.
    static const QString printable_ascii = [] {
        QString letters;
        for (char letter = ' '; letter <= '~'; ++letter)
            letters.append(QLatin1Char(letter));
        return letters;
    }();
    for (const QFont& font : {question_label->font(), quiz_style::option_font()})
        QFontMetrics(font).horizontalAdvance(printable_ascii);
    // create(), not winId(): winId() marks the window native, and Qt then makes every other
    // child of the main window a native window too, each repainted and queried on its own.
    create();
}

StampedWatermark QuizWindow::logo_made_now(qreal device_pixel_ratio) const {
    return make_stamped_watermark(quiz_style::logo_width, quiz_style::logo_height,
                                  device_pixel_ratio, resources);
}

void QuizWindow::show_logo(StampedWatermark made) {
    logo_source = made.source;
    if (made.watermark.status != LogoStatus::ok) {
        delete bg_label;
        bg_label = nullptr;
        bg_photo = QPixmap();
        return;
    }
    // Handed over rather than copied: the pixmap converts the image's pixels in place.
    bg_photo = QPixmap::fromImage(std::move(made.watermark.image));
    if (bg_label)
        bg_label->setPixmap(bg_photo);
    else
        bg_label = place_watermark(*this, bg_photo);
}

void QuizWindow::build_contents() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The question and options scroll only when they do not fit above the submit button,
    // so that the button always stays in the window.
    content_area = new QScrollArea(this);
    content_area->setFrameShape(QFrame::NoFrame);
    content_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    content_area->setFocusPolicy(Qt::NoFocus);
    content_area->setWidgetResizable(true);
    content_area->setStyleSheet(
        quiz_style::content_style_sheet(OptionButton::staticMetaObject.className()));
    content_area->viewport()->setAutoFillBackground(false);
    // Built in the viewport, under the style sheet, so that no widget is styled twice.
    QWidget* question_and_options = build_question_and_options(content_area->viewport());
    content_area->setWidget(question_and_options);
    // setWidget() makes the content paint its background; the logo must show through it.
    question_and_options->setAutoFillBackground(false);
    // The area grows up to the content's height; QScrollArea's own size hint would cap it.
    layout->addWidget(content_area, 1);

    submit_button = new QPushButton(QStringLiteral("Submit Answer"), this);
    submit_button->setFont(quiz_style::submit_font());
    submit_button->setStyleSheet(quiz_style::submit_style_sheet);
    submit_button->setCursor(Qt::PointingHandCursor);
    submit_button->setAutoDefault(true);
    submit_button->installEventFilter(this);
    connect(submit_button, &QPushButton::clicked, this, &QuizWindow::check_answer);
    layout->addSpacing(quiz_style::submit_vertical_margin);
    layout->addWidget(submit_button, 0, Qt::AlignHCenter);
    layout->addSpacing(quiz_style::submit_vertical_margin);
    layout->addStretch(0);
}

QWidget* QuizWindow::build_question_and_options(QWidget* parent) {
    auto* content = new QWidget(parent);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    question_label = new QLabel(content);
    question_label->setObjectName(QStringLiteral("question_label"));
    question_label->setTextFormat(Qt::PlainText);
    question_label->setFont(quiz_style::question_font());
    question_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addSpacing(quiz_style::question_margin);
    layout->addWidget(question_label, 0, Qt::AlignHCenter);
    layout->addSpacing(quiz_style::question_margin);

    option_group = new OptionGroup(question_label, content);
    option_layout = new QVBoxLayout(option_group);
    option_layout->setContentsMargins(0, 0, 0, 0);
    option_layout->setSpacing(0);
    for (qsizetype added = 0; added < usual_option_count; ++added)
        add_option_button();
    layout->addWidget(option_group);
    return content;
}

// Each option in a row of its own, its margins part of the row, so that an option comes and
// goes with them.
void QuizWindow::add_option_button() {
    auto* button = new OptionButton(QString(), var, option_group);
    button->installEventFilter(this);
    options.append(button);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(quiz_style::option_side_margin, quiz_style::option_vertical_margin,
                            quiz_style::option_side_margin, quiz_style::option_vertical_margin);
    row->addWidget(button, 0, Qt::AlignLeft);
    option_layout->addLayout(row);
}

void QuizWindow::show_question_and_options() {
    question_label->setText(
        wrap_text(question_data.question, question_label->font(), quiz_style::question_wrap_width));
    question_label->setAccessibleName(question_data.question);
    option_group->setAccessibleName(question_data.question);
    while (options.size() < question_data.options.size())
        add_option_button();
    while (options.size() > question_data.options.size()) {
        delete options.takeLast();
        delete option_layout->takeAt(option_layout->count() - 1);
    }
    for (qsizetype index = 0; index < options.size(); ++index)
        options.at(index)->set_option_text(question_data.options.at(index));
    // The window was laid out once without these texts, and widgets not yet shown tell neither
    // their layouts nor their parents' that their sizes changed.
    for (QWidget* widget : findChildren<QWidget*>())
        widget->updateGeometry();
    for (QLayout* layout : findChildren<QLayout*>())
        layout->invalidate();
    content_area->setMaximumHeight(content_area->widget()->sizeHint().height());
    if (!options.isEmpty())
        options.first()->setFocus();
}

void QuizWindow::check_answer() {
    if (answered)
        return;
    answered = true;
    const Verdict verdict = judge_answer(var.value(), question_data);
    if (verdict.correct)
        boxes.information(verdict.title, verdict.text, this);
    else
        boxes.error(verdict.title, verdict.text, this);
    score_callback(verdict.result);
    destroy_window();
}

void QuizWindow::destroy_window() {
    grab.release(this);
    hide();
    deleteLater();
}

void QuizWindow::closeEvent(QCloseEvent* event) {
    grab.release(this);
    event->accept();
}

void QuizWindow::showEvent(QShowEvent* event) {
    shown_since.start();
    QWidget::showEvent(event);
}

bool QuizWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool key =
        type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
    if (key && (!shown_since.isValid() || shown_since.elapsed() < key_delay_milliseconds))
        return true;
    return QWidget::eventFilter(watched, event);
}

void QuizWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A stray Return with nothing chosen must not count as a wrong answer.
        if (!var.value().isEmpty())
            check_answer();
        return;
    }
    if (OptionButton* option = option_for_key(event->text())) {
        option->setFocus(Qt::ShortcutFocusReason);
        option->choose();
        return;
    }
    QWidget::keyPressEvent(event);
}

OptionButton* QuizWindow::option_for_key(const QString& key_text) const {
    if (key_text.size() != 1)
        return nullptr;
    const int digit = key_text.at(0).digitValue();
    if (digit >= 1 && digit <= 9)
        return digit <= options.size() ? options.at(digit - 1) : nullptr;
    for (OptionButton* option : options)
        if (option->value().compare(key_text, Qt::CaseInsensitive) == 0)
            return option;
    return nullptr;
}

QuizWindow* show_quiz_window(const Question& question_data, ScoreCallback score_callback,
                             const QuizWindowContext& context, QuizKeyboard keyboard,
                             QuizWindow* built_ahead) {
    Q_ASSERT(!built_ahead || keyboard == QuizKeyboard::take);
    QuizWindow* window = built_ahead;
    if (window)
        window->ask(question_data, std::move(score_callback));
    else
        window = new QuizWindow(question_data, std::move(score_callback), context);
    if (keyboard == QuizKeyboard::leave) {
        // Above the other programs' windows, so that it is seen, but without their
        // keyboard: what the user types goes on reaching their program until they click
        // the quiz.
        window->setWindowFlag(Qt::WindowStaysOnTopHint);
        window->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    window->show();
    context.grab.set(window);
    if (keyboard == QuizKeyboard::take) {
        window->raise();
        window->activateWindow();
    }
    return window;
}

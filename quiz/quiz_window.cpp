#include "quiz_window.h"

#include "accessible_controls.h"
#include "answer_check.h"
#include "input_grab.h"
#include "message_boxes.h"
#include "option_button.h"
#include "prepared_watermark.h"
#include "quiz_style.h"
#include "text_wrap.h"
#include "watermark.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

QuizWindow::QuizWindow(Question question_data, ScoreCallback score_callback,
                       const QuizWindowContext& context)
    : QWidget(context.parent, Qt::Window)
    , question_data(std::move(question_data))
    , score_callback(std::move(score_callback))
    , boxes(context.boxes)
    , grab(context.grab) {
    install_accessible_controls();
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Pop-Quiz!"));
    // A screen reader reads the question when the window becomes active.
    setAccessibleDescription(this->question_data.question);
    QPalette black_background = palette();
    black_background.setColor(QPalette::Window, Qt::black);
    setPalette(black_background);
    setAutoFillBackground(true);
    setFixedSize(quiz_style::window_width, quiz_style::window_height);
    installEventFilter(this);
    place_logo(context);
    build_contents();
}

void QuizWindow::place_logo(const QuizWindowContext& context) {
    Watermark watermark =
        context.prepared_logo
            ? context.prepared_logo->take(devicePixelRatioF())
            : make_watermark_for_screen(quiz_style::logo_width, quiz_style::logo_height,
                                        devicePixelRatioF(), context.resources);
    if (watermark.status != LogoStatus::ok)
        return;
    // Handed over rather than copied: the pixmap converts the image's pixels in place.
    bg_photo = QPixmap::fromImage(std::move(watermark.image));
    place_watermark(*this, bg_photo);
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
    content_area->setStyleSheet(QString::fromLatin1(quiz_style::content_style_sheet));
    content_area->viewport()->setAutoFillBackground(false);
    // Built in the viewport, under the style sheet, so that no widget is styled twice.
    QWidget* question_and_options = build_question_and_options(content_area->viewport());
    content_area->setWidget(question_and_options);
    // setWidget() makes the content paint its background; the logo must show through it.
    question_and_options->setAutoFillBackground(false);
    content_area->setMaximumHeight(question_and_options->sizeHint().height());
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
    if (!options.isEmpty())
        options.first()->setFocus();
}

QWidget* QuizWindow::build_question_and_options(QWidget* parent) {
    auto* content = new QWidget(parent);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* question_label = new QLabel(content);
    question_label->setObjectName(QStringLiteral("question_label"));
    question_label->setTextFormat(Qt::PlainText);
    question_label->setFont(quiz_style::question_font());
    question_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    question_label->setText(
        wrap_text(question_data.question, question_label->font(), quiz_style::question_wrap_width));
    question_label->setAccessibleName(question_data.question);
    layout->addSpacing(quiz_style::question_margin);
    layout->addWidget(question_label, 0, Qt::AlignHCenter);
    layout->addSpacing(quiz_style::question_margin);

    auto* group = new OptionGroup(question_label, content);
    group->setAccessibleName(question_data.question);
    auto* group_layout = new QVBoxLayout(group);
    group_layout->setContentsMargins(0, 0, 0, 0);
    group_layout->setSpacing(0);
    for (const QString& option : question_data.options) {
        auto* button = new OptionButton(option, var, group);
        button->installEventFilter(this);
        options.append(button);
        group_layout->addSpacing(quiz_style::option_vertical_margin);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(quiz_style::option_side_margin, 0, quiz_style::option_side_margin,
                                0);
        row->addWidget(button, 0, Qt::AlignLeft);
        group_layout->addLayout(row);
        group_layout->addSpacing(quiz_style::option_vertical_margin);
    }
    layout->addWidget(group);
    return content;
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
                             const QuizWindowContext& context, QuizKeyboard keyboard) {
    auto* window = new QuizWindow(question_data, std::move(score_callback), context);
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

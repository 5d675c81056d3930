#include "accessible_controls.h"

#include "option_button.h"
#include "quiz_window.h"
#include "watermark.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

bool is_logo(const QAccessibleInterface* interface) {
    const QObject* object = interface ? interface->object() : nullptr;
    return object && object->objectName() == QLatin1String(watermark_label_name);
}

// A top-level window. Its faded logo is decoration, not content, so it is left out of
// the window's children.
class WindowAccessible : public QAccessibleWidget {
public:
    WindowAccessible(QWidget* window, QAccessible::Role role)
        : QAccessibleWidget(window, role) {}

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override { return children().value(index); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return int(children().indexOf(child));
    }

private:
    QList<QAccessibleInterface*> children() const {
        QList<QAccessibleInterface*> kept;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
            if (QAccessibleInterface* child = QAccessibleWidget::child(i); !is_logo(child))
                kept.append(child);
        return kept;
    }
};

// The faded logo, for a reader that reaches it anyway (by pointing at it): an image
// without a name that reports itself as not shown.
class LogoAccessible : public QAccessibleWidget {
public:
    explicit LogoAccessible(QWidget* label)
        : QAccessibleWidget(label, QAccessible::Graphic) {}

    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

// A button's text as shown: "&&" shows as "&", and a single '&' marks the shortcut.
QString shown_text(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown.append(text[i]);
    }
    return shown;
}

// Whether a modal dialog keeps the mouse away from `widget`'s window.
bool blocked_by_modal_window(const QWidget& widget) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != widget.window();
}

// Presses and releases the left button over the middle of `button`, as the mouse does,
// once the event loop runs again (so that the reader's request is answered first, even
// when the click opens a modal box). The events pass every application-wide event
// filter, the input grab among them, before they reach the button.
void click_as_the_mouse_does(QAbstractButton* button) {
    QMetaObject::invokeMethod(
        button,
        [button] {
            if (!button->isEnabled() || blocked_by_modal_window(*button))
                return;
            const QPointF centre = QRectF(button->rect()).center();
            const QPointF global = button->mapToGlobal(centre);
            QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(button, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(button, &release);
        },
        Qt::QueuedConnection);
}

// A push button or an option. Its one action, "Press", is a click through the mouse's
// path: Qt's own button action calls the button directly and so would get past the
// input grab.
class ButtonAccessible : public QAccessibleWidget {
public:
    ButtonAccessible(QAbstractButton* button, QAccessible::Role role)
        : QAccessibleWidget(button, role) {
        addControllingSignal(button->isCheckable() ? QStringLiteral("toggled(bool)")
                                                   : QStringLiteral("clicked()"));
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return shown_text(button()->text());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        if (const auto* push_button = qobject_cast<const QPushButton*>(button()))
            state.defaultButton = push_button->isDefault();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled())
            names.append(pressAction());
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action_name) override {
        if (action_name == pressAction())
            click_as_the_mouse_does(button());
        else
            QAccessibleWidget::doAction(action_name);
    }

    QStringList keyBindingsForAction(const QString& action_name) const override {
        if (action_name == pressAction() && !button()->shortcut().isEmpty())
            return {button()->shortcut().toString()};
        return {};
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// The options of one quiz window, one group named by the question and labelled by the
// question's label.
class OptionGroupAccessible : public QAccessibleWidget {
public:
    explicit OptionGroupAccessible(OptionGroup* group)
        : QAccessibleWidget(group, QAccessible::Grouping) {}

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label)
            if (QWidget* label = static_cast<OptionGroup*>(widget())->label())
                found.append({QAccessible::queryAccessibleInterface(label), QAccessible::Label});
        return found;
    }
};

// Qt asks once for each class of the object's class chain, most derived first; each answer
// here depends on the object's type alone, so the first question gets it.
QAccessibleInterface* make_accessible(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (qobject_cast<QuizWindow*>(widget))
        return new WindowAccessible(widget, QAccessible::Dialog);
    // Only a window that is a plain QWidget, as the main window is, becomes a frame.
    if (widget->metaObject() == &QWidget::staticMetaObject && widget->isWindow())
        return new WindowAccessible(widget, QAccessible::Window);
    if (auto* option = qobject_cast<OptionButton*>(widget))
        return new ButtonAccessible(option, QAccessible::RadioButton);
    if (auto* button = qobject_cast<QPushButton*>(widget))
        return new ButtonAccessible(button, QAccessible::Button);
    if (auto* group = qobject_cast<OptionGroup*>(widget))
        return new OptionGroupAccessible(group);
    if (qobject_cast<QLabel*>(widget) &&
        widget->objectName() == QLatin1String(watermark_label_name))
        return new LogoAccessible(widget);
    return nullptr;
}

} // namespace

void install_accessible_controls() {
    static const bool installed = [] {
        QAccessible::installFactory(make_accessible);
        return true;
    }();
    Q_UNUSED(installed);
}

#pragma once

#include <QObject>
#include <QString>

// A text value that several controls share: each shows it and each may set it.
class TextVariable : public QObject {
    Q_OBJECT

public:
    explicit TextVariable(QString initial = {})
        : text(std::move(initial)) {}

    const QString& value() const { return text; }
    void set(const QString& value) {
        if (value == text)
            return;
        text = value;
        emit changed(text);
    }

signals:
    void changed(const QString& value);

private:
    QString text;
};

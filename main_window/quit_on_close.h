#pragma once

#include <QObject>

class QWidget;

// Ends the program's event loop when `window` is closed, even while other windows of
// the program (quiz windows, message boxes) are still open.
class QuitOnClose : public QObject {
    Q_OBJECT

public:
    explicit QuitOnClose(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

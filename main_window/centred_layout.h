#pragma once

#include <QLayout>
#include <QList>

// Places each widget at its preferred size with its centre at half the parent's width
// and at a fixed distance below the top; a widget whose text changes is centred again.
class CentredLayout : public QLayout {
public:
    explicit CentredLayout(QWidget* parent)
        : QLayout(parent) {}
    ~CentredLayout() override;

    void add_widget(QWidget* widget, int centre_y);

    void addItem(QLayoutItem* item) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override { return {}; }
    void setGeometry(const QRect& rect) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override { return int(items.size()); }

private:
    struct Placed {
        QLayoutItem* item;
        int centre_y;
    };
    QList<Placed> items;
};

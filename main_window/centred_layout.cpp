/*
 * Keeps a list of items with their centre heights and, whenever Qt sets the geometry, places each
 * from its current size hint, independently of the others.
 */
#include "centred_layout.h"

#include <QWidget>

CentredLayout::~CentredLayout() {
    // Deletes only the layout items; a QWidgetItem does not own its widget.
    for (const Placed& placed : items)
        delete placed.item;
}

void CentredLayout::add_widget(QWidget* widget, int centre_y) {
    addChildWidget(widget);
    items.append({new QWidgetItem(widget), centre_y});
    invalidate();
}

// Items added through QLayout's general interface get centre height 0.
void CentredLayout::addItem(QLayoutItem* item) {
    items.append({item, 0});
}

QSize CentredLayout::sizeHint() const {
    QSize size;
    for (const Placed& placed : items)
        size = size.expandedTo(placed.item->sizeHint() + QSize(0, placed.centre_y));
    return size;
}

void CentredLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    for (const Placed& placed : items) {
        const QSize size = placed.item->sizeHint();
        // In a rect 500 wide at the origin, a 120 by 20 widget with centre_y 40 goes to x = 250 -
        // 60 = 190 and y = 40 - 10 = 30.
        const QPoint top_left(rect.x() + rect.width() / 2 - size.width() / 2,
                              rect.y() + placed.centre_y - size.height() / 2);
        placed.item->setGeometry(QRect(top_left, size));
    }
}

QLayoutItem* CentredLayout::itemAt(int index) const {
    return index >= 0 && index < items.size() ? items.at(index).item : nullptr;
}

QLayoutItem* CentredLayout::takeAt(int index) {
    if (index < 0 || index >= items.size())
        return nullptr;
    // The caller now owns the item.
    return items.takeAt(index).item;
}

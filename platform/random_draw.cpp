/*
 * Draws from Qt's global generator: a count of 3 gives 0, 1 or 2.
 */
#include "random_draw.h"

#include <QRandomGenerator>

qsizetype QtRandomDraw::index_below(qsizetype count) {
    return static_cast<qsizetype>(QRandomGenerator::global()->bounded(static_cast<quint64>(count)));
}

#pragma once

#include "bell.h"
#include "random_draw.h"

#include <QList>

class CountingBell final : public Bell {
public:
    void ring() override { ++rings; }
    int rings = 0;
};

// Draws the indexes it is given, in turn, and then index 0; records every count asked for.
class ScriptedDraw final : public RandomDraw {
public:
    qsizetype index_below(qsizetype count) override {
        counts.append(count);
        return script.isEmpty() ? 0 : script.takeFirst() % count;
    }
    QList<qsizetype> script;
    QList<qsizetype> counts;
};

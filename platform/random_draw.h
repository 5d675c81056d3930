#pragma once

#include <QtGlobal>

// Uniform random choice of an index.
class RandomDraw {
public:
    virtual ~RandomDraw() = default;
    // An index in [0, count); count is at least 1.
    virtual qsizetype index_below(qsizetype count) = 0;
};

class QtRandomDraw final : public RandomDraw {
public:
    qsizetype index_below(qsizetype count) override;
};

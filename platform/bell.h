/*
 * Puts the bell behind an interface, so callers can take another.
 */
#pragma once

// The display's bell.
class Bell {
public:
    virtual ~Bell() = default;
    virtual void ring() = 0;
};

class QtBell final : public Bell {
public:
    void ring() override;
};

#pragma once

#include "Engine/actions/Action.h"
#include "base/SSString.h"

#include <functional>

/// Keeps a text widget showing a function of the time since the action started.
class CCustomTextAction : public engine::Action {
public:
    using TextFunction = std::function<SSString(float elapsedSeconds)>;

    CCustomTextAction(double seconds, TextFunction textAt) : Action(seconds), m_textAt(std::move(textAt)) {}

    static CCustomTextAction* create(double seconds, TextFunction textAt);
    CCustomTextAction* clone() const { return create(getDuration(), m_textAt); }

protected:
    void update(float progress) override;

private:
    TextFunction m_textAt;
};

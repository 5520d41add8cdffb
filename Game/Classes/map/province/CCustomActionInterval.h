#pragma once

#include "Engine/actions/Action.h"

#include <functional>

/// An action of a fixed duration that hands its target and its progress to a function on every step.
class CCustomActionInterval : public engine::Action {
public:
    using Function = std::function<void(engine::Node* target, float progress)>;

    /// Null for an empty function.
    static CCustomActionInterval* create(double duration, Function function);
    bool initWithFunction(double duration, Function function);

protected:
    void update(float progress) override;

private:
    Function m_function;
};

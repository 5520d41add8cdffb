#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace sandbox {

/// Holds one object of each type asked for, so that a feature keeps its state without a shared header knowing it.
class StateBag {
public:
    /// Default-constructed on first use: a state's initial values are the sample data.
    template <class State>
    State& state()
    {
        std::shared_ptr<void>& slot = m_states[typeid(State)];
        if (!slot)
            slot = std::make_shared<State>();
        return *static_cast<State*>(slot.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> m_states;
};

} // namespace sandbox

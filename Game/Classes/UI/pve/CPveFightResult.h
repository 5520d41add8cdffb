#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <functional>

/// The result of a campaign fight.
class CPveFightResult : public UnbuiltDialog<CPveFightResult> {
public:
    enum class Kind { FirstClear = 1, Won = 2, Lost = 3 };

    struct ShowData {
        Kind kind = Kind::Lost;
    };

    /// What the done and replay buttons run.
    void setDoneClicked(std::function<void()> done);
    void setReplayButtonClicked(std::function<void()> replay);
};

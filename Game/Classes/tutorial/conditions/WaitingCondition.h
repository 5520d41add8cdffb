#pragma once

#include "base/CallbackOwner.h"
#include "tutorial/ITutorialCondition.h"

#include <cstdint>
#include <string>

/// A condition that, while it does not hold, listens for what may change that and then asks the runner to look
/// again. Everything it listens to is keyed by itself, and dropped when it holds or is deleted.
class WaitingCondition : public ITutorialCondition, public CallbackOwner {
public:
    ~WaitingCondition() override;

protected:
    /// The runner's next launch check asks again.
    static void recheck();
    /// Asks again whenever a message of this id arrives.
    void recheckOnMessage(uint16_t id);
    /// Asks again whenever a dialog of this name opens.
    void recheckOnDialog(const std::string& uiName);
    void stopWaiting();
};

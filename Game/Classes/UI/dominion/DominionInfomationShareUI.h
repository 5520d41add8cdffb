#pragma once

#include "data/chat/ShareTarget.h"
#include "unbuilt/UnbuiltDialog.h"

#include <functional>
#include <string>

/// Asks where to share a castle, a dominion or news in chat; the caller writes the message.
class DominionInfomationShareUI : public UnbuiltDialog<DominionInfomationShareUI> {
public:
    /// Writes the message to share with the chosen target into the text.
    using Writer = std::function<void(MyEnumShareType target, std::string& text)>;

    struct ShowData {
        int kind = 0;
        int mode = 0;
        Writer write;
        int x = 0;
        int y = 0;
    };
};

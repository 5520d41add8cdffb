#pragma once

#include "UI/dominion/DominionInfomationShareUI.h"

/// Asks where to share a map tile in chat.
class DominionInfomationShareUISecond : public UnbuiltDialog<DominionInfomationShareUISecond> {
public:
    using ShowData = DominionInfomationShareUI::ShowData;
};

#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

/// The online reward's cell in the main screen's side list; its button is "m_pBtn".
class COnlineReward : public IBaseUIComponent {
public:
    /// Null while it is not built.
    static COnlineReward* createRewradCell();
    void updateUI(int secondsLeft);
};

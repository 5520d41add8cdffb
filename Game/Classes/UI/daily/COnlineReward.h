#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

namespace engine {
class Text;
}

/// The online reward's cell in the main screen's side list: it offers the reward once it can be collected, and
/// counts down to it otherwise. Its button is "m_pBtn".
class COnlineReward : public IBaseUIComponent {
public:
    static COnlineReward* createRewradCell();
    void updateUI(int secondsLeft);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    static void onClick();

    engine::Text* m_pTextTime = nullptr;
    engine::Widget* m_pBtn = nullptr;
};

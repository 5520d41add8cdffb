#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

/// What a lost fight against a monster tells: the monster's level, and how to grow stronger.
class CMailMonsterLoseCell : public IBaseUIComponent {
public:
    static CMailMonsterLoseCell* create();

    void flashUI(int level);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Text* m_Text_81 = nullptr;
    SSString m_levelText;
};

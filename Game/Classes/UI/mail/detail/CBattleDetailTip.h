#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

/// The column titles above the players' blocks of the battle detail.
class CBattleDetailTip : public IBaseUIComponent {
public:
    static CBattleDetailTip* create();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
};

#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"

/// Announces the player's VIP level: its badge, each buff against the level below, and the points to the next one.
/// A show while it is open brings it up to date; it does not follow later changes by itself.
///
///     VipLvUpUI::showUI(false);
class VipLvUpUI : public IUniqueDialog<VipLvUpUI> {
public:
    const char* getUIFilePath() const override { return "ui/vip_3.csb"; }
    UILevel getUILevel() const override { return UILevel::Detail; }

    void initData() { updateUI(); }
    void updateUI();
    /// Opens the VIP dialog in its place.
    void onClickVipInfo();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Node* m_pNodeVip = nullptr;
    engine::Text* m_pTextVipLv = nullptr;
    engine::Text* m_pTextVipNext = nullptr;
    engine::ListView* m_pListViewVip = nullptr;
    SSString m_levelTextId;
    SSString m_nextTextId;
};

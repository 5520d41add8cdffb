#pragma once

#include "UI/framework/TabBar.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/shop/vip/VipRules.h"

#include <array>
#include <vector>

/// The player's VIP standing and what each level grants. The upper part sums up the own level (portrait, hall
/// level, badges, points with their bar, the next daily login); a page per level lists that level's buffs against
/// the own ones. VIP points are bought here, singly through the shop list or all at once up to the page's level.
///
///     CVipUI::showUI(false);   // it follows the player's VIP level and points by itself while open
class CVipUI : public IUniqueDialog<CVipUI> {
public:
    CVipUI();
    ~CVipUI() override;

    const char* getUIFilePath() const override { return "ui/vip.csb"; }

    using IBaseDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;
    void onMainPlayerExtraAttr(ExtraAttributeNumber attribute) override;

    /// Fills a list with the buff rows of a level; the flag is not used.
    void createCellNumByBuff(engine::ListView* list, int level, bool flag = false);
    void updataVipLevelData();
    void changeLodingbarUIInfo();
    /// Chooses and fills the page shown after opening and after a level change; the flag is not used.
    void jumpLogic(bool flag);
    void playEffectRefreshVipLevel();
    void playEffectByStatus();

    void onClickVipPointItem();
    void onClickVipAddLevel();
    void onClickLeft();
    void onClickRight();
    void onPageChanged();

    int getCurrentPage() const;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    /// Fills page `index` with the buffs of its level.
    void fillPage(int index);
    /// Shows the marker of page `index` alone.
    void showPageMarker(int index);
    void afterButtonMove(int index);
    void showOwnBadgeOnStatus();

    engine::PageView* m_pPageView = nullptr;
    engine::ListView* m_pListView = nullptr;
    engine::Text* m_pTextNum = nullptr;
    engine::Text* m_pTextVip = nullptr;
    /// The Town Hall's level ("m_pTextHeroLv").
    engine::Text* m_townHallLevel = nullptr;
    engine::ImageView* m_pPlayers = nullptr;
    engine::LoadingBar* m_pLoadingBar = nullptr;
    engine::Node* m_pImgVip_Max = nullptr;
    engine::Node* m_pNodeEffect = nullptr;
    engine::Node* m_pNodeVip_1 = nullptr;
    engine::Node* m_pNodeVip_2 = nullptr;
    engine::Button* m_pBtnVipBuy = nullptr;
    engine::Button* m_pBtnShare = nullptr;
    SSString m_pointsTextId;
    /// The marker of each page, by its index: the page in view is lit.
    struct PageMarker {
        const char* button;
        const char* highlight;
    };
    TabBar<PageMarker> m_pageMarkers;
    std::vector<engine::Node*> m_levelImages;
    /// Page index to VIP level.
    std::array<int, kTopVipLevel> m_pageLevels{};
    int m_ownLevel = 0;
};

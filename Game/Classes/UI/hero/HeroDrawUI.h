#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "net/messages/hero.h"

struct ClientDrawInfo;
namespace engine {
class Button;
class Text;
} // namespace engine

/// Recruits heroes by lot, one or ten at a time: free on a timer, for a price that the server sets, or with a
/// ticket. It only asks; the server's answer opens a result dialog above it. While a request is out, a mask
/// swallows every touch.
class HeroDrawUI : public IUniqueDialog<HeroDrawUI> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_draw.csb";
    // The layouts of the result dialogs and of the new hero's show, which those declare again.
    static constexpr const char* SC_UI_DRAW_ONE_EFFECT = "effect/e_ui_drow_hero_01.csb";
    static constexpr const char* SC_UI_DRAW_TEN_EFFECT = "effect/e_ui_drow_hero_10.csb";
    static constexpr const char* SC_UI_HERO_SHOW_EFFECT = "effect/e_ui_drow_hero_y.csb";

    HeroDrawUI();
    ~HeroDrawUI() override;

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void initData();

    void onCliendDrawInfoChanged(const ClientDrawInfo& draws);
    /// The answer to a draw has come: touches go through again.
    void onRequestReturn();

    void onFreeDrawClicked();
    void onPayDrawOneClicked();
    void onPayDrawTenClicked();
    void onUseItemDrawOneClicked();
    void onUseItemDrawTenClicked();
    void onDrawOneLayoutClicked();
    void onDrawTenLayoutClicked();

    using IUniqueDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

    bool isWaiting() const;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;
    void onClose() override;

private:
    void send(E_HERO_DRAW_KIND kind);
    void showGold();
    void showBonusItems();

    engine::Button* m_BtnHero_free = nullptr;
    engine::Widget* m_pLayerMask = nullptr;
    engine::Node* m_NodeHero_item_1 = nullptr;
    engine::Node* m_NodeHerobtn_one = nullptr;
    engine::Node* m_NodeHero_item = nullptr;
    engine::Node* m_NodeHerobtn_ten = nullptr;
    engine::Node* m_BtnHero_free_2 = nullptr;
    engine::Node* m_BtnHero_one = nullptr;
    engine::Node* m_pNodeitem[3]{};
    engine::Text* m_pTextHerocostcd_1 = nullptr;
    engine::Text* m_pTextHeroitem_1 = nullptr;
    engine::Text* m_pTextHerocostnum = nullptr;
    engine::Text* m_pTextHerocost_2 = nullptr;
    engine::Text* m_pTextHeroitem = nullptr;
    engine::Text* m_pTextHerocostcd_2 = nullptr;
    engine::Text* m_pTextHerocost_3 = nullptr;
    engine::Text* m_pTextHerodraw[3]{};
    engine::Text* m_pTextgold = nullptr;
    bool m_bCanFreeDraw = false;
    bool m_bFreeGoldDraw = false;
};

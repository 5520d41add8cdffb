#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "net/messages/worldTrend.h"

/// One territory battle of the world trend: the territory, who attacks and who defends it, and the time until the
/// battle. The territory and the defender lead to the territory on the map, the attacker to his city.
class CWorldTrendDetailUI : public IBaseUIComponent {
public:
    /// Battles further ahead than this get no step when their time comes: only the countdown runs.
    static constexpr uint32_t kLongestScheduledSeconds = 431'999;
    /// An attack on its way is asked for again this long after it should have arrived.
    static constexpr uint32_t kRefreshAfterArrivalSeconds = 3;

    static CWorldTrendDetailUI* createCell();

    void initData(const SDominionBattleInfoBase& battle);
    const SDominionBattleInfoBase& getBattle() const { return m_battle; }

    void onClickTextJumpToDominion();
    void onClickJumpAttackCity();
    void setFightingText();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    void showAttacker();
    void showDefender(const std::string& dominionName);
    void showTime();

    SDominionBattleInfoBase m_battle;
    SSString m_defFormat;
    SSString m_atkFormat;

    engine::Text* m_pTextDef = nullptr;
    engine::Text* m_pTextName = nullptr;
    engine::Text* m_pTextAtk = nullptr;
    engine::ImageView* m_pImgBg = nullptr;
    engine::ImageView* m_pImgKing = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::Text* m_pTextTiming = nullptr;
    engine::Node* m_pImageTime = nullptr;
    engine::Text* m_pTextFrequency = nullptr;
};

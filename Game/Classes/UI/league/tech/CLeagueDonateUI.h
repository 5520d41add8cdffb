#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "config/enums/LeagueEnums.h"
#include "data/league/CLeagueTechManager.h"

#include <array>
#include <cstdint>

namespace engine {
class Button;
class ImageView;
class Text;
} // namespace engine

/// Gives resources to the league's funds, in three ways side by side; the third only while the league's lucky
/// donation is on. Donations share the player's cool-down, which the dialog counts down; past its ceiling a
/// donation offers to clear it for gold instead.
class CLeagueDonateUI : public IUniqueDialog<CLeagueDonateUI>, public ILeagueTechListener {
public:
    static constexpr int kTypes = 3;

    CLeagueDonateUI();
    ~CLeagueDonateUI() override;

    const char* getUIFilePath() const override { return "ui/ui5_immolation.csb"; }

    void onMainPlayerAttrChange(AttributeNumber attribute) override;
    using IBaseDialog::onMainPlayerAttrChange;
    void onMainPlayerExtraAttr(ExtraAttributeNumber attribute) override;
    void onLeagueTechEvent(E_LEAGUE_TECH_EVENT_TYPE event) override;

    void onBtnDonate(ELeagueDonateType type);
    uint32_t coolDown() const { return m_coolDown; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override { initUI(); }

private:
    void initUI();
    void updateResource();
    void updateTime();
    void updateCrite();
    void clearCdCost();

    uint32_t m_coolDown = 0;

    engine::ImageView* m_pImgIcon = nullptr;
    engine::Text* m_pTextName = nullptr;
    engine::Text* m_pTextDescription = nullptr;
    engine::Text* m_pTextTime = nullptr;
    std::array<engine::Text*, kTypes> m_honour{};
    std::array<engine::Text*, kTypes> m_money{};
    std::array<engine::Text*, kTypes> m_cost{};
    std::array<engine::ImageView*, kTypes> m_costIcon{};
    engine::Button* m_pButtonNomal_Three = nullptr;
    engine::Node* m_pPanelNomal_Three = nullptr;
    engine::Node* m_pTextDonate_btn = nullptr;
};

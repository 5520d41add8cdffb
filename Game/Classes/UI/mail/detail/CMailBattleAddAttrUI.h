#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "data/mail/ReportRecords.h"

#include <array>
#include <map>

/// The bonuses that each side of a battle fought with, one line each, in whole percents.
class CMailBattleAddAttrUI : public IBaseUIComponent {
public:
    static CMailBattleAddAttrUI* create();

    /// Fills both sides; false, and nothing to show, when neither side had a bonus.
    bool showInfo(const BattleDetailReport::FightAddition& attacker, const BattleDetailReport::FightAddition& defender);
    /// Keeps the side's bonuses that are not 0, numbered 1 to 19 in the report's order, in whole percents.
    void initData(int side, const BattleDetailReport::FightAddition& addition);
    void flashUI(int side);
    void flashUI();

    const std::map<int, int32_t>& getBonuses(int side) const { return m_sides.at(static_cast<size_t>(side)).bonuses; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    struct Side {
        engine::Widget* panel = nullptr;
        engine::Text* nameTemplate = nullptr;
        engine::Text* valueTemplate = nullptr;
        std::map<int, int32_t> bonuses;
        /// The lines made for the bonuses after the first, which uses the templates.
        std::vector<engine::Node*> copies;
        /// How far the templates stand below the top of their panel, and the panel's laid-out height.
        float nameTop = 0;
        float valueTop = 0;
        float baseHeight = 0;
        /// How far the panel's other contents have been moved up to stay at its top.
        float shifted = 0;
    };

    std::array<Side, 2> m_sides;
    SSString m_nameStyle;
    SSString m_valueStyle;
};

#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "config/enums/LeagueEnums.h"
#include "data/league/CLeagueTechManager.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class ImageView;
class Text;
} // namespace engine

/// The tree of one technology type on the technology screen: the type's technologies in groups under titles, three
/// to a row, each with its icon, name and level, its look for normal, highest level or locked, and a countdown on
/// the one being studied. A tap opens the donation dialog for the study, or the upgrade dialog.
class CLeagueTechCell : public IBaseUIComponent, public ILeagueTechListener {
public:
    /// One item of the tree: a panel of the row layout or a copy of one.
    struct LEAGUE_TECH_CELL {
        engine::Widget* panel = nullptr;
        engine::Text* level = nullptr;
        engine::Text* name = nullptr;
        engine::ImageView* icon = nullptr;
        engine::Text* time = nullptr;
        engine::Node* timeBackground = nullptr;
        engine::Node* effect = nullptr;
        engine::Node* normal = nullptr;
        engine::Node* highest = nullptr;
        engine::Node* locked = nullptr;
    };

    CLeagueTechCell();
    ~CLeagueTechCell() override;

    static CLeagueTechCell* create(E_TECH_TYPE type, bool grey);

    void initUIEx(E_TECH_TYPE type, bool grey);
    /// Levels, name colours and backgrounds after the levels have changed.
    void flashAllCell();
    void setAllCellGray(bool grey);
    void onBtnConfirm(int techId);
    void addStudyEffect();
    void delStudyEffect();
    void updateTime();
    void onLeagueTechEvent(E_LEAGUE_TECH_EVENT_TYPE event) override;

    /// For the last operated technology: the rows and the group titles below its row.
    int getLastTecLine() const { return m_rowsBelow; }
    int getLastTecTab() const { return m_titlesBelow; }
    float getBaseHeight() const { return m_rowSize.height; }
    float getTitleHeight() const { return m_titleSize.height; }
    /// The item of a technology, or null.
    const LEAGUE_TECH_CELL* itemOf(int techId) const;
    int studyTechId() const { return m_studyId; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    static LEAGUE_TECH_CELL slotIn(engine::Node* panel, int index);
    void forgetStudy();

    std::array<LEAGUE_TECH_CELL, 3> m_templates{};
    std::vector<LEAGUE_TECH_CELL> m_items;
    std::unordered_map<int, LEAGUE_TECH_CELL> m_byTech;
    engine::Size m_rowSize;
    engine::Size m_titleSize;
    E_TECH_TYPE m_type = E_TECH_TYPE::None;
    SSString m_timeFormat;
    int m_rowsBelow = 0;
    int m_titlesBelow = 0;
    /// The technology whose item counts down, 0 for none.
    int m_studyId = 0;
    int m_studyRemaining = 0;
};

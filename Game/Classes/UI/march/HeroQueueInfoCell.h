#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "base/NumberValue.h"
#include "base/SSString.h"
#include "data/hero/ClientHeroInfo.h"

#include <functional>
#include <vector>

class IEffect;

/// One hero of a march team: portrait in its quality frame, two soldier bars (the second previews automatic
/// recruiting), the level and three marks (selected, over capacity, in another preset queue). A tap reports the hero
/// to the owner; holding it opens the hero in detail. What it registers under itself ends with it.
class HeroQueueInfoCell : public CellTemplate<HeroQueueInfoCell> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_gust_icon.csb";
    /// Played on a hero that is out on a march, and on a team that is full or has just changed.
    static constexpr int kExpeditionEffect = 1061;
    static constexpr int kTeamFullEffect = 1064;

    using ClickedCallback = std::function<void(int heroId)>;
    using EffectCallback = std::function<void(IEffect*)>;

    const char* getFilePath() const override { return SC_UI_FILE_PATH; }

    /// An id that the hero manager does not hold changes nothing, not even the hero kept.
    void setHeroID(int heroId);
    int getHeroID() const { return m_heroId; }
    void setClickedCallback(ClickedCallback callback) { m_onClicked = std::move(callback); }
    void onCellClicked();
    /// Shows the hero again when it is among the changed ones; owners register it under the cell.
    void onHeroDataChanged(const std::vector<int>& heroIds);

    void setSelected(bool selected);
    void setIsInOtherQueue(bool inOther);
    /// Previews how many soldiers `held` recruits for the hero; with `on` false, none.
    void setAutoRecruitArmy(bool on, const ClientHeroInfo::Resources& held);
    int getAutoRecruitCount() const { return m_autoRecruitCount; }
    const std::vector<NumberValue>& getAutoRecruitCost() const { return m_autoRecruitCost; }

    void activeExpeditionEffect(EffectCallback callback);
    void activeTeamFullEffect(EffectCallback callback);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    void showOverCapacity(const ClientHeroInfo& hero);

    engine::Node* m_pPanelShadow = nullptr;
    engine::Node* m_pNodeEffect = nullptr;
    engine::ImageView* m_pImageHero = nullptr;
    engine::ImageView* m_pImgHero_photo = nullptr;
    engine::LoadingBar* m_pLoadingBar_1 = nullptr;
    engine::LoadingBar* m_pLoadingBar_2 = nullptr;
    engine::Text* m_pTextLevel = nullptr;
    engine::Node* m_pImageYellow = nullptr;
    engine::Node* m_pImageNum = nullptr;
    SSString m_levelTextId;

    int m_heroId = 0;
    ClickedCallback m_onClicked;
    int m_autoRecruitCount = 0;
    std::vector<NumberValue> m_autoRecruitCost;
};

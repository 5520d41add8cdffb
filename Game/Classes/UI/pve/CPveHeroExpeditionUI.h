#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"

#include <functional>
#include <unordered_map>
#include <vector>

class CPveHeroQueueInfoCell;

namespace engine {
class Button;
class ListView;
class Text;
} // namespace engine

/// A hero for a campaign line-up: a lent one, or one to preselect (only the id counts then).
struct CPveHeroData {
    int heroId = 0;
    int level = 0;
    int power = 0;
    /// The soldiers a lent hero fights with; own heroes are counted from their records.
    int soldiers = 0;
};

/// What the dispatch for a stage opens with: the heroes the stage lends, the fight's energy, the stage, heroes to
/// choose at once (only their ids count), and what the march and the hints do.
struct PveExpeditionData {
    std::vector<CPveHeroData> npcHeroes;
    int energy = 0;
    int stageId = 0;
    std::vector<CPveHeroData> preselected;
    std::function<void(const std::vector<unsigned>& heroIds)> onMarch;
    /// The text id of a hint about the line-up, or null.
    std::function<const char*(const std::vector<int>& heroIds)> tipFor;
};

/// The line-up for one campaign fight: the player's heroes in a list for each army type, five team slots, the
/// line-up's power, troops and the fight's energy, the preset teams, and the formation view. The march hands the
/// chosen heroes to whoever opened it; lent heroes are never sent.
class CPveHeroExpeditionUI : public IUniqueDialog<CPveHeroExpeditionUI> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/pve_map_attack_1.csb";
    static constexpr size_t SC_HERO_IN_QUEUE_MAX_COUNT = 5;

    using MarchCallback = std::function<void(const std::vector<unsigned>& heroIds)>;
    /// The text id of a hint about the line-up, or null.
    using TipCallback = std::function<const char*(const std::vector<int>& heroIds)>;

    using ShowData = PveExpeditionData;
    /// One team slot.
    struct CPveHeroIconInfo {
        int heroId = 0;
        engine::Widget* panel = nullptr;
        engine::Widget* lockBackground = nullptr;
        CPveHeroQueueInfoCell* cell = nullptr;
    };

    CPveHeroExpeditionUI();

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }

    void initData(const ShowData& data);
    void setCallFun(MarchCallback callback) { m_onMarch = std::move(callback); }
    void setShowTipFun(TipCallback callback) { m_tipFor = std::move(callback); }

    void onHeroClicked(int heroId);
    void onUsePresetTeamClicked(int index);
    void onFullButtonClicked();
    void onClickBuy();
    void onPresetQueueInfoChanged();
    void showTips();
    void onMainPlayerAttrChange(AttributeNumber attribute) override;
    /// A name of digits only is a hero's id: its list scrolls to it and the hero's touch area is handed over.
    bool getWidgetAsync(const std::string& name, const WidgetCallback& callback) override;

    bool isNpcHero(int heroId) const;
    int getNpcLevel(int heroId) const;
    int getNpcPower(int heroId) const;
    bool _heroIsSelected(int heroId) const;
    int GetPlayerSelectHeroNum() const;
    int getPVEId() const { return m_stageId; }
    const std::vector<int>& getChosenHeroes() const { return m_chosen; }
    const std::vector<CPveHeroIconInfo>& getSlots() const { return m_slots; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void onClose() override;

private:
    void _layoutSelectedHero();
    void _onHeroSelectedChanged();
    void updateBtn();
    /// Why the line-up cannot march, as a text id: no hero of the player's own (a lent hero does not march alone),
    /// or too little energy; null when it can.
    const char* marchRefusal() const;
    /// The greyed march button was tapped: the system tip says why.
    void onRefusedMarchTapped();
    void greyPresetButtons();
    void flashAllSlots();
    void flashSlotOf(int heroId);
    void openFormation();
    const CPveHeroData* npcEntry(int heroId) const;

    std::vector<CPveHeroIconInfo> m_slots;
    std::vector<int> m_chosen;
    std::vector<engine::Widget*> m_presetButtons;
    engine::Button* m_pButtonPull = nullptr;
    engine::Widget* m_pBtnAdd = nullptr;
    engine::Text* m_pTextTroops_Num = nullptr;
    engine::Text* m_pTextPower = nullptr;
    engine::Text* m_pTextPowerAdd = nullptr;
    SSString m_powerFormat;
    size_t m_limit = SC_HERO_IN_QUEUE_MAX_COUNT;
    engine::Text* m_pTextImmedtxt = nullptr;
    engine::Text* m_pTextImmedtxt_1 = nullptr;
    std::unordered_map<int, engine::ListView*> m_heroLists;
    std::vector<CPveHeroData> m_npcHeroes;
    int m_energy = 0;
    int m_stageId = 0;
    std::vector<CPveHeroData> m_preselected;
    MarchCallback m_onMarch;
    TipCallback m_tipFor;
    bool m_registered = false;
};

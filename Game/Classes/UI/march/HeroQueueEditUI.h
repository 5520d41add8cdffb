#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/march/HeroTeamPicker.h"
#include "base/SSString.h"
#include "base/core/DataStream.h"

#include <array>
#include <vector>

class HeroQueueInfoCell;
namespace engine {
class Text;
} // namespace engine

/// Picks the heroes of one preset queue: up to five of the player's heroes from four lists by army type, shown in
/// battle order with the team's power, soldiers, capacity and load. The confirm stores the queue, which sends every
/// preset to the server. Opened with the queue's index: `HeroQueueEditUI::showUI(false, {.queueIndex = 2})`, or a
/// stream holding it as one 32-bit integer.
class HeroQueueEditUI : public IUniqueDialog<HeroQueueEditUI> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_gust_editors.csb";
    static constexpr int SC_HERO_IN_QUEUE_MAX_COUNT = 5;

    struct ShowData {
        /// An index outside 0 to 4 closes the editor.
        int queueIndex = -1;
    };

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void initData(const ShowData& data);
    void initData(const Core::DataStream& stream);

    /// A tap on a hero, in a list or a slot: adds or removes it.
    void onHeroClicked(int heroId);
    void onSureButtonClicked();

    int getQueueIndex() const { return m_queueIndex; }
    const std::vector<int>& getSelectedHeroes() const { return m_selected; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;
    void onClose() override {}

private:
    struct HeroIconInfo {
        int heroId = 0;
        engine::Node* panel = nullptr;
        /// Made when first needed, then kept under the panel.
        HeroQueueInfoCell* cell = nullptr;
    };

    void _layoutSelectedHero();

    int m_queueIndex = -1;
    std::vector<int> m_selected;
    std::array<HeroIconInfo, SC_HERO_IN_QUEUE_MAX_COUNT> m_slots{};
    HeroTeamLists m_heroLists;

    engine::Text* m_pTextArmyPower = nullptr;
    engine::Text* m_pTextArmy = nullptr;
    engine::Text* m_pTextArmynum = nullptr;
    engine::Text* m_pTextLoad = nullptr;
    SSString m_powerTextId;
    SSString m_armyTextId;
    SSString m_armyNumTextId;
    SSString m_loadTextId;
};

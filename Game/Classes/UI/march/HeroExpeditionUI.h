#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/march/HeroTeamPicker.h"
#include "base/SSString.h"
#include "base/core/DataStream.h"
#include "config/enums/MarchType.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class HeroQueueInfoCell;
namespace engine {
class Button;
class CheckBox;
class ListView;
class Text;
} // namespace engine

/// The march dispatch dialog: before a march leaves the city the player picks its heroes (or a preset queue),
/// sees its power, soldiers, load or stamina, the gold to fill the soldiers and the march time, and confirms.
/// The dialog does not know what it sends: the opener's callback gets the chosen heroes and starts the march.
///
/// Open it with its show data:
///
///     HeroExpeditionUI::showUI(false, {.dispatch = [=](const auto& heroes) { map->doMarch(...); },
///                                      .marchKind = EMarchType::Gather, .distance = tiles, .resourceKind = id});
///
/// A caller that hands a dialog's input on as a stream (the map's menus, the tutorial) writes the same data with
/// `writeShowData` and opens it with `showUIWithStream`; `readShowData` is the one place that reads it.
class HeroExpeditionUI : public IUniqueDialog<HeroExpeditionUI> {
public:
    /// Starts the march with the chosen heroes, in the order the dialog shows them.
    using DispatchCallback = std::function<void(const std::vector<int>& heroIds)>;

    /// The most heroes a march takes.
    static constexpr int kMaxHeroes = 5;
    /// The march kind of a dialog that was never told one.
    static constexpr int kDefaultMarchKind = 124;
    /// The march kind that costs stamina instead of carrying a load.
    static constexpr int kStaminaMarchKind = static_cast<int>(EMarchType::AttackMonster);

    struct ShowData {
        /// Empty: the confirm uploads the heroes and closes without marching.
        DispatchCallback dispatch = nullptr;
        /// An `EMarchType` value as the server numbers it.
        int marchKind = kDefaultMarchKind;
        /// Straight-line distance in tiles from the player's castle to the target.
        float distance = 0;
        /// The resource table id of a field to gather from; 0 for any other target.
        int resourceKind = 0;
        /// The most heroes this march may take (1 to 5); unset keeps what an open dialog has, 5 in a new one.
        std::optional<int> heroLimit = std::nullopt;
    };

    /// The stream form of the show data: the callback's address at full width, then the march kind, the distance,
    /// and the resource kind and hero limit when given. It points into `data`, which must live until the show
    /// returns; the dialog copies the callback.
    static Core::DataStream writeShowData(const ShowData& data);
    /// Reads the stream back from its start; a value it lacks keeps the one in `current`, except the resource
    /// kind, which is 0 then.
    static ShowData readShowData(const Core::DataStream& stream, ShowData current);
    static ShowData readShowData(const Core::DataStream& stream);

    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_gust.csb";

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void initData(const ShowData& data);
    void initData(const Core::DataStream& stream);

    /// A tap on a hero, in a list or a slot: adds or removes it.
    void onHeroClicked(int heroId);
    /// Applies preset queue `index` (0 to 4).
    void onUsePresetTeamClicked(int index);
    void onExpeditionButtonClicked();
    void onFullButtonClicked();
    /// The automatic-recruit switch: on for the check box's selected event, off for any other.
    void onCheckBoxClicked(engine::CheckBox* sender, int event);
    void onAutoOnButtonClicked(bool on);
    void onHeroDataChanged(const std::vector<int>& heroIds);
    void onPresetQueueInfoChanged();

    using IUniqueDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;
    /// Also "hero/<hero id>/<widget>" for a widget of a hero's cell in the lists, and "<n>" for the n-th cell.
    bool getWidgetAsync(const std::string& name, const WidgetCallback& callback) override;

    const std::vector<int>& getSelectedHeroes() const { return m_selected; }
    int getHeroLimit() const { return m_heroLimit; }
    int getMarchKind() const { return m_marchKind; }
    /// The gold that fills every chosen hero's soldiers, as last shown.
    int getFullFillGold() const { return m_fullFillGold; }
    bool isAutoRecruit() const { return m_autoRecruit; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;
    void onClose() override;

private:
    /// One of the five places of the team.
    struct HeroIconInfo {
        int heroId = 0;
        engine::Node* panel = nullptr;
        engine::Node* lock = nullptr;
        /// Made when first needed, then kept under the panel.
        HeroQueueInfoCell* cell = nullptr;
    };

    /// Orders the team, fills the slots and shows every figure and button.
    void _layoutSelectedHero();
    void greyPresetButtons();

    void showFigures(int power, int powerAfter, int soldiers, int soldiersAfter, int capacity);
    void showLoad(int64_t load, int loadAfter, int64_t heroLoadBonus);
    void showStamina();
    void showGold(int64_t cost);
    /// The line under the march time for a hunt.
    void showHuntPace();
    int marchTime(float slowestSpeed, float boostedSpeed, int64_t heroSpeedBonus) const;

    bool hasEnoughStamina() const;
    /// Heroes of the slots with fewer soldiers than a march needs.
    std::vector<int> findShortHeroes() const;
    void askAboutShortHeroes();
    void askToFill(bool thenMarch);
    void sendFill() const;
    void sendAutoRecruit(const std::vector<int>& heroes, bool evenNone) const;
    /// Hands the heroes to the opener's callback, uploads them and closes.
    void march(const std::vector<int>& heroes, bool withSound);

    std::array<HeroIconInfo, kMaxHeroes> m_slots{};
    std::vector<int> m_selected;
    std::vector<int> m_short;
    std::array<engine::Widget*, kMaxHeroes> m_presetButtons{};
    HeroTeamLists m_heroLists;

    DispatchCallback m_dispatch;
    int m_marchKind = kDefaultMarchKind;
    /// Thousandths of tiles.
    float m_distance = 0;
    bool m_autoRecruit = false;
    int m_fullFillGold = 0;
    int m_resourceWeight = 1;
    int m_resourceKind = 0;
    int m_heroLimit = kMaxHeroes;

    engine::Node* m_pTextNonehero_info = nullptr;
    engine::Button* m_pButtonPull = nullptr;
    engine::Button* m_pButtonGo = nullptr;
    engine::CheckBox* m_pCheckBoxOn = nullptr;
    engine::Text* m_pTextFairy = nullptr;
    engine::Text* m_pTextFairyhave = nullptr;
    engine::Text* m_pTextGoldnum = nullptr;
    engine::Text* m_pTextTime = nullptr;
    /// Under the time: how a hunt's pace differs from other marches'.
    engine::Text* m_pTextHuntPace = nullptr;
    engine::Text* m_pTextArmy = nullptr;
    engine::Text* m_pText_17 = nullptr;
    engine::Text* m_pText_18 = nullptr;
    engine::Text* m_pTextStamina = nullptr;
    engine::Text* m_pText_20 = nullptr;
    engine::Text* m_pText_21 = nullptr;
    engine::Text* m_pText_29 = nullptr;
    engine::Text* m_pTextPowerAdd = nullptr;
    engine::Text* m_pTextPower = nullptr;
    SSString m_fairyTextId;
    SSString m_fairyHaveTextId;
    SSString m_goldTextId;
    SSString m_timeTextId;
    SSString m_armyTextId;
    SSString m_armyAddTextId;
    SSString m_armyMaxTextId;
    SSString m_staminaTextId;
    SSString m_loadAddTextId;
    SSString m_staminaHaveTextId;
    SSString m_loadNameTextId;
    /// The caption of the load row when the march costs stamina instead.
    SSString m_staminaNameTextId;
    SSString m_powerAddTextId;
    SSString m_powerTextId;
};

#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "config/enums/BuildingOpearteType.h"

#include <map>

struct ClientBuildingInfo;
struct SoldierFunction;
struct TextInfo;
namespace engine {
class Button;
class ImageView;
class ListView;
class Text;
} // namespace engine

/// One city building at its level: name, level, picture and description, the lines of what it gives, a button to
/// its level table and, for some kinds, one that cancels its work, demolishes it or stops its trap production.
/// The operation that opened it picks the lines, the table and the action (see the tables in its .cpp).
class CBuildingDetailInfo : public IUniqueDialog<CBuildingDetailInfo> {
public:
    struct ShowData {
        int slot = 0;
        const ClientBuildingInfo* info = nullptr;
        /// The operation that opened the dialog; it picks the content.
        BuildingOpearteType kind = OPERATE_NONE;
    };

    void handleCustomData(const ShowData& data);
    /// A show for another building, or another operation, fills the whole dialog anew.
    void initData(const ShowData& data);

    const char* getUIFilePath() const override;

    void initButtonCancle();
    void onClickMoreDetailInfo();
    void onClickBtnBuildonce();
    void onRemoveBuilding();
    void onStopCreateTrap();
    void onClickBack() { closeUI(); }
    void setCancleButton(bool enable);
    void modifyButtonPosition();
    void SetInfo(const ClientBuildingInfo* info) { m_info = info; }
    const ClientBuildingInfo* GetBuildingInfo() const { return m_info; }
    int getIndex() const { return m_slot; }
    BuildingOpearteType getOperation() const { return m_operation; }
    void insertCustomItem(engine::Widget* item, int index);

    // What each kind of building gives at its level, as lines of the list.
    void funListResourceDetail();
    void funHometown();
    void funTrapDetail();
    void funWall();
    void funTower();
    void funStorage();
    void funLookTower();
    void funWishoPool();
    void funEmbassy();
    void funMarket();
    void funWarHall();
    void funHospital();
    void funExpedition();
    void funWalk();
    void funHorse();
    void funSky();
    void funCar();
    void funFairy();
    void funEquip();

private:
    using Section = void (CBuildingDetailInfo::*)();
    using Action = void (CBuildingDetailInfo::*)();

    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override { fillHeader(); }
    /// Name, level, picture, description, action buttons and troop kinds of the record held.
    void fillHeader();
    void addArmyCell();
    /// The list and the panels that sections show, as the layout has them.
    void clearSection();
    /// Adds a line at the end of the list; a line of a building without a row is skipped.
    void addLine(const std::string& icon, const TextInfo* name, const TextInfo* value, const TextInfo* extra = nullptr);
    /// The bonus a troop building gives its troops and the troop level it allows; the horse building's bonus
    /// title names the bonus too.
    void addSoldierLines(const SoldierFunction* row, const char* bonusId, const char* levelId, bool namedBonus);
    /// The action button away: the more-detail button moves to the middle.
    void hideAction();

    static const std::map<BuildingOpearteType, Section>& sections();
    static const std::map<BuildingOpearteType, Action>& actions();

    int m_slot = 0;
    const ClientBuildingInfo* m_info = nullptr;
    BuildingOpearteType m_operation = OPERATE_NONE;
    /// What the header shows; another record refills it.
    ShowData m_shown;
    int m_lineCount = 0;

    engine::Text* m_pTextBuildTitle = nullptr;
    engine::Text* m_pTextBuildlevel = nullptr;
    engine::Text* m_pTextBuildtxt = nullptr;
    engine::ImageView* m_pimgBuilding = nullptr;
    engine::ListView* m_pLayerBuildlist = nullptr;
    engine::Text* m_pTextBuildType = nullptr;
    engine::Text* m_pTextBuildPossess = nullptr;
    engine::Text* m_pTextBuildTlist = nullptr;
    engine::Button* m_pBtnBuildnow = nullptr;
    engine::Button* m_pBtnBuildmid = nullptr;
    engine::Button* m_pBtnBuildonce = nullptr;
    engine::Widget* m_pLayerArmy = nullptr;
    engine::Widget* m_pLayer_Hide = nullptr;
    engine::Text* m_pTextnum = nullptr;
    engine::ImageView* m_pimgarmyhide = nullptr;
    engine::Button* m_pBtnHelp = nullptr;
    engine::Text* m_pTextbuildinginfo = nullptr;
};

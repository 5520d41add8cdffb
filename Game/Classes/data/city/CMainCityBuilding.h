#pragma once

#include "base/DelayCaller.h"
#include "config/enums/AttributeNumber.h"
#include "config/enums/BuildingOpearteType.h"
#include "config/enums/BuildingState.h"
#include "config/enums/BuildingType.h"
#include "config/enums/ItemSpeedUpType.h"
#include "config/enums/ModelType.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Widget;
}
class CBuildingModel;
struct ClientBuildingInfo;
struct FariyFunction;
struct LevelUpInfo;
struct OpearteAction;
struct ResourceFunction;
struct tModelPopMenuInfo;

/// Which values of a level-up tip apply.
enum class LevelUpTipKind { None = 0, Values = 1, Percentages = 2 };

/// One building of the city: its work, its stock, its menu and what its slot shows. Only the server's records change
/// its state. It dies with the next building list, so keep its slot, not a pointer.
class CMainCityBuilding {
public:
    using Operations = std::vector<BuildingOpearteType>;

    static constexpr int kDefaultFairyType = static_cast<int>(AttributeNumber::ReserveSoldiers);

    CMainCityBuilding();
    virtual ~CMainCityBuilding();
    CMainCityBuilding(const CMainCityBuilding&) = delete;
    CMainCityBuilding& operator=(const CMainCityBuilding&) = delete;

    /// Like clear(), it leaves the state, the stock and the timers alone.
    void init(BuildingType type, int level);
    void clear();
    void specialTypeInit();

    BuildingType getBuildTpye() const { return m_type; }
    void setBuildTpye(BuildingType type) { m_type = type; }
    int getLevel() const { return m_level; }
    /// The slot that it stands on.
    int getIndex() const { return m_index; }
    void setIndex(int slot);
    BuildingState getNowStatus() const { return m_state; }
    void setStatus(BuildingState state) { m_state = state; }
    int getFairyType() const { return m_fairyType; }
    void setFairyType(int troopKind) { m_fairyType = troopKind; }
    void updateFairy() {}
    CBuildingModel& getModel() const { return *m_model; }

    // The table rows; null where the table has none.
    /// The row of the next level.
    const LevelUpInfo* getLevelUpInfo() const { return m_nextLevel; }
    const LevelUpInfo* getLvlUpInfo() const { return m_nextLevel; }
    const ClientBuildingInfo* getClientInfo() const { return m_clientInfo; }
    const ResourceFunction* getResourceFunction() const { return m_resource; }
    const FariyFunction* getFariyFunction() const { return m_training; }

    /// Being built, upgraded or demolished.
    bool isInRepair() const;
    bool isBusy() const { return m_state != BuildingState::Idle; }
    bool isEmptyPlace() const { return m_type == BuildingType::EmptyPlace || m_type == BuildingType::Uninitialised; }
    bool isResourceBuilding() const { return m_resource != nullptr; }
    bool isFairyBuilding() const { return m_training != nullptr; }
    bool isTrapBuilding() const { return m_type == BuildingType::TrapWorks; }
    bool isHospital() const { return m_type == BuildingType::Hospital; }
    bool isScienceBuilding() const { return m_type == BuildingType::Research; }
    bool isCanRemove() const;
    bool isFaryProduceOver() const;
    bool isTrapBuildOver() const;
    /// Whether its own work, or the traps or research that it houses, are counting down.
    bool isHaveTimeCounter() const;

    /// 0 changes nothing. When the time is over the building asks the server to finish the work.
    void setBuildingRemainTime(int seconds);
    int getBuildingRemainTime() const;
    /// The whole duration of the current work.
    int getBuildingAllTime() const;
    /// The seconds left of the city's yield boost.
    int getSpeedUpRemainTime() const;
    void setResSpeedUpTime(int /*seconds*/) {}

    void setStorage(int amount);
    /// As of the last update.
    int getStorage() const;
    void updateStorage();
    /// Per second, with the lord's effects.
    double getHarvestNum() const;
    /// Enough for the collect bubble.
    bool isResourceFull();
    bool isResourceMaxFull();

    void sendFinfishNow() const;
    void onTimeOver(int /*unused*/ = 0) const { sendFinfishNow(); }
    /// Empties the stock at once, without waiting for the reply.
    void sendCollect();
    void sendFairyCollect() const;
    void sendTrapCollect() const;

    /// What the ring menu offers now.
    Operations getNowOpearte();
    /// Always empty; menus use getNowOpearte().
    Operations getOperator() const { return {}; }
    void getNoneStatusOperator(Operations& operations);
    void getBuildStatusOperator(Operations& operations) const;
    void getUpgradeStatusOperator(Operations& operations) const;
    void getRemoveStatusOperator(Operations& operations) const;
    /// Appends the operation if the player holds an item that speeds up that kind of job.
    static void addOperatorByItemSpeedUp(Operations& operations, itemSpeedUpType job, BuildingOpearteType operation);
    static void removeOperate(Operations& operations, BuildingOpearteType operation);
    /// Adds prices and countdowns to a menu's own copy of an entry.
    void modifyOperation(OpearteAction& action, tModelPopMenuInfo& menuEntry) const;
    void onOperater(BuildingOpearteType operation) const;

    /// A tap: collects or finishes whatever is ready, or else opens the menu.
    void onClickEvent();
    void realClick(bool scroll);

    void showBuilding(engine::Widget* slotWidget);
    void updateModel(engine::Widget* slotWidget);
    bool createModel(engine::Widget* slotWidget, const std::string& layoutFile);
    /// False for a building that only ever shows its plain model.
    bool changeToSpecailModel(engine::Widget* slotWidget);
    void playRemoveEffect();

    // The gold that finishes each kind of job at once.
    int64_t getBuildSpeedUpGold() const;
    static int64_t getFairySpeedUpGold();
    static int64_t getHospitalSpeedUpGold();
    static int64_t getTrapSpeedUpGold();
    static int64_t getScienceSpeedUpGold();

    /// What the building's level gives, beside what the level before gave.
    LevelUpTipKind getLevelUpTip(int& oldValue, int& newValue, float& oldPercent, float& newPercent) const;

private:
    /// The level row that the current work follows.
    const LevelUpInfo* getWorkInfo() const;
    bool isWithinFreeTime() const;
    int64_t getFullThreshold() const;
    bool collectWhatIsReady();
    bool askLeagueForHelp() const;
    void getNoneStatusResource(Operations& operations);

    bool createPlainModel(engine::Widget* slotWidget);
    void changeToRepairModel(engine::Widget* slotWidget);
    /// True when the tip area is taken.
    bool updateRepair();
    void changToResourceFullModel(engine::Widget* slotWidget);
    void changeToFairyModel();
    void changeToHospital();
    void changeToTrap();
    void changeToScience();
    void changeToWishPool();
    void changeToPub();
    void changeToWall();
    bool showResearchHelp();
    void showTrapCollect();

    BuildingType m_type = BuildingType::Uninitialised;
    int m_level = 0;
    int m_index = 0;
    BuildingState m_state = BuildingState::Idle;
    int m_workEnd = 0;
    int m_fairyType = kDefaultFairyType;
    ModelType m_modelType{};
    double m_stored = 0;
    int m_storedAt = 0;

    const LevelUpInfo* m_nextLevel = nullptr;
    const ClientBuildingInfo* m_clientInfo = nullptr;
    const ResourceFunction* m_resource = nullptr;
    const FariyFunction* m_training = nullptr;

    std::unique_ptr<CBuildingModel> m_model;
    DelayCallerPtr m_workEndCall;
    DelayCallerPtr m_resourceFullCall;
    DelayCallerPtr m_researchFreeCall;
    DelayCallerPtr m_buildFreeCall;
};

#pragma once

#include "base/CallbackList.h"
#include "base/NumberValue.h"
#include "data/Manager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/city/UpRewardEntry.h"
#include "data/notify/INotifyMsgListioner.h"
#include "data/player/ILogicState.h"

#include <deque>
#include <map>

struct CMSG_BUILDING_INFO;
struct CMSG_BUILDING_OPERAT_RETURN;
struct CMSG_SYN_EFFECT_CHANGE;
struct MSG_BUILDING_INFO;

/// The city's buildings by slot, as the server reports them, and the layout editor. It redraws the city scene and
/// the dialogs that are open, and works without them.
class CBuildingDataManager : public Manager<CBuildingDataManager>,
                             public ILogicState,
                             public IGameReloaded,
                             public INotifyMsgListioner {
public:
    static constexpr int kNoSlot = -1;

    CBuildingDataManager() : INotifyMsgListioner(NoticeKind::ResourceStore) {}

    /// Null for an empty slot. While the layout is being edited, it finds a building where it has been moved to.
    CMainCityBuilding* getBuilding(int slot);
    /// The first in slot order.
    CMainCityBuilding* getBuildingByType(BuildingType type);
    const std::map<int, CMainCityBuilding>& getAllBuildings() const { return m_buildings; }
    /// 0 when there is no such building.
    int getHighestLvl(BuildingType type) const;
    /// These two answer `kNoSlot` when there is none.
    int getHighestLvlBuidingIndex(BuildingType type) const;
    int getEmtpyIndexByBuildingType(BuildingType type);
    int getBuildingNums(BuildingType type) const;
    /// Whether a worker is on that slot.
    bool isBuildingInRepair(int slot) const;
    /// Whether the next level's conditions and costs are met. True for an empty slot.
    bool getBuildingCanLevelUp(int slot);

    /// The city's yield without effects, per second and per hour.
    int getResoureYieldSecond(AttributeNumber resource) const;
    int getAllResourceHavestNum(AttributeNumber resource) const;
    bool isAnyResourceFull();
    int getAllHostpitalCap() const;
    int getAllHostpitalCapWithEffect() const;
    /// How many troops can be trained at once.
    int getAllFairProduceMax() const;
    /// Appends the troop kind with that number.
    void getAllFairProduceMax(std::vector<NumberValue>& limits) const;
    /// The level-ups whose rewards wait to be shown, oldest first; the reward dialog takes them one by one.
    std::deque<UpRewardEntry>& getUpRewardData() { return m_upRewards; }

    /// Builds on an empty slot, or upgrades when `targetLevel` is above 1. With gold the work is done at once.
    void sendBuild(int slot, BuildingType type, int targetLevel, bool withGold = false);
    void sendFinfishNow(int slot);
    void sendTimeOver(int slot);
    void sendCollect(int slot);
    void sendCancleBuiding(int slot);
    void sendCancleUpgrade(int slot);
    void sendCancleRemove(int slot);
    void sendRemoveBuilding(int slot);
    void sendIncreamOver(int slot);
    void sendGoldResSpeedUp(int slot);
    void sendGoldBuildSpeedUp(int slot);
    void sendItemResSpeedUp(int slot, int value);
    void sendItemBuildSpeedUp(int slot, int itemId, int count);
    /// Cancels the building's work, or demolishes an idle one. Does nothing unless it is still in `state`.
    void cancelNowBuildingStatus(BuildingState state, int slot);

    void setFairyType(int slot, int troopKind);
    void setBuildingRepairTime(int slot, int seconds);
    void updateBuilding(int slot, BuildingType type, int level);
    void clearBuilding(int slot);

    void showBuilding(int slot);
    void showAllBuilding();
    void showbuildingByType(BuildingType type);
    void showAllResourceBuilding();
    void showBuildingInRepair();
    /// Those that may show a league-help bubble.
    void showHelpBuilding();

    /// Called after the reply to a building request.
    void bindBuildingDataManager(const CallbackOwner* owner, std::function<void()> callback);
    void unBindBuildingDataManager(const CallbackOwner* owner) { m_callbacks.unbind(owner); }
    /// Called once the server has sent the whole city, after its buildings are shown.
    void bindCityArrived(const CallbackOwner* owner, std::function<void()> callback)
    {
        m_cityArrived.bind(owner, std::move(callback));
    }

    bool isInEditStatus() const { return m_editing; }
    void startEdit();
    /// A tap in the editor: the first picks a slot, the second swaps it with another.
    void putEditIndex(int slot);
    /// Puts every building back.
    void errorEdit();
    /// Sends the swaps. The buildings are found on their new slots once the server's next list has come.
    void endEdit();

    /// Plans the device notice for when the store on that slot is full again.
    void msgNotice(int slot);
    void NpcTip(int number);

    LogicStateType getType() const override { return LogicStateType::Buildings; }
    void calculateState() override;
    void OnGameReloaded() override;

private:
    struct Swap {
        int pickedSlot = 0;
        int targetSlot = 0;
    };

    void init() override;
    void onMsgSynBuildingBaseInfo(const CMSG_BUILDING_INFO& message);
    void onMsgSynSingleBuilding(const CMSG_BUILDING_OPERAT_RETURN& message);
    void onMsgBuildingBaseInfoData(const MSG_BUILDING_INFO& record);
    void onMsgEffect(const CMSG_SYN_EFFECT_CHANGE& message);
    void showReply(const CMSG_BUILDING_OPERAT_RETURN& message);
    /// The resources of a cancelled job fly back to the bar.
    void flyCosts(int slot, const CMainCityBuilding& building);
    void playFinish(int slot);
    /// Opens the news of what a building's new level brings, once the tutorial's mask lets the player's touches go:
    /// opened below a mask that holds them, the news could not be closed, and over a screen that the guide points
    /// into, its links would take the player away from it. A later level's news takes the place of one that waits.
    void showLevelNews(BuildingType type, int level);
    void refreshAfterReply();
    void removeBuildingLater(int slot);
    void removeAllBuildings();
    void demolish(const CMainCityBuilding& building, int slot);
    void swapWithPicked(int slot);
    void resetEditor(bool editing);

    std::map<int, CMainCityBuilding> m_buildings;
    /// By slot: the demolished and cancelled buildings whose display is about to go.
    std::map<int, DelayCallerPtr> m_pendingRemovals;
    std::deque<UpRewardEntry> m_upRewards;
    /// The level whose news waits for the tutorial's mask to let the player's touches go; None for none.
    BuildingType m_heldNewsType = BuildingType::None;
    int m_heldNewsLevel = 0;
    CallbackList<> m_callbacks;
    CallbackList<> m_cityArrived;
    bool m_editing = false;
    int m_pickedSlot = kNoSlot;
    std::vector<Swap> m_swaps;
};

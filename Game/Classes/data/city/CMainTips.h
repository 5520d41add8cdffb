#pragma once

#include "app/load/IGameLoadListener.h"
#include "base/CallbackList.h"
#include "data/Manager.h"
#include "data/player/IUserListener.h"

#include <optional>

struct MainTipsData;

/// The "NoteType" of the quick-note table.
enum class MainTipType : int32_t {
    HospitalFull = 1,
    CanDonate = 2,
    HospitalIdle = 3,
    FreeHeroDraw = 4,
    FreeGoldHeroDraw = 5,
    TroopsTrained = 6,
    ResearchIdle = 7,
    EnergyFull = 8,
    TrapsBuilt = 9,
    ResourceFull = 10,
    TrainingIdle = 11,
    /// Not a tip: it hides the bubble.
    Refresh = 12,
};

/// The reminders of the main screen's bubble: when each applies and what a tap on it does. Nothing picks one to show;
/// every refresh hides the bubble.
class CMainTips : public Manager<CMainTips>, public IUserListener, public IGameLoadListener {
public:
    void refreshEvent() { refreshUI(MainTipType::Refresh, nullptr); }
    /// Makes `type` the tip shown and tells the screen that shows it.
    void refreshUI(MainTipType type, const MainTipsData* row);
    /// The tip last given to `refreshUI`; none before the first.
    std::optional<MainTipType> shownTip() const { return m_shown; }
    /// Called whenever `refreshUI` gives a tip, the same one again included.
    void bindTipChanged(const CallbackOwner* owner, std::function<void()> callback)
    {
        m_tipChanged.bind(owner, std::move(callback));
    }
    void clickEvent(MainTipType type);
    /// The condition of a tip; false for any other type.
    static bool applies(MainTipType type);

    static bool isHosptialFull();
    static bool isCanDonate();
    static bool isHospitalEmpty();
    static bool isFreeHeroCanDraw();
    static bool isGoldHeroFree();
    static bool isFairyFinish();
    static bool isScienceEmpty();
    static bool isFullMp();
    static bool isCanCollectTrap();
    static bool isResourceFull();
    static bool isFairyEmpty();

    using IUserListener::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;
    void onMainPlayerExtraAttr(ExtraAttributeNumber attribute) override;
    void onComplete() override { refreshEvent(); }

private:
    void init() override;

    std::optional<MainTipType> m_shown;
    CallbackList<> m_tipChanged;
};

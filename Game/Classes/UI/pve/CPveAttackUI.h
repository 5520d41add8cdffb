#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"
#include "data/pve/IPveListener.h"

struct CheckpointInfo;

namespace engine {
class ListView;
class Text;
} // namespace engine

/// How a stage stands for the player, as the map computed it.
enum class E_FIGHT_STATE { Locked = 0, Open = 1, Passed = 2 };

/// A campaign stage before the attack: its title, the enemy heroes, what it may drop, its energy cost and the
/// enemy's power, the pass condition and the day's attacks. From here the player picks heroes for a fight or
/// sweeps the stage. The enemies speak their lines in bubbles while it is open. The stars and the day's attacks
/// follow the campaign while it stays open, as when a sweep fights the stage from over it.
class CPveAttackUI : public IUniqueDialog<CPveAttackUI>, public IPveListener {
public:
    CPveAttackUI();
    ~CPveAttackUI() override;

    struct ShowData {
        int stageId = 0;
        /// Accepted as the caller computed it; it does not change what is shown.
        E_FIGHT_STATE state = E_FIGHT_STATE::Open;
    };

    const char* getUIFilePath() const override { return "ui/pve_map_1.csb"; }

    void initData(const ShowData& data);
    /// Null does nothing.
    void showInfo(const CheckpointInfo* stage, E_FIGHT_STATE state);
    /// The stage shown; 0 for none.
    int getStageId() const;
    /// Whether the day's attacks are used up; when they are, says so in a message box.
    bool isMaxAttack() const;
    /// Starts the enemies' line with that index, one after another.
    void doNpcTalk(int index);
    void onBtnMarch();
    void onBtnAutoFight();

    void onPveEvent(E_PVE_EVENT event, int value) override;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    /// The stars panels and the day's attacks, as the campaign has them now.
    void showProgress();
    void showEnemies();
    void showRewards();

    engine::Node* m_pPanel_1 = nullptr;
    engine::Node* m_pPanel_2 = nullptr;
    engine::Text* m_pTextInfo = nullptr;
    engine::Text* m_pTextNeed_energy_num = nullptr;
    engine::Text* m_pTextTroops = nullptr;
    engine::Text* m_pTextPveclearance_condition = nullptr;
    engine::Text* m_pTextPveclearance = nullptr;
    engine::ListView* m_pListView_Hero = nullptr;
    engine::ListView* m_pListView = nullptr;
    engine::Text* m_pTextMax_num = nullptr;
    SSString m_titleFormat;
    SSString m_energyFormat;
    SSString m_powerFormat;
    SSString m_conditionFormat;
    SSString m_attackCountFormat;
    const CheckpointInfo* m_stage = nullptr;
};

#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/mail/monster/MonsterRewardSlots.h"

#include <string>

/// The panel of a first kill: what it unlocks and the rewards that only the first kill brings.
class CMailMonsterFirstKillCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/mail_monster_cell1.csb";

    static CMailMonsterFirstKillCell* create();

    void flashUI(const MonsterBattleReport& report);
    engine::Size getUISize() const;

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

private:
    MonsterRewardSlots m_slots;
    engine::Text* m_pTextLevelunlock = nullptr;
    std::string m_levelUnlockTextId;
};

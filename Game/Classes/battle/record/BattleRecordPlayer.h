#pragma once

#include "battle/record/BattleRecord.h"

#include <memory>
#include <string_view>

namespace battle {

class BattleRecorderInterface;

/// Turns the text of a battle record into the fight that the server computed.
class BattleRecordPlayer {
public:
    /// Records of a later version are read but not fought.
    static constexpr uint32_t kNewestVersion = 1000000;

    BattleRecordPlayer();
    ~BattleRecordPlayer();

    /// Forgets any earlier record and builds the battle; 1 on success, else 0, also for a record beyond the limits.
    /// Call it on the main thread, since it may load the tables, and not while the battle it forgets is being fought.
    int init(std::string_view text, const BattleRecord::Limits& limits = {});
    /// Fights the battle on the calling thread; 1 when the attackers win, else 0. The recorder may be null.
    /// A battle is fought once: a further call reports nothing and repeats the result.
    int play(BattleRecorderInterface* recorder);

    const BattleRecord& getRecord() const { return m_record; }
    /// Null unless `init` succeeded.
    const CBattle* getBattle() const { return m_battle.get(); }

    static std::unique_ptr<CBattle> makeBattle(const BattleRecord& record);
    /// Each army followed by its hero, then the towers, then the traps.
    static SidePtr convertRecordToFightSide(const BattleRecord::Group& group);

private:
    BattleRecord m_record;
    std::unique_ptr<CBattle> m_battle;
};

} // namespace battle

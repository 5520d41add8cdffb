#pragma once

#include "battle/fight/BattleRecorderInterface.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <string>

namespace battle {

struct BattleConfigInfo;

/// Who caused a result, and when.
struct ResultSource {
    SkillEffectTimingType timing;
    const UnitPtr& caster;
    const CSkillEffect* effect;
    uint32_t index;
};

using ResultValues = std::initializer_list<std::pair<const SkillEffectType, int32_t>>;

/// One battle between the attackers (side one) and the defenders (side two). It is fought once.
///
/// In each round every living unit has a turn, fastest first; units of equal speed form a bout and act in random order.
///
/// A fight draws from its thread's generator, which it seeds when it starts: a fight held up in its recorder holds up
/// no battle built or fought on another thread.
class CBattle {
public:
    /// For `fight(sideOne, sideTwo)`.
    CBattle(BattleType type, uint32_t extra);
    /// A seed of 0 is replaced by one from the clock.
    CBattle(BattleType type, const SidePtr& sideOne, const SidePtr& sideTwo, int seed, uint32_t extra);

    static int generateSeed();

    /// Runs the whole fight; 1 when side one wins, else 0. The recorder may be null.
    int fight(BattleRecorderInterface* recorder);
    /// The same with other sides and a seed from the clock.
    int fight(const SidePtr& sideOne, const SidePtr& sideTwo);

    const SidePtr& getSideOne() const { return m_sideOne; }
    const SidePtr& getSideTwo() const { return m_sideTwo; }
    const SidePtr& getOwnSide(const CFightUnit& unit) const;
    const SidePtr& getEnemySide(const CFightUnit& unit) const;
    BattleType getBattleType() const { return m_type; }
    const BattleConfigInfo& getConfig() const { return m_config; }
    int getSeed() const { return m_seed; }
    uint32_t getExtra() const { return m_extra; }
    /// 0 before the first round.
    int getRound() const { return m_round; }
    uint32_t getMaxRound() const;
    bool isOver() const;
    /// 1 once side one has won.
    int getResult() const { return m_sideOneWon ? 1 : 0; }

    void setProperty(const std::string& key, const std::string& value) { m_properties[key] = value; }
    std::string getProperty(const std::string& key) const;

    void checkBattleVictory(BattleType type);
    /// Whether a fight of that type ends on the share of the defenders lost (checkPveVictory), not on the power.
    static bool weighsLostShare(BattleType type) { return type == BattleType::Monster || type == BattleType::Campaign; }
    /// The side that is left wins, else the one that lost less power; the defenders win ties.
    void checkDefaultBattleVictory();
    /// The attackers win if they survive and have killed more than a set share of the enemy.
    void checkPveVictory();
    /// The share of the defenders' soldiers lost, in ten-thousandths, as checkPveVictory weighs it against the share
    /// that wins (`pveWinRate`); empty where no share is weighed: a side with no soldiers left or none at the start.
    std::optional<int64_t> pveLostShare() const;

    // The steps of a turn. `damaged` collects the units whose booked losses are applied at its end.

    /// One attack: chooses the targets and hits each.
    void launch(const UnitPtr& attacker, UnitSet& damaged, double scale, uint32_t index);
    /// Taunts come first, then the attacker's attack order, then its AI.
    UnitList chooseAttackTarget(const UnitPtr& attacker, const UnitSet& excluded, uint32_t index) const;
    /// One hit with all that it sets off. Returns the attack scale left over.
    double doAttack(const UnitPtr& attacker, const UnitPtr& target, double scale, UnitSet& damaged, bool isOverflow,
                    uint32_t index);

    // The reports do nothing without a recorder.
    BattleRecorderInterface* getRecorder() const { return m_recorder; }
    void setRecorder(BattleRecorderInterface* recorder) { m_recorder = recorder; }
    void reportEvent(FightEventType event, const UnitPtr& unit = nullptr) const;
    void reportResult(const ResultSource& source, const UnitPtr& unit, ResultValues values) const;
    void reportResults(const ResultSource& source, const ResultList& results) const;

private:
    void setSides(const SidePtr& sideOne, const SidePtr& sideTwo);
    bool isSideWipedOut() const;
    void raiseTiming(SkillEffectTimingType timing);
    void beforeFight();
    void beforeRound();
    void onRound();
    void onBout(const UnitList& units);
    void afterRound();
    void afterFight();

    void takeTurn(const UnitPtr& unit);
    /// True when the unit gave up its attacks for it.
    bool sacrifice(const UnitPtr& unit, const CSkillEffect& effect, UnitSet& damaged);
    void chainAttacks(const UnitPtr& unit, const CSkillEffect& effect, UnitSet& damaged);

    const BattleConfigInfo& m_config;
    BattleType m_type;
    uint32_t m_extra;
    SidePtr m_sideOne;
    SidePtr m_sideTwo;
    int m_seed = 0;
    int m_round = 0;
    bool m_sideOneWon = false;
    std::map<std::string, std::string> m_properties;
    BattleRecorderInterface* m_recorder = nullptr;
};

} // namespace battle

#pragma once

#include <cstdint>

namespace battle {

/// The points of a fight at which effects act.
enum class SkillEffectTimingType : uint32_t {
    FightStart = 1,
    BeingAttacked = 3,
    Attacking = 4,
    RoundStart = 5,
    AttackStart = 6,
    HitReaction = 8,
};

/// Below 200: what a reported value means. From 200: what an effect rule does, with the meaning of its values.
enum class SkillEffectType : uint32_t {
    None = 0,

    AttackValue = 1,
    DefenseValue = 2,
    ShieldLeft = 4, ///< negated
    AttackSpeedValue = 5,
    CritRate = 6,
    DodgeRate = 7,
    ParryRate = 8,
    Soldiers = 9, ///< negative when lost, like the losses below
    CriticalLoss = 11,
    DodgedLoss = 12,
    ParriedLoss = 13,
    SplashLoss = 14,
    OverflowLoss = 15,
    AttackRate = 16,
    DefenseRate = 17,
    AttackSpeedRate = 18,
    DamageFactor = 19, ///< positive: deals more; negative: takes less
    HpRate = 20,
    ShadowShare = 21,

    // Applied to their subject whenever their timing comes; the changes add up and never expire.
    AddAttackRate = 200,
    AddDefenseRate = 201,
    AddHpRate = 202,
    AddDamage = 203,
    AddAttackSpeedRate = 204,
    AddAttackSpeedValue = 205,
    AddCritRate = 206,
    AddDodgeRate = 207,
    HealByLimit = 212, ///< share of the hero's army limit
    RestoreLost = 213, ///< share of the soldiers lost
    AddDamageReduce = 227,
    RaiseHpRate = 230,      ///< never negative
    RaiseDefenseRate = 231, ///< never negative
    DefenseToAttack = 235,  ///< share of the defence
    AddParryRate = 240,
    Summon = 244,           ///< share of the initial amount
    RestoreFrontArmy = 245, ///< share of the soldiers lost
    Shadow = 250,           ///< share of the hero's army limit

    // Asked for during a unit's turn.
    ChainAttack = 208, ///< chance, attack scale, most attacks
    Sacrifice = 260,   ///< enemies, kind, share of the unit's hit points

    // Asked for when targets are chosen.
    ReplaceAttackOrder = 221, ///< mask, count
    ReplaceAttackAi = 222,    ///< AI, count
    Mark = 223,
    Taunt = 224, ///< the army type drawn to the holder

    // Asked of the attacker while a hit is calculated.
    StrengthenHit = 228,
    DamageByAmount = 229,
    ScaleAttack = 232,
    DamageByKills = 233,
    AttackFromSpeed = 234,
    CritDamage = 236,
    DamageByLosses = 237,
    CritChance = 238,
    ScaleCounterAttack = 251,
    PierceDefenseRate = 252,
    PierceDefenseValue = 253,
    StackCritDamage = 258,    ///< 18, growth per critical hit
    ExtraAttacksOnCrit = 266, ///< chance, attacks

    // Asked of the target while a hit is calculated.
    Shield = 209, ///< capacity
    SoftenHit = 210,
    DodgeChance = 239,
    ParryChance = 241,
    StoreDamage = 254,     ///< share absorbed, enemies struck with it after the hit, share released
    DamageThreshold = 264, ///< the most damage that is ignored

    // Asked for after a hit.
    Reflect = 211,           ///< rate on top of the whole damage
    RestoreFromDamage = 216, ///< the most damage that counts
    Splash = 226,            ///< share of the damage
    CounterWhenHit = 246,    ///< attack scale
    StrikeByAmount = 255,    ///< share of the striker's soldiers, times per round
    ParryReaction = 256,     ///< kind, value
    GuardWhenHit = 257,      ///< kind, chance gained
    DeathRally = 259,        ///< unused, kind and amount in one
    DodgeCounter = 261,      ///< 16, attack scale
    ResistStrike = 265,      ///< chance, share resisted

    // Only in status effects, before the battle.
    AddHomeAttackRate = 242,
    AddHomeDefenseRate = 243,
    AddAllRates = 248,
    AddAttackValue = 249,
    AddDefenseValue = 262,
    AddHpValue = 263,
};

} // namespace battle

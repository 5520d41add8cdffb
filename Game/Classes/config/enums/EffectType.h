#pragma once

#include <cstdint>

/// What a buff effect changes. Rates and speeds are in ten-thousandths; the rest are counts or seconds.
enum class EffectType : int32_t {
    None = 0,
    SoldierMoveSpeed = 1,
    MarchSpeed = 2,
    SoldierCapacityRate = 3,
    SoldierCapacityValue = 4,
    MarchLoad = 5,
    PeaceShield = 6,
    TradeLoad = 10,
    TradeTaxCut = 11,

    BuildSpeed = 100,
    ResearchSpeed = 101,
    StorageAmount = 102,
    HospitalCapacity = 103,
    HealSpeed = 104,
    HealCostCut = 105,
    TrainSpeed = 107,
    StorageRate = 108,
    CityDurability = 109,
    FreeBuildSeconds = 110,
    ExtraMarches = 111,
    TrapSpeed = 113,
    TrapCapacity = 114,
    EnergyRecovery = 115,
    TrainCostCut = 118,

    AllYield = 150,
    FoodYield = 151,
    WoodYield = 152,
    IronYield = 153,
    SilverYield = 154,

    AttackRate = 200,
    DefenceRate = 201,
    HpRate = 202,
    DamageAddition = 203,
    AttackSpeedRate = 204,
    AttackSpeedValue = 205,
    CritRate = 206,
    DodgeRate = 207,
    DamageReduce = 227,
    ParryRate = 240,
    DefenderAttackRate = 242,
    DefenderDefenceRate = 243,
    SoldierLevel = 247,
    /// Attack, defence, hit points and attack speed together.
    AllStatsRate = 248,
    AttackValue = 249,
    DefenceValue = 262,
    HpValue = 263,

    ExtraDominions = 301,
    DominionBuildSpeed = 302,
    ReinforcementCount = 304,
    RallyCount = 305,
    HelpSeconds = 306,
    HelpCount = 307,
    GarrisonCapacity = 353,
};

/// Whom a buff effect reaches.
enum class EffectTarget : int32_t {
    None = 0,
    Lord = 1,
    Heroes = 2,
    Soldiers = 3,
    HeroesAndSoldiers = 4,
    Towers = 5,
    Traps = 6,
};

/// Which units of a battle a buff effect reaches.
enum class EffectRange : int32_t {
    None = 0,
    /// One hero with its army.
    Self = 1,
    OwnUnits = 2,
    OwnSide = 3,
    EnemyMainUnits = 4,
    EnemySide = 5,
};

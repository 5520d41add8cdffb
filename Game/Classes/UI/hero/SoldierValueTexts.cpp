/*
 * Copies one soldier record into the labels of a page by fixed keys: first the plain values, then
 * the "Ex" labels beside them. setBonus receives the raised value and the plain one.
 */
#include "UI/hero/SoldierValueTexts.h"

#include "UI/common/KeyedTexts.h"
#include "data/hero/ClientSoldierInfo.h"

void showSoldierValues(const KeyedTexts& texts, const ClientSoldierInfo& soldier)
{
    texts.set("Soldier_Name", soldier.getNameText());
    texts.set("Soldier_Lv", soldier.level);
    texts.set("Soldier_Hp", soldier.hp);
    texts.set("Soldier_Attack", soldier.attack);
    texts.set("Soldier_Def", soldier.defence);
    texts.set("Soldier_AttackSpeed", soldier.attackSpeed);
    texts.set("Soldier_MoveSpeed", soldier.moveSpeed);
    texts.set("Soldier_Load", soldier.load);
    texts.set("Soldier_Power", soldier.power);
    texts.set("Soldier_ArmyType", soldier.getArmyTypeText());
    texts.setBonus("Soldier_LvEx", soldier.levelEx, soldier.level);
    texts.setBonus("Soldier_HpEx", soldier.hpEx, soldier.hp);
    texts.setBonus("Soldier_AttackEx", soldier.attackEx, soldier.attack);
    texts.setBonus("Soldier_DefEx", soldier.defenceEx, soldier.defence);
    texts.setBonus("Soldier_AttackSpeedEx", soldier.attackSpeedEx, soldier.attackSpeed);
    texts.setBonus("Soldier_MoveSpeedEx", soldier.moveSpeedEx, soldier.moveSpeed);
    // Load works out its own difference: a load of 100 raised to 120 shows 20. With no gain the
    // label is cleared, so a page filled again does not keep the bonus of the soldier before.
    if (soldier.loadEx - soldier.load > 0)
        texts.set("Soldier_LoadEx", soldier.loadEx - soldier.load);
    else
        texts.clear("Soldier_LoadEx");
    // The soldier record keeps no power with bonuses.
    texts.clear("Soldier_PowerEx");
}

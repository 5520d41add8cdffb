#pragma once

class ClientSoldierInfo;
class KeyedTexts;

/// Fills the soldier value labels that the hero's pages share, by their keys ("Soldier_Hp", "Soldier_HpEx", ...):
/// each value, and beside it what effects add when that is at least 1.
void showSoldierValues(const KeyedTexts& texts, const ClientSoldierInfo& soldier);

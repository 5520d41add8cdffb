#pragma once

#include "base/NumberValue.h"
#include "config/Table.h"

#include <map>
#include <string>
#include <vector>

/// Times and resources are those of one unit.
struct FariyData {
    int ID = 0;
    int ATK = 0;
    int DEF = 0;
    int HP = 0;
    int UpKeep = 0;
    int Power = 0;
    int OneProTime = 0;
    int OneReliveTime = 0;
    int ATKOrder = 0;
    int ATKSpeed = 0;
    int Move_Speed = 0;
    std::string Name;
    std::string Model;
    std::string IconBody;
    std::string IconHalf;
    std::string IconSmall;
    std::string Info;
    std::vector<NumberValue> OneProNeedR;
    std::vector<NumberValue> OneReliveNeedr;
    std::vector<NumberValue> OneDelRestoreR;
};

/// The troops ("fairies") that the city trains, heals and keeps.
class CFariyConfig : public Table<CFariyConfig> {
public:
    CFariyConfig() { init(); }

    const FariyData* getFariyData(int id) const { return findRow(m_fairies, id); }

private:
    void init();

    std::map<int, FariyData> m_fairies;
};

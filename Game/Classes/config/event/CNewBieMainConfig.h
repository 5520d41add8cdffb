#pragma once

#include "base/NumberValue.h"
#include "config/Table.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

/// What the key of a priority on the newcomer page is.
enum class eActivePriority : int32_t {
    PageEntry = 0,
    ServerActivity = 1,
};

struct NewBieMainData {
    int Type = 0;
    int priority = 0;
    /// Always 0: a row with an activity id only sets that activity's priority.
    int ActivityID = 0;
    std::string Image;
};

struct FlowerLastTime {
    int Id = 0;
    int Start_Time = 0;
    int Duration_Time = 0;
};

struct InvestData {
    int Id = 0;
    int Lv = 0;
    int Value = 0;
    std::vector<IDValue> Reward;
};

/// Whether a step of the investment plan can be collected now: the plan bought, the step not collected yet, and the
/// town hall at the step's level. The claim is offered and granted by this one rule.
inline bool isInvestmentDue(const InvestData& step, bool planBought, bool collected, int townHallLevel)
{
    return planBought && !collected && townHallLevel >= step.Lv;
}

struct RechargeData {
    int Id = 0;
    int Value = 0;
    std::vector<IDValue> Reward;
};

struct NewBieSignData {
    int Id = 0;
    std::vector<IDValue> Reward;
};

/// The events of a new player's first days: the page that lists them, the flower, the investment
/// plan, and the rewards for buying gold and for signing in.
class CNewBieMainConfig : public Table<CNewBieMainConfig> {
public:
    CNewBieMainConfig() { init(); }

    /// Replaces every row.
    void init();

    const std::map<int, NewBieMainData>& getAll() const { return m_entries; }
    const NewBieMainData* getData(int type) const { return findRow(m_entries, type); }
    /// 0, which is below every listed priority, for what the file does not list.
    int getPriority(int key, eActivePriority kind) const { return findValue(m_priorities, std::pair(kind, key)); }

    int getFlowerCount() const { return m_flowerCount; }
    int getFlowerScaleCount() const { return m_flowerScaleCount; }
    const FlowerLastTime* getFlower(int id) const { return findRow(m_flowerStages, id); }
    /// The day's flower windows, by id.
    const std::map<int, FlowerLastTime>& getFlowerWindows() const { return m_flowerStages; }
    float getFlowerScal(int flowerTime) const { return findValue(m_flowerScales, flowerTime); }

    int getInvestRechargeLimit() const { return m_investRechargeLimit; }
    int getInvestPrice() const { return m_investPrice; }
    /// The sum of the steps' values.
    int64_t getInvestTotal() const { return m_investTotal; }
    const InvestData* getInvest(int id) const { return findRow(m_investments, id); }
    const std::map<int, InvestData>& getAllInvest() const { return m_investments; }

    const RechargeData* getCharge(int id) const { return findRow(m_charges, id); }
    const std::map<int, RechargeData>& getAllCharge() const { return m_charges; }
    const NewBieSignData* getSign(int id) const { return findRow(m_signIns, id); }
    const std::map<int, NewBieSignData>& getAllSign() const { return m_signIns; }

private:
    void loadTodayActive();
    void loadFlower();
    void loadInvest();
    void loadCharge();
    void loadSign();

    std::map<int, NewBieMainData> m_entries;
    std::map<std::pair<eActivePriority, int>, int> m_priorities;
    int m_flowerCount = 0;
    int m_flowerScaleCount = 0;
    std::map<int, FlowerLastTime> m_flowerStages;
    std::map<int, float> m_flowerScales;
    int m_investRechargeLimit = 0;
    int m_investPrice = 0;
    int64_t m_investTotal = 0;
    std::map<int, InvestData> m_investments;
    std::map<int, RechargeData> m_charges;
    std::map<int, NewBieSignData> m_signIns;
};

#pragma once

#include <vector>

enum class LogicStateType {
    LeagueTechnology = 0,
    CityBoosts = 1,
    DominionOffice = 2,
    LeagueDominions = 3,
    Research = 4,
    Vip = 5,
    Buildings = 6,
};

/// A source of bonuses: it keeps the list of buff-effect ids that it grants now. See CLogicStateManager.
class ILogicState {
public:
    virtual ~ILogicState() = default;

    virtual LogicStateType getType() const = 0;
    /// Refills the list from the owner's data.
    virtual void calculateState() = 0;

    const std::vector<int>& getVec() const { return m_effectIds; }
    /// For the owner to call whenever its data has changed. In game the bonuses apply at once, otherwise when the
    /// load completes.
    void onChange();

protected:
    /// The emptied list, to be refilled.
    std::vector<int>& getClearVec();

private:
    std::vector<int> m_effectIds;
};

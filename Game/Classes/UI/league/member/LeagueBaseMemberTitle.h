#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

/// The title row of a collapsible group in the league's grouped lists: members by rank, offices by territory
/// level, ranks to hand out. Whether the group is open lives in its two indicators and nowhere else.
class LeagueBaseMemberTitle : public IBaseUIComponent {
public:
    bool isOpened() const;
    void setOpened(bool open);

protected:
    /// Finds the standard indicators unless a derived title has set its own first, and hides both.
    void initController() override;

    engine::Node* m_pClosed = nullptr;
    engine::Node* m_pOpened = nullptr;
};

#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The league's members.
class LeagueMemberUI : public UnbuiltDialog<LeagueMemberUI> {
public:
    /// Shows only those who have asked to join.
    void showPendingMemberOnly();
};

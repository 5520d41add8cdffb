#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The offices of the territory that CDominionMemberManager shows.
class CDominionMembersUI : public UnbuiltDialog<CDominionMembersUI> {
public:
    void showInfo();
    void updateBaseUI();
    void updateCellByPlaceID(unsigned placeId);
    /// The same, and the detail panel when it shows that office.
    void updateCellByPlaceIDEx(unsigned placeId);
};

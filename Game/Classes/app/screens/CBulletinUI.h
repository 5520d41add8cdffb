#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The operators' urgent notice.
class CBulletinUI : public UnbuiltDialog<CBulletinUI> {
public:
    void initUI(const char* text);
};

#pragma once

#include "unbuilt/UnbuiltDialog.h"

struct CMSG_HERO_DRAW_RETURN;

/// Reveals the results of ten hero draws.
class DrawTenEffect : public UnbuiltDialog<DrawTenEffect> {
public:
    void setInfo(const CMSG_HERO_DRAW_RETURN& message);
};

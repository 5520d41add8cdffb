#pragma once

#include "unbuilt/UnbuiltDialog.h"

struct CMSG_HERO_DRAW_RETURN;

/// Reveals the result of a single hero draw.
class DrawOneEffect : public UnbuiltDialog<DrawOneEffect> {
public:
    void setInfo(const CMSG_HERO_DRAW_RETURN& message);
};

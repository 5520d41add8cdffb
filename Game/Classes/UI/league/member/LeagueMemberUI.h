#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The league's members.
class LeagueMemberUI : public UnbuiltDialog<LeagueMemberUI> {};

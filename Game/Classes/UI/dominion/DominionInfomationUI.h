#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// A territory's news, as DominionInfomationManager last received it.
class DominionInfomationUI : public UnbuiltDialog<DominionInfomationUI> {};

#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The VIP levels and their benefits.
class CVipUI : public UnbuiltDialog<CVipUI> {};

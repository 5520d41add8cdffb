#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The events page.
class CActiveWebUI : public UnbuiltDialog<CActiveWebUI> {};

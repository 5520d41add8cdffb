#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The handbook of all heroes.
class HandbookCampsite : public UnbuiltDialog<HandbookCampsite> {};

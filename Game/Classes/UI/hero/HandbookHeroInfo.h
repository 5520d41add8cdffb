#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Any hero of the table at its full potential. Its stream holds the hero's id and, optionally, the page to show.
class HandbookHeroInfo : public UnbuiltDialog<HandbookHeroInfo> {};

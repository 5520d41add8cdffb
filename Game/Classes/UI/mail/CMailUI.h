#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <string>

/// The list of one group of mails.
class CMailUI : public UnbuiltDialog<CMailUI> {
public:
    /// The title of a shared mail from the share's JSON; empty when the JSON cannot be read.
    static std::string getMailTitle(const std::string& shareJson);
};

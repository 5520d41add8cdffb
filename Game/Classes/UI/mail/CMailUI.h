#pragma once

#include "unbuilt/UnbuiltDialog.h"

#include <string>

/// The list of one group of mails.
class CMailUI : public UnbuiltDialog<CMailUI> {
public:
    /// The one-line title of a scout, battle or monster battle report, worded from the report's JSON body (a mail's
    /// content, or a mail shared in chat). Empty for any other kind of mail, and for a body that cannot be read: no
    /// JSON, no object, or a value of the wrong type.
    static std::string getMailTitle(const std::string& body);
};

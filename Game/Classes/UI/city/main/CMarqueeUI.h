#pragma once

#include "unbuilt/UnbuiltDialog.h"

class SSString;

/// The scrolling notice.
class CMarqueeUI : public UnbuiltDialog<CMarqueeUI> {
public:
    void pushNotice(const SSString& text, int event, const char* extra = nullptr);
};

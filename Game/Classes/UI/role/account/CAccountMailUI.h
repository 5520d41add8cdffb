#pragma once

#include "unbuilt/UnbuiltDialog.h"

enum class E_ACCOUNT_MAIL { Bind = 0, Switch = 1 };

/// Lists the device's e-mail accounts, to bind one or to switch to one.
class CAccountMailUI : public UnbuiltDialog<CAccountMailUI> {
public:
    struct ShowData {
        E_ACCOUNT_MAIL mode = E_ACCOUNT_MAIL::Bind;
    };

    void initUI(E_ACCOUNT_MAIL mode);
};

#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The login screen, with the progress of the login and the load.
class LoginUI : public UnbuiltDialog<LoginUI> {
public:
    void setTip(const char* textId);
    void onSetLoadPercent(float percent);
    void processToPercent(float percent);
    void autoplayTip();
    void loginTimeOut(float seconds);
    void stopTimeOut();
    void setCurVerson(const char* text);
};

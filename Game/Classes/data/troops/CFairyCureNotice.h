#pragma once

#include "data/Manager.h"
#include "data/notify/INotifyMsgListioner.h"

/// The source of the device notice that healing has ended.
class CFairyCureNotice : public Manager<CFairyCureNotice>, public INotifyMsgListioner {
public:
    CFairyCureNotice() : INotifyMsgListioner(NoticeKind::Healing) {}

    /// Plans the notice again. It names the troops that still wait in the hospital; without any there is none.
    void msgNotice();
};

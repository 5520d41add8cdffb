/*
 * Registers a manager with NotifyMessage under one notice kind on construction, unregisters that
 * kind on destruction and forwards its changes in between.
 */
#include "data/notify/INotifyMsgListioner.h"

#include "data/notify/NotifyMessage.h"

INotifyMsgListioner::INotifyMsgListioner(NoticeKind kind) : m_noticeKind(kind)
{
    NotifyMessage::singleton()->onRegisterListener(kind, this);
}

INotifyMsgListioner::~INotifyMsgListioner()
{
    NotifyMessage::singleton()->onUnregisterListener(m_noticeKind);
}

void INotifyMsgListioner::onNotifyMessageChanged()
{
    NotifyMessage::singleton()->onNotifyChanged(m_noticeKind);
}

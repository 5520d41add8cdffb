/*
 * Runs the callback given to create() when the button is tapped, then greys the button out and
 * changes its label.
 */
#include "UI/mail/notice/CMailNoticeButtonCell.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"

CMailNoticeButtonCell* CMailNoticeButtonCell::create(std::function<void()> receive)
{
    return createFromFile<CMailNoticeButtonCell>(
        SC_UI_FILE_PATH, [&](CMailNoticeButtonCell& cell) { cell.m_receive = std::move(receive); });
}

void CMailNoticeButtonCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextBtntext, "m_pTextBtntext");
    find(m_pButton, "Button_10");
    onClick("Button_10", [this] { this->onClick(); });
}

void CMailNoticeButtonCell::refreshUI(bool done)
{
    safeEnableButton(m_pButton, !done);
    SetButtonGray(m_pButton, done);
    if (done)
        setText(m_pTextBtntext, "mail_notice_btn_over");
}

void CMailNoticeButtonCell::onClick()
{
    // The cell must outlive this call, as refreshUI() uses its widgets afterwards. It marks the
    // gifts as taken whatever came of the callback.
    engine::callCopyOf(m_receive);
    refreshUI(true);
}

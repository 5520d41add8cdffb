#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/mail/MailTitleButtons.h"
#include "UI/mail/battle/MailBattleRecords.h"
#include "data/mail/CMailManager.h"

class CMail;
class CMailUI;

/// The head of a battle or monster battle report: outcome, title, time, whom it was against and, for a territory,
/// what became of it; with delete, share, favourite and the way to the previous and next report.
class CMailBattleTitleCell : public IBaseUIComponent {
public:
    static CMailBattleTitleCell* create();

    void setData(const BattleTitleData& data) { m_data = data; }
    const BattleTitleData& getData() const { return m_data; }
    /// The mail and the window whose page shows it.
    void setMail(CMail* mail, CMailUI* owner);
    void setShowType(E_MAIL_SHOW_TYPE show) { m_showType = show; }
    /// A league expedition's report, with the revenge points it brought.
    void setExpedition(bool expedition, uint16_t revengeValue);

    void refreshUI();
    void refreshPage();

    void onClickDelete();
    void onClickShare();
    void onClickCollection();
    void onClickUp();
    void onClickDown();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    /// The mail again, as the group holds it now; null once it is gone.
    CMail* shownMail() const;

    BattleTitleData m_data;
    CMail* m_mail = nullptr;
    uint64_t m_mailId = 0;
    MailType m_mailType = MailType::None;
    CMailUI* m_owner = nullptr;
    E_MAIL_SHOW_TYPE m_showType = E_MAIL_SHOW_TYPE::Mailbox;
    bool m_expedition = false;
    uint16_t m_revengeValue = 0;
    SSString m_fightingStyle;
    SSString m_buffText;

    engine::Text* m_pTextSpyname = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::Text* m_pTextFighting = nullptr;
    engine::CheckBox* m_pCheckBoxCollection = nullptr;
    engine::Widget* m_pButtonDel = nullptr;
    engine::Widget* m_pButtonShare = nullptr;
    engine::Widget* m_pButtonCollection = nullptr;
    engine::Widget* m_pButtonUp = nullptr;
    engine::Widget* m_pButtonDown = nullptr;
    engine::ImageView* m_pImgUp = nullptr;
    engine::ImageView* m_pImgDown = nullptr;
    MailPagingButtons m_paging;
    engine::Text* m_pTextDes = nullptr;
    engine::Node* m_pImage_Win = nullptr;
    engine::Node* m_pImage_lose = nullptr;
    engine::Node* m_pImagePic = nullptr;
    engine::Node* m_pImageLose = nullptr;
    engine::Node* m_pPanel1 = nullptr;
    engine::Text* m_pTextBuff = nullptr;
};

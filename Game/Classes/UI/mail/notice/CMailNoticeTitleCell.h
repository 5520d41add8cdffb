/*
 * Declares the head row of a notice, which holds its values apart from its widgets so that they
 * can be set in any order before one refreshUI.
 */
#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "data/mail/CMailManager.h"

#include <string>

class CMail;
class CMailUI;

/// The head of a system mail: its name and time, with delete, favourite and paging. It offers no share.
class CMailNoticeTitleCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/mail_notice_cell_1.csb";

    /// Shown once empty; the page builder then fills it.
    static CMailNoticeTitleCell* create();

    // Stores the value only; the check box follows at the next refreshUI.
    void setFavorite(bool favorite) { m_favorite = favorite; }
    void setTime(std::string time) { m_time = std::move(time); }
    void setName(std::string name) { m_name = std::move(name); }
    void setMail(CMail* mail, CMailUI* owner, E_MAIL_SHOW_TYPE show);

    void refreshUI();
    // Redraws the paging buttons alone, from the mail and show type last given to setMail.
    void refreshPage();

    void onClickDelete();
    void onClickCollection();
    void onClickUp();
    void onClickDown();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    bool m_favorite = false;
    std::string m_time;
    std::string m_name;
    // This pointer and the next are null until setMail; the row does not own them, and its
    // handlers test for null before they call through them.
    CMail* m_mail = nullptr;
    CMailUI* m_owner = nullptr;
    E_MAIL_SHOW_TYPE m_showType = E_MAIL_SHOW_TYPE::Mailbox;

    engine::Text* m_pTextNoticename = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::Widget* m_pButtonUp = nullptr;
    engine::Widget* m_pButtonDown = nullptr;
    engine::ImageView* m_pImgUp = nullptr;
    engine::ImageView* m_pImgDown = nullptr;
    engine::CheckBox* m_pCheckBoxCollection = nullptr;
    engine::Widget* m_pButtonDel = nullptr;
    engine::Widget* m_pButtonCollection = nullptr;
};

#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "data/mail/CMailManager.h"

#include <string>

class CMail;
class CMailUI;

/// What the head of a scout report shows, in the order of the head's own members.
struct SpyTitleData {
    bool favorite = false;
    /// The target's map tile.
    int x = 0;
    int y = 0;
    std::string time;
    /// Empty for no icon.
    std::string icon;
    std::string title;
    std::string targetName;
    CMail* mail = nullptr;
    CMailUI* owner = nullptr;
    E_MAIL_SHOW_TYPE showType = E_MAIL_SHOW_TYPE::Mailbox;
};

/// The head of a scout report: title, target, time and place, with delete, share, favourite and paging.
class CMailSpyTitleCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/mail_spy_6.csb";

    static CMailSpyTitleCell* create();

    /// The page builder fills these in place, then calls refreshUI.
    SpyTitleData& data() { return m_data; }
    void setData(const SpyTitleData& data);
    void refreshUI();
    void refreshPage();

    void onClickDelete();
    void onClickPosition();
    void onClickShare();
    void onClickCollection();
    void onClickUp();
    void onClickDown();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    SpyTitleData m_data;
    engine::Text* m_pTextSpyname = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::Text* m_pTextPlayername = nullptr;
    engine::Text* m_pTextMap = nullptr;
    engine::ImageView* m_pImageIcon = nullptr;
    engine::CheckBox* m_pCheckBoxCollection = nullptr;
    engine::Widget* m_pButtonDel = nullptr;
    engine::Widget* m_pButtonShare = nullptr;
    engine::Widget* m_pButtonCollection = nullptr;
    engine::Widget* m_pButtonUp = nullptr;
    engine::Widget* m_pButtonDown = nullptr;
    engine::ImageView* m_pImgUp = nullptr;
    engine::ImageView* m_pImgDown = nullptr;
};

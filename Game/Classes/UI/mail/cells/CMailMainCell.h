#pragma once

#include "UI/mail/cells/IBaseMailCell.h"

#include <string>

class CMailGroup;
struct BattleReport;
struct MailInfo;

/// A row of a mail list: one mail with its kind's name, its title, its time, an unread mark, a favourite mark and,
/// while the list is in operate mode, a box to tick. The group list's rows derive from it.
class CMailMainCell : public IBaseMailCell {
public:
    static constexpr const char* kLayout = "ui/mail_cell.csb";

    void initUI() override;
    IBaseMailCell* getUI() override;
    bool isTemplet() override { return true; }
    void updateUI(E_MAIL_LIST_TYPE list, unsigned row) override;
    void setSelect(bool selected) override;
    void setOperate(bool operate) override;
    void onTouch() override;
    int getCellMailType() override;

    /// The title of a mail as its row shows it, whatever its kind. Valid until the next call.
    const std::string& getMailTitle(const MailInfo& mail);
    std::string getTitleDetectReport(const MailInfo& mail);
    std::string getTitleBattleReport(const MailInfo& mail);
    std::string getMonsterReport(const MailInfo& mail);
    std::string getMonsterExReport(const MailInfo& mail);
    std::string getResourceReport(const MailInfo& mail);
    std::string getSysReport(const MailInfo& mail);
    /// The one-line summary of a battle: who fought whom, with kills and losses.
    static std::string battleTitle(const BattleReport& report);

    CMail* getMail() const { return m_mail; }
    /// The tick and the favourite mark of a mail row.
    void onClieckSel();
    void onClieckFavorite();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initController() override;
    IBaseUIComponent* createCloneInstance() const override;

    void onUpdateMailMain(unsigned group);
    void onUpdateSys(E_MAIL_LIST_TYPE list, unsigned row);
    void onUpdateDetectReport(unsigned row);
    void onUpdateBattleReport(unsigned row);
    void onUpdateMonsterExReport(unsigned row);
    void onTouchMailMain();
    /// Empties the lines and marks that a fill sets, so that a reused row shows nothing of its last mail.
    virtual void clearLines();
    void markFlags(const CMail& mail);
    void setTime(uint64_t time);
    void setIcon(const std::string& icon);
    /// The group's mail at the row, remembered; null when there is none.
    CMail* mailAt(CMailGroup* group, unsigned row);
    /// The report of the row in the list of `type`, remembered and its flags marked, or null; `withIcon` shows the
    /// group's icon first.
    const CMail* reportAt(MailType type, unsigned row, bool withIcon);

    engine::ImageView* m_pImageIcon = nullptr;
    engine::Widget* m_pImageBg_2 = nullptr;
    engine::Widget* m_pImageGift = nullptr;
    engine::Widget* m_pPanelRed = nullptr;
    engine::Text* m_pTextNum = nullptr;
    engine::Text* m_pTextMailname = nullptr;
    engine::Text* m_pTextTopic = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::CheckBox* m_pCheckBoxCheck = nullptr;
    engine::CheckBox* m_pCheckBoxCollection = nullptr;

    E_MAIL_LIST_TYPE m_list{};
    unsigned m_row = 0;
    CMailGroup* m_group = nullptr;
    CMail* m_mail = nullptr;
    std::string m_title;
};

#pragma once

#include "UI/framework/component/CellTemplate.h"

#include <string>

class CAccountMailUI;

/// One mail address in the list of the device's accounts, with a mark while it is the chosen one.
class CAccountMailCell : public CellTemplate<CAccountMailCell> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/system_account_list_1.csb";

    const char* getFilePath() const override { return SC_UI_FILE_PATH; }

    void initUI(CAccountMailUI* owner, const std::string& mail);
    void setSelect(bool selected);
    const std::string& getMail() const { return m_mail; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    void onBtnSelect();

    engine::ImageView* m_pimgHide = nullptr;
    engine::Text* m_pTextaccount = nullptr;
    std::string m_mail;
    CAccountMailUI* m_owner = nullptr;
};

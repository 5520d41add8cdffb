#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/mail/scout/ScoutRecords.h"

/// One kind of trap of a scouted target: its picture, name and count.
class CMailTrapItem : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/mail_spy_cell_1.csb";

    static CMailTrapItem* create(const MailTrapData& trap);
    void init(const MailTrapData& trap);

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;
    void initController() override {}

private:
    engine::ImageView* m_pImageHeroicon = nullptr;
    engine::Text* m_pTextHerolv = nullptr;
    engine::Text* m_pTextHeronum = nullptr;
};

#pragma once

#include "UI/mail/cells/IBaseMailCell.h"

/// One gathering report in full: the point and its level, where, when, and one line for each thing brought back.
class CMailResource : public IBaseMailCell {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/mail_resource_cell.csb";

    /// An empty row, without its layout.
    static CMailResource* create();

    void initUI() override;
    /// A new row with its own layout.
    IBaseMailCell* getUI() override;
    bool isTemplet() override { return true; }
    void updateUI(E_MAIL_LIST_TYPE list, unsigned index) override;
    engine::Size getSize(unsigned index) override;

    void copySpecialProperties(const CMailResource& model);
    void onClickPosition();

protected:
    IBaseUIComponent* createCloneInstance() const override { return create(); }
    void onCloned(const engine::Node& source) override;
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    /// The group's mail of a row, or null.
    CMail* mailOfRow(unsigned index) const;
    /// Back to the row as laid out, with nothing of a report.
    void clear();

    engine::Text* m_pTextLv = nullptr;
    engine::Text* m_pTextMap = nullptr;
    engine::Text* m_pTextResourcetime = nullptr;
    engine::ListView* m_pListView = nullptr;
    engine::Size m_baseSize;
    float m_lineHeight = 0;
    CMail* m_mail = nullptr;
    float m_x = 0;
    float m_y = 0;
};

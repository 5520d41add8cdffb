#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/mail/battle/MailBattleRecords.h"

#include <vector>

/// What a battle brought or cost, two entries to a row, by key; the cell is as tall as its rows.
class CMailBattleResourceCellUI : public IBaseUIComponent {
public:
    static CMailBattleResourceCellUI* create(std::vector<MailBattleREsourceData> entries);

    /// Replaces the title's text, when the text exists.
    void setTitle(const char* text);

    engine::ListView* getList() const { return m_pListViewAll; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void initResource();
    void reSizeCell();

    std::vector<MailBattleREsourceData> m_entries;
    engine::ListView* m_pListViewAll = nullptr;
    engine::Text* m_pText14 = nullptr;
};

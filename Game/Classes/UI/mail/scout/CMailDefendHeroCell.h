#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/mail/scout/ScoutRecords.h"

#include <vector>

/// A scouted group of heroes under a title, with the group's total.
class CMailDefendHeroCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/mail_spy_3.csb";

    static CMailDefendHeroCell* create(const std::vector<HeroData>& heroes);

    void initList(const std::vector<HeroData>& heroes);
    void reSizeCell();
    void setTitle(const TextInfo& title);
    void setTotal(const SSString& total);
    /// The text id of the title, whose "{1}" takes the group's troop count.
    virtual std::string getTitleTid() const { return "mail_spy_hero"; }

protected:
    /// Loads the layout and fills the rows: what every maker of this row and its kin does.
    template <class Row>
    static Row* make(const std::vector<HeroData>& heroes)
    {
        auto* row = createFromFile<Row>(SC_UI_FILE_PATH);
        row->initList(heroes);
        row->reSizeCell();
        return row;
    }

    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;
    void initController() override {}

private:
    engine::ListView* m_pListViewAid = nullptr;
    engine::Text* m_pTextAid = nullptr;
    engine::Text* m_pTextAidassess = nullptr;
};

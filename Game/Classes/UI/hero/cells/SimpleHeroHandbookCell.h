#pragma once

#include "UI/hero/cells/SimplePortraitCell.h"

/// Any hero of the table as a small portrait, for the handbook. A tap opens it there.
class SimpleHeroHandbookCell : public SimplePortraitCell {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_campsite_open_2.csb";

    SimpleHeroHandbookCell() : SimplePortraitCell(HeroType::Handbook, HeroCampsiteType::Handbook) {}

    static HeroCell* createCell() { return make<SimpleHeroHandbookCell>(); }
    const char* getFilePath() const override { return SC_UI_FILE_PATH; }
    void setHeroID(int heroId) override;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Node* m_pTextLevel = nullptr;
};

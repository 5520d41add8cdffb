#pragma once

#include "UI/hero/cells/HeroCell.h"
#include "base/SSString.h"

namespace engine {
class ImageView;
class Text;
} // namespace engine

/// A hero that is owned or can be recruited, as a small portrait with its level, several to a row. Any other hero
/// leaves the cell blank and without a hero, so that its tap does nothing. A tap opens an owned hero in detail.
class SimpleOpenHeroCell : public HeroCell {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_campsite_open_2.csb";

    SimpleOpenHeroCell() : SimpleOpenHeroCell(HeroType::Open) {}

    static HeroCell* createCell() { return make<SimpleOpenHeroCell>(); }
    const char* getFilePath() const override { return SC_UI_FILE_PATH; }
    void setHeroID(int heroId) override;
    virtual void onCellClicked();

protected:
    explicit SimpleOpenHeroCell(HeroType type) : HeroCell(type, HeroCampsiteType::Simple) {}

    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

    engine::Node* m_pNode_Effict = nullptr;

private:
    engine::ImageView* m_pImageHero = nullptr;
    engine::ImageView* m_pImgHero_photo = nullptr;
    engine::Text* m_pTextLevel = nullptr;
    SSString m_levelTextId;
};

/// The same small portrait for a hero whose chips are complete, with its glow; a tap recruits it.
class SimpleReadinessHeroCell : public SimpleOpenHeroCell {
public:
    SimpleReadinessHeroCell() : SimpleOpenHeroCell(HeroType::Readiness) {}

    static HeroCell* createCell() { return make<SimpleReadinessHeroCell>(); }
    void setHeroID(int heroId) override;
    void onCellClicked() override;
};

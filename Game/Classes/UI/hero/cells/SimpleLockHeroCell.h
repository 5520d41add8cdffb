#pragma once

#include "UI/hero/cells/HeroCell.h"
#include "base/SSString.h"

namespace engine {
class ImageView;
class LoadingBar;
class Text;
} // namespace engine

/// A hero that is not owned, as a small portrait over its chip bar, or over a ready mark once the chips are
/// complete. A tap opens it in the handbook.
class SimpleLockHeroCell : public HeroCell {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_campsite_lock_2.csb";

    SimpleLockHeroCell() : HeroCell(HeroType::Lock, HeroCampsiteType::Simple) {}

    static HeroCell* createCell() { return make<SimpleLockHeroCell>(); }
    const char* getFilePath() const override { return SC_UI_FILE_PATH; }
    void setHeroID(int heroId) override;
    void onCellClicked();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::ImageView* m_pImageHero = nullptr;
    engine::ImageView* m_pImgHero_photo = nullptr;
    engine::LoadingBar* m_pLoadingBar = nullptr;
    engine::Node* m_pImgLoadingBar_bg = nullptr;
    engine::Node* m_pBtnAwake = nullptr;
    engine::Text* m_pTextLoadingBar = nullptr;
    SSString m_progressTextId;
};

/// Any hero of the table as a small portrait, for the handbook. A tap opens it there.
class SimpleHeroHandbookCell : public HeroCell {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_campsite_open_2.csb";

    SimpleHeroHandbookCell() : HeroCell(HeroType::Handbook, HeroCampsiteType::Handbook) {}

    static HeroCell* createCell() { return make<SimpleHeroHandbookCell>(); }
    const char* getFilePath() const override { return SC_UI_FILE_PATH; }
    void setHeroID(int heroId) override;
    void onCellClicked();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::ImageView* m_pImageHero = nullptr;
    engine::ImageView* m_pImgHero_photo = nullptr;
    engine::Node* m_pTextLevel = nullptr;
};

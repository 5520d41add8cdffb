#pragma once

#include "UI/hero/cells/SimplePortraitCell.h"
#include "base/SSString.h"

namespace engine {
class LoadingBar;
class Text;
} // namespace engine

/// A hero that is not owned, as a small portrait over its chip bar, or over a ready mark once the chips are
/// complete. A tap opens it in the handbook.
class SimpleLockHeroCell : public SimplePortraitCell {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_campsite_lock_2.csb";

    SimpleLockHeroCell() : SimplePortraitCell(HeroType::Lock, HeroCampsiteType::Simple) {}

    static HeroCell* createCell() { return make<SimpleLockHeroCell>(); }
    const char* getFilePath() const override { return SC_UI_FILE_PATH; }
    void setHeroID(int heroId) override;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::LoadingBar* m_pLoadingBar = nullptr;
    engine::Node* m_pImgLoadingBar_bg = nullptr;
    engine::Node* m_pBtnAwake = nullptr;
    engine::Text* m_pTextLoadingBar = nullptr;
    SSString m_progressTextId;
};

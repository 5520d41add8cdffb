#pragma once

#include "UI/hero/cells/HeroCell.h"
#include "base/SSString.h"
#include "data/hero/ClientHeroInfo.h"

namespace engine {
class Button;
class ImageView;
class LoadingBar;
class Text;
} // namespace engine

/// A hero that is not owned, in the roster's normal view: its chips against the chips that recruit it, and its
/// stars. The lock cell shows a hero still collecting and leads to the handbook; its readiness twin shows one that
/// can be recruited, and recruits it.
class NormalLockHeroCell : public HeroCell {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_campsite_lock_1.csb";

    NormalLockHeroCell() : NormalLockHeroCell(HeroType::Lock) {}

    static HeroCell* createCell() { return make<NormalLockHeroCell>(); }
    const char* getFilePath() const override { return SC_UI_FILE_PATH; }
    void setHeroID(int heroId) override;
    virtual void onCellClicked();

protected:
    explicit NormalLockHeroCell(HeroType type) : HeroCell(type, HeroCampsiteType::Normal) {}

    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    /// Whether the cell is made for a hero in this state.
    virtual bool shows(const ClientHeroInfo& hero) const { return !hero.isOwned && !hero.isReadiness(); }
    void showChips(const ClientHeroInfo& hero);

    engine::Node* m_pNode_Effict_1 = nullptr;
    engine::Node* m_pNode_Effict_2 = nullptr;

private:
    engine::Button* m_pBtnAwake = nullptr;
    engine::ImageView* m_pImageHero = nullptr;
    engine::ImageView* m_pImgHero_photo = nullptr;
    engine::ImageView* m_pImageHero_Exp = nullptr;
    engine::Text* m_pTextName = nullptr;
    engine::Text* m_pTextProgress_Two = nullptr;
    engine::LoadingBar* m_pLoadingBar_One = nullptr;
    engine::Node* m_pLayerDetailScore = nullptr;
    SSString m_nameTextId;
    SSString m_progressTextId;
    StarPictures m_stars;
};

/// A hero with enough chips to be recruited, in the roster's normal view. A tap recruits it.
class NormalReadinessHeroCell : public NormalLockHeroCell {
public:
    NormalReadinessHeroCell() : NormalLockHeroCell(HeroType::Readiness) {}

    static HeroCell* createCell() { return make<NormalReadinessHeroCell>(); }
    void setHeroID(int heroId) override;
    void onCellClicked() override;

protected:
    bool shows(const ClientHeroInfo& hero) const override { return !hero.isOwned && hero.isReadiness(); }
};

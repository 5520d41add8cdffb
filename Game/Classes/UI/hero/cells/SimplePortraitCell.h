#pragma once

#include "UI/hero/cells/HeroCell.h"

namespace engine {
class ImageView;
}
class ClientHeroInfo;

/// The small portrait of the simple lists and the handbook: the hero's face in its quality's frame. A tap opens the
/// hero in the handbook, then tells the list.
class SimplePortraitCell : public HeroCell {
public:
    void onCellClicked();

protected:
    using HeroCell::HeroCell;

    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    /// The hero's record once the portrait shows it; null for an unknown hero, which shows nothing.
    const ClientHeroInfo* showPortrait(int heroId);

private:
    engine::ImageView* m_pImageHero = nullptr;
    engine::ImageView* m_pImgHero_photo = nullptr;
};

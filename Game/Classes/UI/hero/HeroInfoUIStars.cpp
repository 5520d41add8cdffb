#include "Engine/widgets/ImageView.h"
#include "UI/hero/HeroInfoUI.h"

#include <cmath>

namespace {

/// A fraction below this is taken for a whole number of stars.
constexpr float kHalfStarThreshold = 0.00001f;

/// Null when the picture does not load.
engine::ImageView* starImage(const std::string& picture)
{
    if (picture.empty())
        return nullptr;
    auto* const image = engine::create<engine::ImageView>(picture);
    if (image->getPictureSize().width <= 0)
        return nullptr;
    image->setAnchorPoint({0, 0});
    return image;
}

} // namespace

void HeroInfoUI::setHeroStarShow(engine::Node* row, const std::string& fullPicture, const std::string& halfPicture,
                                 float stars)
{
    if (!row)
        return;
    row->removeAllChildren();
    const float whole = std::floor(stars);
    float x = 0;
    for (int i = 0; static_cast<float>(i) < whole; ++i) {
        if (engine::ImageView* const star = starImage(fullPicture)) {
            star->setPosition(x, 0);
            row->addChild(star);
            x += star->getContentSize().width;
        }
    }
    if (stars - whole > kHalfStarThreshold) {
        if (engine::ImageView* const star = starImage(halfPicture)) {
            star->setPosition(x, 0);
            row->addChild(star);
        }
    }
}

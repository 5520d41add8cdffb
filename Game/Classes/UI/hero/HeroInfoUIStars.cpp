#include "Engine/widgets/ImageView.h"
#include "UI/hero/HeroInfoUI.h"
#include "UI/hero/ScoreStars.h"

#include <algorithm>
#include <vector>

namespace {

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
    const ScoreStars count = scoreStars(stars);
    std::vector<engine::ImageView*> shown;
    for (int i = 0; i < count.full; ++i)
        if (engine::ImageView* const star = starImage(fullPicture))
            shown.push_back(star);
    if (count.half)
        if (engine::ImageView* const star = starImage(halfPicture))
            shown.push_back(star);
    float total = 0;
    for (const engine::ImageView* star : shown)
        total += star->getContentSize().width;
    // A row with a width of its own keeps every star inside the room that its layout gives it, which is that
    // width in its parent's measure; many stars shrink to share it.
    const float scale = row->getScaleX();
    const float room = scale > 0 ? row->getContentSize().width / scale : 0;
    const float fit = room > 0 && total > room ? room / total : 1.0f;
    const float height = row->getContentSize().height / (scale > 0 ? scale : 1);
    float x = 0;
    for (engine::ImageView* star : shown) {
        const engine::Size size = star->getContentSize();
        star->setScale(fit);
        star->setPosition(x, fit < 1 ? std::max(0.0f, (height - size.height * fit) / 2) : 0);
        row->addChild(star);
        x += size.width * fit;
    }
}

/*
 * Measures one drawn frame of the world map. It first gathers the screen boxes of the letters on
 * the plates that the order drawer draws, then holds the picture of each march figure against that
 * whole list. A name is covered when the two boxes overlap and the figure is drawn after the
 * drawer. Letters and pictures are both measured on the screen, so they compare directly, and what
 * lies wholly off the screen counts on neither side.
 */
#include "Tests/support/game/MapNamePlates.h"

#include "Engine/render/Renderer.h"
#include "Engine/render/Sprite.h"
#include "Engine/widgets/Text.h"
#include "Tests/support/game/UiTest.h"
#include "map/march/CMarchModel.h"
#include "map/march/MarchDisplay.h"
#include "map/model/CModel.h"
#include "map/model/NodeTreeOrderHooker.h"
#include "map/world/NodeTreeOrderDrawer.h"
#include "map/world/RurerevMap.h"

#include <functional>
#include <optional>
#include <utility>

namespace mapnames {

namespace {

/// The pictures of a node's shown sprites on the screen, as one box.
std::optional<engine::Rect> spritesOf(const engine::Node& root)
{
    // Stays empty when no visible sprite is met, so that the caller can pass over a figure without
    // a picture.
    std::optional<engine::Rect> picture;
    std::function<void(const engine::Node&)> walk = [&](const engine::Node& node) {
        // A hidden node hides its children too, so the walk leaves out its whole subtree.
        if (!node.isVisible())
            return;
        if (dynamic_cast<const engine::Sprite*>(&node)) {
            const engine::Rect rect = UiTest::onScreen(node);
            // The box spans gaps: sprites at x 0 to 10 and 20 to 30 give one from 0 to 30.
            picture = picture ? picture->united(rect) : rect;
        }
        for (const engine::Ref<engine::Node>& child : engine::Node::Children(node.getChildren()))
            walk(*child);
    };
    walk(root);
    return picture;
}

} // namespace

NamesAndArmies look()
{
    UiTest::scene()->visit(engine::Renderer::instance(), engine::Mat4());
    engine::Node::sortChangedOrders();
    RurerevMap& map = *RurerevMap::getInstance();
    const NodeTreeOrderDrawer& drawer = *map.getOrderDrawer();
    const engine::Rect screen{{0, 0}, engine::winSize()};
    std::vector<std::pair<std::string, engine::Rect>> names;
    for (const NodeTreeOrderHooker* plate : drawer.getPass(0)) {
        if (!plate->isVisibleInTree() || !plate->getTarget() || drawer.isPlateCovered(*plate) ||
            plate->isBeyondTheEdge())
            continue;
        plate->getTarget()->forEachDescendant([&](engine::Node& node) {
            const auto* text = dynamic_cast<const engine::Text*>(&node);
            if (!text || !text->isVisible() || text->getString().empty())
                return;
            const engine::Rect letters = UiTest::lettersOn(*text);
            if (!UiTest::standApart(letters, screen))
                names.emplace_back(text->getString(), letters);
        });
    }
    NamesAndArmies seen;
    seen.names = static_cast<int>(names.size());
    // Without marches the names are still counted, with no figures and nothing covered.
    if (!map.getMarches())
        return seen;
    for (const auto& [marchId, shown] : map.getMarches()->entries()) {
        if (!shown.model || !shown.model->isVisibleInTree())
            continue;
        for (const engine::Ref<CModel>& figure : shown.model->getExtraModels()) {
            if (!figure->isVisibleInTree() || figure->getDisplayedOpacity() == 0)
                continue;
            const std::optional<engine::Rect> picture = spritesOf(*figure);
            if (!picture || UiTest::standApart(*picture, screen))
                continue;
            ++seen.figures;
            // A figure over two names adds two entries.
            for (const auto& [name, letters] : names)
                if (!UiTest::standApart(*picture, letters) && UiTest::drawnAfter(*figure, drawer))
                    seen.covered.push_back(name + " under march " + std::to_string(static_cast<int64_t>(marchId)));
        }
    }
    return seen;
}

} // namespace mapnames

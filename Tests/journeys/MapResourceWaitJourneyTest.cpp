/*
 * Plays a tutorial step that waits for the player to tap a field of food on the world map. The
 * fixture installs a script holding just that step, enters the city and opens the map; the tests
 * then start the step themselves with RunStep. One test ends the wait with a tap and looks for
 * both the field's menu and the tutorial's done mark. The other starts the wait far from home and
 * follows the guide's focus widget to a field near the castle.
 */
#include "Tests/support/game/MapJourney.h"
#include "config/enums/AttributeNumber.h"
#include "map/model/MapBaseModel.h"
#include "map/model/MapResourceModel.h"
#include "map/world/RurerevMap.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"

#include <string>

namespace {

// Must equal the id written in script(), because RunStep and isTutorialDone name the tutorial by
// it.
constexpr int kWaitTutorial = 201;

/// A tutorial that only a direct start runs, which waits for a tap on a field of food.
const std::string& script()
{
    // The type is spliced in from AttributeNumber::Food, so the script and findResourceModel ask
    // for the same kind of field. Static storage keeps the pointer that useScript receives valid
    // after the call.
    static const std::string text = R"(<Tutorials><Tutorial id="201" cond="false">
        <Step func="WaitForMapResource" type=")" +
                                    std::to_string(static_cast<int>(AttributeNumber::Food)) +
                                    R"("/></Tutorial></Tutorials>)";
    return text;
}

struct MapResourceWait : MapJourney {
    void SetUp() override
    {
        MapJourney::SetUp();
        setSwitches("<VideoOfferShowFlag>1</VideoOfferShowFlag>");
        CTutorialManager::singleton()->useScript(script().c_str());
        enterCity();
        openMap();
    }

    /// The id of the object that a model, or the target of its taps, draws; 0 for none.
    static uint64_t idOf(const engine::Node* model)
    {
        // An object may have no model; it is skipped before getClickTarget is called on it.
        for (const auto& [id, object] : map().getObjects())
            if (object.model && (object.model.get() == model || object.model->getClickTarget() == model))
                return id;
        return 0;
    }
};

TEST_F(MapResourceWait, TheWaitEndsWithTheTapOnTheNearestFieldWhichOpensTheFieldsOwnMenu)
{
    engine::Node* field = map().findResourceModel(static_cast<int>(AttributeNumber::Food));
    ASSERT_NE(field, nullptr) << "the castle's view shows a field of food";
    const uint64_t id = idOf(field);
    ASSERT_NE(id, 0U);

    CTutorialManager::singleton()->RunStep(kWaitTutorial);
    advance(1s);
    // The wait must still be open here, or the done mark after the tap would prove nothing.
    ASSERT_FALSE(CTutorialManager::singleton()->isTutorialDone(kWaitTutorial));

    tapObject(id);
    advance(1s);
    EXPECT_NE(menu(), nullptr) << "the field's own tap opened its ring";
    EXPECT_TRUE(CTutorialManager::singleton()->isTutorialDone(kWaitTutorial));
    shot("guide-map-field");

    // The field keeps its own tap afterwards.
    map().removeMenu();
    step();
    // The first ring was removed, so the menu found next comes from this second tap.
    tapObject(id);
    EXPECT_NE(menu(), nullptr);
}

TEST_F(MapResourceWait, AViewDraggedFarFromHomeComesBackToAFieldNearTheCastle)
{
    // The player drags the map away, far beyond the fields around his castle, and the wait begins there.
    const engine::Vec2 home{static_cast<float>(castle().x), static_cast<float>(castle().y)};
    // Stops at 150 tiles from home, or after 80 drags, so a map that does not move fails the
    // assertion below instead of looping on.
    for (int drags = 0; drags < 80 && map().getCenterPos().distance(home) < 150; ++drags) {
        drag({600, 1100}, {150, 250}, 4);
        advance(500ms);
    }
    ASSERT_GE(map().getCenterPos().distance(home), 150) << "the drags never took the view far";
    awaitReplies();

    CTutorialManager::singleton()->RunStep(kWaitTutorial);
    CTutorialUI* mask = nullptr;
    ASSERT_TRUE(stepUntil(
        [&] {
            // The mask may appear, or gain its focus widget, some frames later, so the pointer is
            // read again on each pass.
            mask = s_tutorialUI;
            return mask && mask->getFocusWidget();
        },
        60s))
        << "the guide points at nothing, " << map().getCenterPos().distance(home) << " tiles from home";
    const MapResourceModel* field = nullptr;
    // The focus may be a part of the model, so its parents are climbed until a resource model
    // turns up; none leaves field null.
    for (const engine::Node* node = mask->getFocusWidget(); node && !field; node = node->getParent())
        field = dynamic_cast<const MapResourceModel*>(node);
    ASSERT_NE(field, nullptr) << "the guide points at " << mask->getFocusWidget()->getName();
    EXPECT_LT(map().distanceFromMyCastle(field->getData().x, field->getData().y), 50)
        << "the field lies far from the castle";
    settle();
    EXPECT_TRUE(standsInside(onScreen(*mask->getFocusWidget()), {{0, 0}, director().getWinSize()}));
    shot("guide-map-field-after-a-far-drag");
}

} // namespace

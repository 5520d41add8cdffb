/*
 * Declares on an actor the typed properties that its other components read, set and watch. The
 * values live in the actor, and these components do nothing beyond their constructors. `set` and
 * `watch` skip a name that is not declared, so these must be built before the components that use
 * the names. A value starts as its type's default, such as 0, false or null, unless its line gives
 * another.
 */
#include "playback/stage/PlaybackProperties.h"

#include "base/core/Dancer.h"

using namespace playback;

BasePropertiesComponent::BasePropertiesComponent(Core::Dancer* dancer) : Component(dancer, static_cast<uint32_t>(kType))
{
    // Without an actor the component still gets its type id but declares nothing; `declare` takes
    // a reference, so the check comes first.
    if (dancer == nullptr)
        return;
    declare(*dancer, prop::bornEnd);
    declare(*dancer, prop::dancerName);
    declare(*dancer, prop::dancerType);
    declare(*dancer, prop::imagePath);
    declare(*dancer, prop::rootNode);
    declare(*dancer, prop::animController);
    declare(*dancer, prop::effectRotation);
    declare(*dancer, prop::campType);
}

ScenePropertiesComponent::ScenePropertiesComponent(Core::Dancer* dancer)
    : Component(dancer, static_cast<uint32_t>(kType))
{
    if (dancer == nullptr)
        return;
    declare(*dancer, prop::attackInTop);
    declare(*dancer, prop::round);
    declare(*dancer, prop::atkTeamCount);
    declare(*dancer, prop::defTeamCount);
    declare(*dancer, prop::attackDancersNode);
    declare(*dancer, prop::defenceDancersNode);
    declare(*dancer, prop::atkCardCampsiteNode);
    declare(*dancer, prop::defCardCampsiteNode);
    declare(*dancer, prop::attackerName);
    declare(*dancer, prop::attackerLeagueName);
    declare(*dancer, prop::defenderName);
    declare(*dancer, prop::defenderLeagueName);
    declare(*dancer, prop::attackerPower);
    declare(*dancer, prop::defenderPower);
    declare(*dancer, prop::attackerMaxPower);
    declare(*dancer, prop::defenderMaxPower);
    // The four list pointers start null, so a reader must check them until a list has been stored.
    declare(*dancer, prop::aliveAtkList);
    declare(*dancer, prop::aliveDefList);
    declare(*dancer, prop::attackCampsiteCells);
    declare(*dancer, prop::defenceCampsiteCells);
}

CardPropertiesComponent::CardPropertiesComponent(Core::Dancer* dancer) : Component(dancer, static_cast<uint32_t>(kType))
{
    if (dancer == nullptr)
        return;
    declare(*dancer, prop::dancerPosition);
    declare(*dancer, prop::soldierIconNode);
    declare(*dancer, prop::heroLvNode);
    declare(*dancer, prop::armyCountNode);
    declare(*dancer, prop::armyLvNode);
    declare(*dancer, prop::heroBodyNode);
    declare(*dancer, prop::heroLv);
    declare(*dancer, prop::soldierLv);
    declare(*dancer, prop::soldierAmount);
    declare(*dancer, prop::soldierMaxAmount);
    declare(*dancer, prop::topBloodbarNode);
    declare(*dancer, prop::bottomBloodbarNode);
    // Both flags start true: a default of false would mark a new card as having a cast queued or
    // playing.
    declare(*dancer, prop::hurtPopEnd, true);
    declare(*dancer, prop::castPopEnd, true);
    declare(*dancer, prop::bornPositionX);
    declare(*dancer, prop::bornPositionY);
    // A scale that nobody has set reads as 1; the default 0 would shrink whatever is scaled by it
    // to nothing.
    declare(*dancer, prop::bornScale, 1.0F);
}

TrumpsPropertiesComponent::TrumpsPropertiesComponent(Core::Dancer* dancer)
    : Component(dancer, static_cast<uint32_t>(kType))
{
    if (dancer == nullptr)
        return;
    declare(*dancer, prop::dancerPosition);
    declare(*dancer, prop::showList);
    declare(*dancer, prop::count);
}

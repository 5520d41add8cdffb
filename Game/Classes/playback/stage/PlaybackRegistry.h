#pragma once

#include "base/core/DancerManager.h"
#include "playback/events/PlaybackEvents.h"

#include <cstdint>

/// The components of battle playback, by the type id each passes to `Core::Component`. 11 is not used.
enum class PlaybackComponent : uint32_t {
    BaseProperties = 1,
    SceneProperties = 2,
    CardProperties = 3,
    TrumpsProperties = 4,
    Card = 5,
    BloodBar = 6,
    Scene = 7,
    Trumps = 8,
    SkillEffect = 9,
    Move = 10,
    CastSkill = 12,
    CastTrump = 13,
};

/// A battlefield card's dancer type for a unit of that camp.
constexpr playback::DancerType cardDancerTypeOf(uint32_t campType)
{
    return (campType & playback::kDefendingCampBit) != 0 ? playback::kDefenderCard : playback::kAttackerCard;
}

// The tables that the battle video installs into the dancer manager: which components each dancer type gets, in
// order, and how each component is made. The playback channel installs both when it is built.

/// A type already in the table keeps its list. Properties come first, so that every property exists before anyone
/// watches it; the card comes before its blood bar and its skill casting, which use the nodes and the reader it
/// publishes while it loads.
void dancersInfoReginster(Core::DancerManager::DancerTypes& table);
/// A component registered before keeps its creator.
void componentInfoRegister(Core::ComponentFactory& factory);

/*
 * Fills the two tables from which actors are built: one lists the component ids of each dancer
 * type, the other gives a creator for each id. The ids tie them together, so a new component needs
 * both a place in a type's list and a line among the creators. Order matters within a list but not
 * among the creators, since each has an id of its own.
 */
#include "playback/stage/PlaybackRegistry.h"

#include "playback/components/BloordBarComponent.h"
#include "playback/components/CardCSBComponent.h"
#include "playback/components/CastSkillComponent.h"
#include "playback/components/CastTrumpCSBComp.h"
#include "playback/components/MoveComponent.h"
#include "playback/components/SceneCSBComponent.h"
#include "playback/components/SkillEffectComponent.h"
#include "playback/components/TrumpsCSBComponent.h"
#include "playback/stage/PlaybackProperties.h"

namespace {

constexpr uint32_t id(PlaybackComponent component)
{
    return static_cast<uint32_t>(component);
}

// Registers T's creator under the id that T itself carries, so the two cannot drift apart. The
// lambda captures nothing and takes ownership of the raw pointer that `create` returns.
template <class T>
void add(Core::ComponentFactory& factory)
{
    factory.registerComponent(id(T::kType),
                              [](Core::Dancer* dancer) { return std::unique_ptr<Core::Component>(T::create(dancer)); });
}

} // namespace

void dancersInfoReginster(Core::DancerManager::DancerTypes& types)
{
    using enum PlaybackComponent;
    const std::vector<uint32_t> card{id(BaseProperties), id(CardProperties), id(Card),       id(BloodBar),
                                     id(Move),           id(CastSkill),      id(SkillEffect)};
    const std::vector<uint32_t> trumps{id(BaseProperties), id(TrumpsProperties), id(Trumps)};
    // A card in a trumps group can move but gets no blood bar, skill casting or skill effects.
    const std::vector<uint32_t> trumpsCard{id(BaseProperties), id(CardProperties), id(Card), id(Move)};

    types.emplace(playback::kSceneDancer,
                  std::vector<uint32_t>{id(BaseProperties), id(SceneProperties), id(Scene), id(SkillEffect)});
    types.emplace(playback::kAttackerCard, card);
    types.emplace(playback::kDefenderCard, card);
    types.emplace(playback::kAttackerTrumps, trumps);
    types.emplace(playback::kDefenderTrumps, trumps);
    types.emplace(playback::kDefenderTrumpsCard, trumpsCard);
    types.emplace(playback::kAttackerTrumpsCard, trumpsCard);
    // Casts and moves as a battlefield card does, but takes the trumps properties, which share
    // only `dancerPosition` with the card's.
    types.emplace(playback::kCastTrump, std::vector<uint32_t>{id(BaseProperties), id(TrumpsProperties), id(CastTrump),
                                                              id(SkillEffect), id(CastSkill), id(Move)});
}

void componentInfoRegister(Core::ComponentFactory& factory)
{
    add<BasePropertiesComponent>(factory);
    add<ScenePropertiesComponent>(factory);
    add<CardPropertiesComponent>(factory);
    add<TrumpsPropertiesComponent>(factory);
    add<BloordBarComponent>(factory);
    add<CardCSBComponent>(factory);
    add<SceneCSBComponent>(factory);
    add<TrumpsCSBComponent>(factory);
    add<SkillEffectComponent>(factory);
    add<MoveComponent>(factory);
    add<CastSkillComponent>(factory);
    add<CastTrumpCSBComp>(factory);
}

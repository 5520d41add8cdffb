#pragma once

#include "base/core/Component.h"
#include "base/core/DancerID.h"
#include "base/core/PropertyContainer.h"
#include "base/core/PropertyNames.h"
#include "playback/stage/PlaybackRegistry.h"

#include <string>
#include <vector>

namespace engine {
class ImageView;
class Node;
class Text;
} // namespace engine

class SimpleCSReader;

/// The properties through which the components of a playback actor share its state. Each name has one value type,
/// fixed here; reading a name as another type would find nothing.
namespace playback {

using DancerIDList = std::vector<Core::DancerID>;
using NodeList = std::vector<engine::Node*>;

/// A property's name with its value type.
template <class T>
struct PropertyKey {
    using Value = T;
    const char* name;
};

namespace prop {

namespace name = Core::PropertyName;

// Every actor.
inline constexpr PropertyKey<bool> bornEnd{name::kBornEnd};
inline constexpr PropertyKey<std::string> dancerName{name::kDancerName};
inline constexpr PropertyKey<int> dancerType{name::kDancerType};
inline constexpr PropertyKey<std::string> imagePath{name::kImagePath};
/// Pointers never own what they point to.
inline constexpr PropertyKey<engine::Node*> rootNode{name::kRootNode};
inline constexpr PropertyKey<SimpleCSReader*> animController{name::kAnimController};
inline constexpr PropertyKey<float> effectRotation{name::kEffectRotation};
/// Bit `kDefendingCampBit` marks the defending side.
inline constexpr PropertyKey<unsigned int> campType{name::kCampType};

// The scene.
inline constexpr PropertyKey<bool> attackInTop{name::kAttackInTop};
inline constexpr PropertyKey<int> round{name::kRound};
inline constexpr PropertyKey<int> atkTeamCount{name::kAtkTeamCount};
inline constexpr PropertyKey<int> defTeamCount{name::kDefTeamCount};
inline constexpr PropertyKey<engine::Node*> attackDancersNode{name::kAttackDancersNode};
inline constexpr PropertyKey<engine::Node*> defenceDancersNode{name::kDefenceDancersNode};
inline constexpr PropertyKey<engine::Node*> atkCardCampsiteNode{name::kAtkCardCampsiteNode};
inline constexpr PropertyKey<engine::Node*> defCardCampsiteNode{name::kDefCardCampsiteNode};
inline constexpr PropertyKey<std::string> attackerName{name::kAttackerName};
inline constexpr PropertyKey<std::string> attackerLeagueName{name::kAttackerLeagueName};
inline constexpr PropertyKey<std::string> defenderName{name::kDefenderName};
inline constexpr PropertyKey<std::string> defenderLeagueName{name::kDefenderLeagueName};
inline constexpr PropertyKey<unsigned long long> attackerPower{name::kAttackerPower};
inline constexpr PropertyKey<unsigned long long> defenderPower{name::kDefenderPower};
inline constexpr PropertyKey<unsigned long long> attackerMaxPower{name::kAttackerMaxPower};
inline constexpr PropertyKey<unsigned long long> defenderMaxPower{name::kDefenderMaxPower};
inline constexpr PropertyKey<DancerIDList*> aliveAtkList{name::kAliveAtkList};
inline constexpr PropertyKey<DancerIDList*> aliveDefList{name::kAliveDefList};
/// A side's five card cells, in slot order.
inline constexpr PropertyKey<NodeList*> attackCampsiteCells{name::kAttackCampsiteCardParentNode};
inline constexpr PropertyKey<NodeList*> defenceCampsiteCells{name::kDefenceCampsiteCardParentNode};

// A card.
/// 0 the upper half of the screen, 1 the lower.
inline constexpr PropertyKey<int> dancerPosition{name::kDancerPosition};
inline constexpr PropertyKey<engine::ImageView*> soldierIconNode{name::kSoldierIconNode};
inline constexpr PropertyKey<engine::Text*> heroLvNode{name::kHeroLvNode};
inline constexpr PropertyKey<engine::Text*> armyCountNode{name::kArmyCountNode};
inline constexpr PropertyKey<engine::Text*> armyLvNode{name::kArmyLvNode};
inline constexpr PropertyKey<engine::ImageView*> heroBodyNode{name::kHeroBodyNode};
inline constexpr PropertyKey<int> heroLv{name::kHeroLv};
inline constexpr PropertyKey<int> soldierLv{name::kSoldierLv};
inline constexpr PropertyKey<int> soldierAmount{name::kSoldierAmount};
inline constexpr PropertyKey<int> soldierMaxAmount{name::kSoldierMaxAmount};
inline constexpr PropertyKey<engine::Node*> topBloodbarNode{name::kTopBloodbarNode};
inline constexpr PropertyKey<engine::Node*> bottomBloodbarNode{name::kBottomBloodbarNode};
inline constexpr PropertyKey<bool> hurtPopEnd{name::kHurtPopEnd};
/// False while the card has a skill cast queued or playing.
inline constexpr PropertyKey<bool> castPopEnd{name::kCastPopEnd};
inline constexpr PropertyKey<float> bornPositionX{name::kBornPositionX};
inline constexpr PropertyKey<float> bornPositionY{name::kBornPositionY};
inline constexpr PropertyKey<float> bornScale{name::kBornScale};

// A trumps group or a cast trump.
inline constexpr PropertyKey<DancerIDList*> showList{name::kShowList};
inline constexpr PropertyKey<int> count{name::kCount};

} // namespace prop

/// The property, or null when the actor lacks it.
template <class T>
Core::Property<T>* find(const Core::PropertyContainer* actor, PropertyKey<T> key)
{
    return actor != nullptr ? actor->getProperty<T>(key.name) : nullptr;
}

/// The value, or `fallback` when the actor or the property is missing.
template <class T>
T get(const Core::PropertyContainer* actor, PropertyKey<T> key, std::type_identity_t<T> fallback = T())
{
    const Core::Property<T>* const property = find(actor, key);
    return property != nullptr ? property->get() : fallback;
}

/// Sets a property that exists, telling its watchers if the value changes; false when it does not exist.
template <class T>
bool set(Core::PropertyContainer* actor, PropertyKey<T> key, const std::type_identity_t<T>& value)
{
    Core::Property<T>* const property = find(actor, key);
    if (property != nullptr)
        property->set(value);
    return property != nullptr;
}

/// Calls `callback(old, new)` on each change of a property that exists now; nothing otherwise. The callback ends with
/// its owner.
template <class T, class Callback>
void watch(const Core::PropertyContainer* actor, PropertyKey<T> key, const CallbackOwner* owner, Callback&& callback)
{
    if (Core::Property<T>* const property = find(actor, key))
        property->addCallback(std::forward<Callback>(callback), owner);
}

/// Declares a property, unless the actor has one of that name already.
template <class T>
Core::Property<T>* declare(Core::PropertyContainer& actor, PropertyKey<T> key,
                           const std::type_identity_t<T>& initial = T())
{
    return actor.addProperty<T>(key.name, initial);
}

} // namespace playback

/// The properties of every actor.
class BasePropertiesComponent : public Core::Component {
public:
    static constexpr PlaybackComponent kType = PlaybackComponent::BaseProperties;
    static Core::Component* create(Core::Dancer* dancer) { return new BasePropertiesComponent(dancer); }
    explicit BasePropertiesComponent(Core::Dancer* dancer);
};

/// The properties of the one scene actor: the sides' names, powers and nodes, and the round.
class ScenePropertiesComponent : public Core::Component {
public:
    static constexpr PlaybackComponent kType = PlaybackComponent::SceneProperties;
    static Core::Component* create(Core::Dancer* dancer) { return new ScenePropertiesComponent(dancer); }
    explicit ScenePropertiesComponent(Core::Dancer* dancer);
};

/// The properties of a card: one hero with its soldiers, on the battlefield or in a trumps group.
class CardPropertiesComponent : public Core::Component {
public:
    static constexpr PlaybackComponent kType = PlaybackComponent::CardProperties;
    static Core::Component* create(Core::Dancer* dancer) { return new CardPropertiesComponent(dancer); }
    explicit CardPropertiesComponent(Core::Dancer* dancer);
};

/// The properties of an actor that shows several cards: a side's trumps group or a cast trump.
class TrumpsPropertiesComponent : public Core::Component {
public:
    static constexpr PlaybackComponent kType = PlaybackComponent::TrumpsProperties;
    static Core::Component* create(Core::Dancer* dancer) { return new TrumpsPropertiesComponent(dancer); }
    explicit TrumpsPropertiesComponent(Core::Dancer* dancer);
};

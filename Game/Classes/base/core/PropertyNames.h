/*
 * Fixes, as compile-time strings, the keys under which separate pieces of code find the same
 * property. A property container compares the text and not the constant, so two constants with
 * equal text would mean one entry. The text carries no type: whoever adds a property and whoever
 * reads it must agree on that as well, because a typed lookup with another type gives null.
 */
#pragma once

/// The names under which the components of battle playback share a dancer's values and nodes.
namespace Core::PropertyName {

inline constexpr const char* kAliveAtkList = "alive_atk_list";
inline constexpr const char* kAliveDefList = "alive_def_list";
inline constexpr const char* kAnimController = "anim_controller";
inline constexpr const char* kAtkTeamCount = "atk_team_count";
inline constexpr const char* kAttackInTop = "attack_in_top";
inline constexpr const char* kAttackerLeagueName = "attacker_league_name";
inline constexpr const char* kAttackerMaxPower = "attacker_max_power";
inline constexpr const char* kAttackerName = "attacker_name";
inline constexpr const char* kAttackerPower = "attacker_power";
inline constexpr const char* kBornEnd = "born_end";
// The two coordinates have separate names, so as properties they change one after the other. A
// callback on the first may still see the old value of the second.
inline constexpr const char* kBornPositionX = "born_position_x";
inline constexpr const char* kBornPositionY = "born_position_y";
inline constexpr const char* kBornScale = "born_scale";
inline constexpr const char* kCampType = "camp_type";
inline constexpr const char* kCastPopEnd = "cast_pop_end";
inline constexpr const char* kCount = "count";
inline constexpr const char* kDancerName = "dancer_name";
inline constexpr const char* kDancerPosition = "dancer_position";
inline constexpr const char* kDancerType = "dancer_type";
inline constexpr const char* kDefTeamCount = "def_team_count";
// The text is the key, and here it differs from the constant: it begins with "defancer". A literal
// typed from the constant's name would find nothing, so use the constant. Changing the text means
// changing it wherever it is written out.
inline constexpr const char* kDefenderLeagueName = "defancer_league_name";
inline constexpr const char* kDefenderMaxPower = "defancer_max_power";
inline constexpr const char* kDefenderName = "defancer_name";
inline constexpr const char* kDefenderPower = "defancer_power";
inline constexpr const char* kEffectRotation = "effect_rotation";
inline constexpr const char* kHeroLv = "hero_lv";
inline constexpr const char* kHurtPopEnd = "hurt_pop_end";
inline constexpr const char* kImagePath = "image_path";
inline constexpr const char* kRound = "round";
inline constexpr const char* kShowList = "show_list";
inline constexpr const char* kSoldierAmount = "soldier_amount";
inline constexpr const char* kSoldierLv = "soldier_lv";
inline constexpr const char* kSoldierMaxAmount = "soldier_max_amount";

// The names from here on end in "_node", which keeps them apart from the values above. "hero_lv"
// and "hero_lv_node" can thus live in one container.
inline constexpr const char* kArmyCountNode = "army_count_node";
inline constexpr const char* kArmyLvNode = "army_lv_node";
// Lookup is case-sensitive, so the capital C in this text and in its "defCard" counterpart
// matters.
inline constexpr const char* kAtkCardCampsiteNode = "atkCard_campsite_node";
inline constexpr const char* kAttackCampsiteCardParentNode = "attack_campsite_card_parent_node";
inline constexpr const char* kAttackDancersNode = "attack_dancers_node";
inline constexpr const char* kBottomBloodbarNode = "bottom_bloodbar_node";
inline constexpr const char* kDefCardCampsiteNode = "defCard_campsite_node";
// This text begins with "deface" and the next with "defance", so neither can be derived from the
// other or from the constants.
inline constexpr const char* kDefenceCampsiteCardParentNode = "deface_campsite_card_parent_node";
inline constexpr const char* kDefenceDancersNode = "defance_dancers_node";
inline constexpr const char* kHeroBodyNode = "hero_body_node";
inline constexpr const char* kHeroLvNode = "hero_lv_node";
inline constexpr const char* kRootNode = "root_node";
inline constexpr const char* kSoldierIconNode = "soldier_icon_node";
inline constexpr const char* kTopBloodbarNode = "top_bloodbar_node";

} // namespace Core::PropertyName

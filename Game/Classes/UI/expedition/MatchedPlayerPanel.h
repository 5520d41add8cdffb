#pragma once

#include "UI/framework/reader/Binding.h"

#include <string>

class BBRichText;
struct MSG_MATCH_PLAYER_INFO;

namespace engine {
class ImageView;
class Node;
class Text;
class Widget;
} // namespace engine

/// The matched player's part of the expedition layout, which the expedition and its shared view both fill: the
/// portraits, name, city, power, language, league, the resources and the distance.
class MatchedPlayerPanel {
public:
    void bind(const Finder& find);
    /// Fills everything from the match and returns the distance in tiles. The flag and the league lines of an
    /// earlier fill go first.
    int show(const MSG_MATCH_PLAYER_INFO& match);
    /// Empties the lines, hides the portraits and shows the panel of no league.
    void clear();
    /// Empties the resource lines and the distance.
    void clearAmounts();

    engine::Text* m_pTextNoguild = nullptr;

private:
    void showLeague(const MSG_MATCH_PLAYER_INFO& match);

    engine::ImageView* m_pImageHero = nullptr;
    engine::ImageView* m_pHerohead = nullptr;
    engine::Text* m_pTextName = nullptr;
    engine::Text* m_pTextCity = nullptr;
    engine::Text* m_pTextPower = nullptr;
    engine::Text* m_pTextLanguage = nullptr;
    engine::Node* m_pNodeFlag = nullptr;
    engine::Widget* m_pPanelFlag = nullptr;
    engine::Widget* m_pPanelNoFlag = nullptr;
    engine::Text* m_pTextGuild = nullptr;
    engine::Text* m_pTextGuildpower = nullptr;
    engine::Text* m_pTextNeed[4] = {};
    engine::Text* m_pTextTime = nullptr;
    BBRichText* m_distanceLine = nullptr;
};

/// "(TAG)Name", or the bare name without a tag.
std::string taggedName(const std::string& tag, const std::string& name);

#pragma once

#include "Engine/core/Geometry.h"
#include "UI/framework/reader/Binding.h"

#include <array>

class BBRichText;
struct MSG_MATCH_DOMINION_INFO;

namespace engine {
class ImageView;
class ListView;
class Node;
class Text;
class Widget;
} // namespace engine

/// The matched territory's part of the league expedition layout, which the league's expedition and its shared view
/// both fill: name, distance, pictures, specialties, the holding league and the goods to be won.
class MatchedTerritoryPanel {
public:
    void bind(const Finder& find);
    /// Fills everything when the territory has a table row and returns the distance from the tile; false and
    /// nothing changed without one. The flag and league lines of an earlier fill go first.
    bool show(const MSG_MATCH_DOMINION_INFO& territory, engine::Vec2 from);
    int getDistance() const { return m_distance; }
    /// Empties the lines, the goods, the specialties and the flag, and hides the pictures.
    void clear();

    engine::ImageView* m_pHerohead = nullptr;
    engine::ImageView* m_pImageLord_1 = nullptr;
    engine::ImageView* m_pImage_10 = nullptr;

private:
    void clearLeague();
    void showGoods(const MSG_MATCH_DOMINION_INFO& territory);

    int m_distance = 0;
    engine::Text* m_pTextName = nullptr;
    engine::Text* m_pTextTime = nullptr;
    BBRichText* m_distanceLine = nullptr;
    engine::ImageView* m_pImageLord_2 = nullptr;
    engine::Node* m_pNodeFlag = nullptr;
    engine::Text* m_pTextGuild = nullptr;
    engine::Text* m_pTextGuildpower = nullptr;
    engine::ListView* m_pListViewItem = nullptr;
    /// Goods slot i: its panel, picture and text.
    std::array<engine::Widget*, 4> m_goodsPanels{};
    std::array<engine::ImageView*, 4> m_goodsIcons{};
    std::array<engine::Text*, 4> m_goodsTexts{};
    /// The look of every goods line.
    engine::Text* m_goodsTemplate = nullptr;
};

/// The territory's name as the league expedition names it: "(TAG)Name", or the name alone.
std::string territoryName(const MSG_MATCH_DOMINION_INFO& territory);

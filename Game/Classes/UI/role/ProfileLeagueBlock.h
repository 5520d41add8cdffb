#pragma once

#include <cstdint>

class Finder;
namespace engine {
class ImageView;
class Node;
class Text;
} // namespace engine

/// The league part of both profiles: the league's name and flag, the office held in it and the league's figure,
/// or the two "none" texts outside a league. Each control is null when the layout lacks it.
struct ProfileLeagueBlock {
    engine::Text* noLeague = nullptr;
    engine::Text* noOffice = nullptr;
    engine::Text* name = nullptr;
    engine::Text* office = nullptr;
    engine::ImageView* officePicture = nullptr;
    engine::Node* flag = nullptr;
    engine::Node* figureIcon = nullptr;
    engine::Text* figure = nullptr;

    void bind(const Finder& find);
    /// Shows the league's controls, or the "none" texts.
    void showMembership(bool inLeague) const;
    void showFlag(int flagId) const;
    /// An office with a 0 in it, or without a row, shows the no-office text instead.
    void showOffice(int32_t dominionId, int32_t placeId) const;
    void showFigure(int64_t value) const;
};

#pragma once

#include "UI/framework/reader/Binding.h"
#include "base/SSString.h"

#include <functional>

struct MSG_HERO_DRAW_INFO;
namespace engine {
class ImageView;
class Node;
class Text;
class Widget;
} // namespace engine

/// One card of a draw's result: a new hero, an item, or a hero that came as its chips (shown as the hero, then
/// turned to the item).
struct NodeInfo {
    enum Type : int { Hero = 1, Item = 2, HeroChips = 3 };

    /// Finds the card's controls: those of card `number`, and the name labels when the dialog has them.
    void bind(const Finder& find, int number, bool oneCard);
    /// Takes the record and shows it. A record of zeros keeps the card's type.
    void fill(const MSG_HERO_DRAW_INFO& record);
    /// The turn at the card's "chip" moment: the item side for all but a new hero.
    void turn() const;

    int type = Item;
    int heroId = 0;
    int itemId = 0;
    int count = 0;
    /// Whether the card's hero tip has been raised.
    bool shown = false;
    engine::Widget* panel = nullptr;
    engine::ImageView* itemIcon = nullptr;
    engine::ImageView* itemBack = nullptr;
    engine::ImageView* book = nullptr;
    engine::Node* itemLayer = nullptr;
    engine::ImageView* heroBack = nullptr;
    engine::ImageView* heroIcon = nullptr;
    engine::Node* heroLayer = nullptr;
    engine::Node* chipLayer0 = nullptr;
    engine::Node* chipLayer1 = nullptr;
    engine::Text* itemCount = nullptr;
    engine::Text* itemName = nullptr;
    engine::Text* heroCount = nullptr;
    engine::Text* heroName = nullptr;
    SSString itemCountTextId;
    SSString itemNameTextId;
    SSString heroCountTextId;
    SSString heroNameTextId;
};

/// The result type of a record: 1 a new hero, 2 an item, 3 a hero as chips; 0 for a record of zeros.
int drawResultType(const MSG_HERO_DRAW_INFO& record);

/// What a turned card brought, in the player's words ("Kael joins your heroes!"); empty for a hero or an item that
/// the tables do not know.
SSString drawnWords(const NodeInfo& card);
/// The sound of a card turning.
void playCardTurn();
/// The tips that a revealed card raises, with the sound of a card turning.
void raiseChipTip(const NodeInfo& card);
void raiseHeroTip(const NodeInfo& card);
/// Opens the new hero's show over the result; a tap that closes it calls `onClosed`.
void showNewHero(int heroId, std::function<void()> onClosed);
/// A hero card opens the hero in detail; any other card, the item's information beside the node tapped.
void openCardDetail(const NodeInfo& card, engine::Node* tapped);

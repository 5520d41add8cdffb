#pragma once

#include "base/CallbackOwner.h"
#include "map/model/MapCastleModel.h"

#include <array>

struct ItemShopInfo;
struct RelocationPayment;

/// Where the player's castle would stand after a move: its four tiles, green where it may stand and red where not,
/// what the move costs, a back button and a confirm button that sends the move. The map drops the preview when it
/// scrolls or rebuilds, maybe while the move's question is still open; the answer then finds nobody and sends nothing,
/// since a CallbackOwner's handlers end with it.
class MapCastleMovingModel : public MapCastleModel, public CallbackOwner {
public:
    static constexpr engine::Color kPlaceable{107, 151, 51};
    static constexpr engine::Color kBlocked{185, 80, 52};

    using MapCastleModel::MapCastleModel;

    std::string getUIFilePath(int layoutIndex) const override;
    void onNodeLoaded(engine::Node* node) override;
    void postInit() override;

    /// Moves to a tile and colours its four tiles; the tile it stands on changes nothing.
    void setPos(int x, int y);
    /// Markers (0, 0), (0, 1), (1, 0) and (1, 1), green for true.
    void setData(bool tile00, bool tile01, bool tile10, bool tile11);
    int getTileX() const { return m_tileX; }
    int getTileY() const { return m_tileY; }
    engine::Node* getTouchArea() const { return m_touchArea; }
    engine::Node* getMarker(int i, int j) const { return m_markers[static_cast<size_t>(i * 2 + j)]; }

    /// The shop entry of the item that moves the castle, the first whose item the table knows.
    static const ItemShopInfo* relocationEntry();
    /// How the move is paid: with the relocation item the player holds, or by buying the entry that prices it.
    static RelocationPayment relocationPayment();
    /// Gold asked for the move: the bought entry's price, or nothing while the player holds the relocation item.
    static int64_t relocationGold();

    /// Whatever the model holds, its widgets do not scroll the map.
    void interceptTouchEvent(engine::TouchPhase phase, engine::Widget* sender, const engine::Touch& touch) override;

private:
    void showCost();
    void confirm();
    void moveOnOwnMap();
    void migrate();
    void sendMove(bool buy, int id, bool migration);

    std::array<engine::Node*, 4> m_markers{};
    engine::Node* m_btnBack = nullptr;
    engine::Node* m_btnCheck = nullptr;
    engine::Node* m_touchArea = nullptr;
    engine::Node* m_costIcon = nullptr;
    engine::Node* m_costText = nullptr;
    std::string m_costTextId;
    uint64_t m_ownerId = 0;
    int m_tileX = -1;
    int m_tileY = -1;
};

#pragma once

#include "map/model/MapBaseModel.h"

class NodeTreeOrderDrawer;
class NodeTreeOrderHooker;

/// The base of the castles of the world map, players' and the computer's, and of the territories' seats: a building
/// with a name plate drawn above every model, a level badge, a banner and the marks of its state.
class MapCastleBaseModel : public MapBaseModel {
public:
    using MapBaseModel::MapBaseModel;

    /// Hands the name plate to the drawer and lets the building animate at its own pace.
    void initController(NodeTreeOrderDrawer* drawer);
    /// The map hides the plates around a tile while the tile's menu is open.
    void setNameIconVisible(bool visible);
    bool isNameIconVisible() const;

    void onNodeLoaded(engine::Node* node) override;

    engine::Node* getNameText() const { return m_textName; }
    engine::Node* getLevelText() const { return m_textLevel; }
    engine::Node* getBannerNode() const { return m_bannerNode; }
    engine::Node* getProtectNode() const { return m_effProtect; }
    /// The shield's count-down on the plate.
    engine::Node* getProtectTimeText() const { return m_textProtectTime; }
    engine::Node* getAttackInfoNode() const { return m_effAtkInfo; }

protected:
    /// A league's banner: the flag's effect, or the flag id itself where the table gives none.
    void showBanner(uint32_t flagId);

    engine::Node* m_textName = nullptr;
    engine::Node* m_textTime = nullptr;
    engine::Node* m_textLevel = nullptr;
    engine::Node* m_textProtectTime = nullptr;
    engine::Node* m_effBurn = nullptr;
    engine::Node* m_layerName = nullptr;
    engine::Node* m_bannerNode = nullptr;
    engine::Node* m_effProtect = nullptr;
    engine::Node* m_effAtkInfo = nullptr;
    engine::Node* m_imgProtect = nullptr;
    NodeTreeOrderHooker* m_nameHooker = nullptr;
};

/// The speed of a model's animation, so that neighbours do not move in step: between 0.9 and 1.1.
float randomAnimationSpeed();

#pragma once

#include "Engine/scene/Node.h"
#include "Engine/tilemap/TMXMapInfo.h"

#include <string>
#include <vector>

namespace sseasy {

class TMXLayer;

/// A tiled map drawn by blocks: one `TMXLayer` child per visible layer of the file, each of which makes only the
/// blocks under the view. Built from a parsed map, which it shares with its layers rather than copies.
class TMXTiledMap : public engine::Node {
public:
    /// Null when the file cannot be read as a map.
    static TMXTiledMap* create(const std::string& file, unsigned blockDepth);
    static TMXTiledMap* createWithXML(const std::string& xml, const std::string& resourcePath, unsigned blockDepth);

    bool initWithTMXFile(const std::string& file);
    bool initWithXML(const std::string& xml, const std::string& resourcePath);
    void buildWithMapInfo(engine::TMXMapInfo* mapInfo);

    /// The first layer child of exactly that name, or null.
    TMXLayer* getLayer(const std::string& name) const;
    engine::TMXObjectGroup* getObjectGroup(const std::string& name) const;
    /// Empty when absent.
    std::string getProperty(const std::string& name) const;
    engine::TMXProperties getPropertiesForGID(uint32_t gid) const;

    /// Apply the layer operation of the same name to each layer child with that name.
    void setMipMap(const std::string& layerName);
    void setAntiAlias(const std::string& layerName);
    /// Frees the blocks of every layer, telling their callbacks.
    void clearLayerBlock();

    engine::Size getMapSize() const { return m_mapSize; }
    engine::Size getTileSize() const { return m_tileSize; }
    engine::TMXOrientation getMapOrientation() const { return m_orientation; }
    unsigned getBlockDepth() const { return m_blockDepth; }
    void setBlockDepth(unsigned depth) { m_blockDepth = depth; }

    /// The last tileset, counting from the end, whose first id some tile of the layer reaches; null when none does.
    static engine::TMXTilesetInfo* tilesetForLayer(const engine::TMXLayerInfo& layer,
                                                   const engine::TMXMapInfo& mapInfo);

protected:
    TMXLayer* parseLayer(engine::TMXLayerInfo* layer, engine::TMXMapInfo* mapInfo);

private:
    engine::Size m_mapSize;
    engine::Size m_tileSize;
    engine::TMXOrientation m_orientation = engine::TMXOrientation::Orthogonal;
    std::vector<engine::Ref<engine::TMXObjectGroup>> m_objectGroups;
    engine::TMXProperties m_properties;
    std::unordered_map<uint32_t, engine::TMXProperties> m_tileProperties;
    unsigned m_blockDepth = 1;
};

} // namespace sseasy

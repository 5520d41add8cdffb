/*
 * Turns a parsed TMX map into a node with one TMXLayer child for each visible layer. Both
 * factories load the map info, from a file or from XML text, and hand it to buildWithMapInfo,
 * which takes over the map-wide values and has parseLayer pick a tileset and create a child per
 * layer. The block depth must be set before that build, because each layer receives it on
 * creation. Later lookups and layer operations search the children.
 */
#include "map/tmx/TMXTiledMap.h"

#include "map/tmx/TMXLayer.h"

#include <algorithm>

namespace sseasy {

TMXTiledMap* TMXTiledMap::create(const std::string& file, unsigned blockDepth)
{
    const engine::Ref<TMXTiledMap> map = engine::makeRef<TMXTiledMap>();
    map->setBlockDepth(blockDepth);
    map->setContentSize({});
    if (!map->initWithTMXFile(file))
        return nullptr;
    // The pool keeps the map alive once the local reference is gone; a caller that holds on to it
    // needs a reference of its own.
    engine::ReleasePool::add(map.get());
    return map.get();
}

TMXTiledMap* TMXTiledMap::createWithXML(const std::string& xml, const std::string& resourcePath, unsigned blockDepth)
{
    const engine::Ref<TMXTiledMap> map = engine::makeRef<TMXTiledMap>();
    map->setBlockDepth(blockDepth);
    if (!map->initWithXML(xml, resourcePath))
        return nullptr;
    engine::ReleasePool::add(map.get());
    return map.get();
}

bool TMXTiledMap::initWithTMXFile(const std::string& file)
{
    const engine::Ref<engine::TMXMapInfo> info = engine::TMXMapInfo::create(file);
    if (!info)
        return false;
    buildWithMapInfo(info);
    return true;
}

bool TMXTiledMap::initWithXML(const std::string& xml, const std::string& resourcePath)
{
    const engine::Ref<engine::TMXMapInfo> info = engine::TMXMapInfo::createWithXML(xml, resourcePath);
    if (!info)
        return false;
    buildWithMapInfo(info);
    return true;
}

void TMXTiledMap::buildWithMapInfo(engine::TMXMapInfo* mapInfo)
{
    m_mapSize = mapInfo->getMapSize();
    m_tileSize = mapInfo->tileSize;
    m_orientation = mapInfo->orientation;
    m_objectGroups = mapInfo->objectGroups;
    m_properties = mapInfo->properties;
    m_tileProperties = mapInfo->tileProperties;

    // Counts visible layers alone. With three layers of which the second is hidden, the children
    // get 0 and 1, so the number is not the layer's position in the file.
    int index = 0;
    for (const auto& layerInfo : mapInfo->layers) {
        if (!layerInfo->visible)
            continue;
        TMXLayer* layer = parseLayer(layerInfo, mapInfo);
        addChild(layer, index, index);
        ++index;
        const engine::Size own = getContentSize();
        const engine::Size added = layer->getContentSize();
        setContentSize({std::max(own.width, added.width), std::max(own.height, added.height)});
    }
}

engine::TMXTilesetInfo* TMXTiledMap::tilesetForLayer(const engine::TMXLayerInfo& layer,
                                                     const engine::TMXMapInfo& mapInfo)
{
    // Going backwards meets the highest first id before the lower ones, given tilesets in rising
    // order. With first ids 1 and 101, tiles 5 and 130 choose the second tileset, and tile 5 alone
    // the first. The layer gets this one tileset for all its tiles.
    for (auto tileset = mapInfo.tilesets.rbegin(); tileset != mapInfo.tilesets.rend(); ++tileset) {
        const uint32_t first = (*tileset)->firstGid;
        const bool used = std::any_of(layer.tiles.begin(), layer.tiles.end(), [first](uint16_t value) {
            return value != 0 && (value & engine::tmx::kGidMask) >= first;
        });
        if (used)
            return *tileset;
    }
    return nullptr;
}

TMXLayer* TMXTiledMap::parseLayer(engine::TMXLayerInfo* layer, engine::TMXMapInfo* mapInfo)
{
    engine::Ref<engine::TMXTilesetInfo> tileset = tilesetForLayer(*layer, *mapInfo);
    // A layer whose tiles reach no tileset, such as an empty one, still becomes a child, with a
    // blank tileset in place of null.
    if (!tileset)
        tileset = engine::makeRef<engine::TMXTilesetInfo>();
    TMXLayer* created = TMXLayer::create(tileset, layer, mapInfo, m_blockDepth);
    created->setupTiles();
    return created;
}

TMXLayer* TMXTiledMap::getLayer(const std::string& name) const
{
    // Hidden layers were given no child, so their names give null here too.
    for (const auto& child : getChildren()) {
        auto* layer = dynamic_cast<TMXLayer*>(child.get());
        if (layer && layer->getLayerName() == name)
            return layer;
    }
    return nullptr;
}

engine::TMXObjectGroup* TMXTiledMap::getObjectGroup(const std::string& name) const
{
    for (const auto& group : m_objectGroups) {
        if (group->name == name)
            return group;
    }
    return nullptr;
}

std::string TMXTiledMap::getProperty(const std::string& name) const
{
    const auto found = m_properties.find(name);
    return found == m_properties.end() ? std::string() : found->second;
}

engine::TMXProperties TMXTiledMap::getPropertiesForGID(uint32_t gid) const
{
    const auto found = m_tileProperties.find(gid);
    return found == m_tileProperties.end() ? engine::TMXProperties() : found->second;
}

void TMXTiledMap::setMipMap(const std::string& layerName)
{
    // Goes on after a match, so layers that share the name are all changed, while getLayer stops
    // at the first.
    for (const auto& child : getChildren()) {
        if (auto* layer = dynamic_cast<TMXLayer*>(child.get()); layer && layer->getLayerName() == layerName)
            layer->setMipMap();
    }
}

void TMXTiledMap::setAntiAlias(const std::string& layerName)
{
    for (const auto& child : getChildren()) {
        if (auto* layer = dynamic_cast<TMXLayer*>(child.get()); layer && layer->getLayerName() == layerName)
            layer->setAntiAlias();
    }
}

void TMXTiledMap::clearLayerBlock()
{
    for (const auto& child : getChildren()) {
        if (auto* layer = dynamic_cast<TMXLayer*>(child.get()))
            layer->clearTmxBlock();
    }
}

} // namespace sseasy

// The tutorial's story on the province map: the bare picture, scenes painted from the story file, zoom and names,
// and the widgets it points at.
#include "Engine/actions/Actions.h"
#include "Engine/io/ContentLoaders.h"
#include "Engine/io/FileSystem.h"
#include "UI/framework/text/BBRichText.h"
#include "base/SSString.h"
#include "base/Tinyxml_loader.h"
#include "map/province/ProvinceMap.h"
#include "map/world/RurerevMap.h"
#include "render/ScaleIndepentNode.h"

#include <tinyxml.h>

namespace {

constexpr const char* kStoryFile = "xml/storymap.xml";

/// The id after a key's prefix: its leading digits, 0 without any.
int keyId(const std::string& key, size_t prefix)
{
    // Callers must have matched the whole prefix first, so that the offset stays inside the
    // string. For "area/12" the prefix is 5 characters long and the result is 12.
    return SSString::toInteger(key.c_str() + prefix);
}

/// The story's scenes, for the province map: null when there is no file, or, said in one line, when it does not
/// parse.
const TiXmlElement* readStory(TiXmlDocument& document)
{
    // The returned element belongs to the caller's document and is valid only as long as that
    // lives.
    const std::optional<std::string> text = engine::FileSystem::instance().read(kStoryFile);
    return text && Tinyxml_loader::parse(document, text->c_str(), kStoryFile) ? document.RootElement() : nullptr;
}

// The load step parses into a local document and drops it, so nothing is kept for later; its use
// is the message on a file that does not parse. initDominionInfo reads the file anew.
const engine::ContentLoaders::Registration provinceStory({
    .name = "the province map's story",
    .file = [] { return std::string("resource/xml/storymap.xml"); },
    .load =
        [] {
            TiXmlDocument document;
            readStory(document);
        },
});

} // namespace

void ProvinceMap::initForTutorialStory(float scale)
{
    // The loop runs over a copy of the child list that holds references, so it does not depend on
    // the live list staying unchanged.
    if (engine::Node* root = getRootNode())
        for (const engine::Ref<engine::Node>& child : engine::Node::Children(root->getChildren()))
            child->setVisible(false);
    if (m_pCursorHolder)
        m_pCursorHolder->setVisible(false);
    if (m_pScrollView)
        m_pScrollView->setZoomScale(scale);
    if (m_pLineNode)
        m_pLineNode->setVisible(false);
    // Only the names are hidden here, not the banners or areas; setNameVisible can bring the names
    // back.
    for (const auto& [id, nodes] : m_mapDominionNodes)
        if (nodes.name)
            nodes.name->setVisible(false);
}

void ProvinceMap::initDominionInfo(int sceneId)
{
    TiXmlDocument document;
    const TiXmlElement* root = readStory(document);
    if (!root)
        return;
    const TiXmlElement* scene = root->FirstChildElement("Scene");
    // The first scene with the wanted id wins. Scenes without a readable id are passed over, and
    // when none matches the map stays as it is.
    for (; scene; scene = scene->NextSiblingElement("Scene")) {
        int id = 0;
        if (scene->QueryIntAttribute("id", &id) == TIXML_SUCCESS && id == sceneId)
            break;
    }
    if (!scene)
        return;
    // Only the listed territories change; the others keep what an earlier scene or occupy list
    // gave them.
    for (const TiXmlElement* dom = scene->FirstChildElement("dom"); dom; dom = dom->NextSiblingElement("dom")) {
        int id = 0;
        if (dom->QueryIntAttribute("id", &id) != TIXML_SUCCESS)
            continue;
        const char* colorText = dom->Attribute("color");
        // An entry without a colour hides the area and nothing else: name, banner and marks stay
        // as they were.
        if (!colorText) {
            if (const auto found = m_mapDominionNodes.find(id); found != m_mapDominionNodes.end() && found->second.area)
                found->second.area->setVisible(false);
            continue;
        }
        // A colour that cannot be parsed counts as black, even if parsing had already written part
        // of it, so the territory is still painted.
        engine::Color color{0, 0, 0};
        if (!BBRichText::parseColor(colorText, color))
            color = {0, 0, 0};
        // Preset to 0 because QueryIntAttribute leaves the value alone when the attribute is
        // missing; no attribute thus means no mark.
        int battle = 0;
        int fire = 0;
        dom->QueryIntAttribute("battle", &battle);
        dom->QueryIntAttribute("fire", &fire);
        const char* shortName = dom->Attribute("shortname");
        const char* banner = dom->Attribute("banner");
        // Scenes do not set the own league apart: each painted area gets the order of other
        // leagues. Missing texts become empty strings, since setDominionIcon takes std::string and
        // a null pointer must not reach it.
        setDominionIcon(static_cast<unsigned>(id), color, kOtherAreaOrder, battle != 0, fire != 0,
                        shortName ? shortName : "", banner ? banner : "");
    }
}

void ProvinceMap::setZoomScale(float scale, float duration)
{
    if (!m_pScrollView)
        return;
    // Zero, negative and tiny durations set the zoom at once instead of starting an animation.
    if (duration < 0.00001f)
        m_pScrollView->setZoomScale(scale);
    else
        m_pScrollView->setZoomScaleInDuration(scale, duration);
}

void ProvinceMap::setNameVisible(bool visible, float duration)
{
    for (const auto& [id, nodes] : m_mapDominionNodes) {
        engine::Node* name = nodes.name;
        if (!name)
            continue;
        // A fade still running from an earlier call would go on changing the opacity and work
        // against the new state.
        name->stopAllActions();
        if (duration < 0.001f) {
            // An earlier fade-out leaves the node visible at opacity 0, so the opacity must be
            // restored or a name shown at once could not be seen.
            name->setOpacity(255);
            name->setVisible(visible);
            continue;
        }
        // The node must be visible for either fade to be seen. After a fade-out it stays visible
        // but fully transparent.
        name->setVisible(true);
        name->setOpacity(visible ? 0 : 255);
        name->runAction(visible ? engine::act::fadeIn(duration) : engine::act::fadeOut(duration));
    }
}

bool ProvinceMap::getWidgetAsync(const std::string& key, const WidgetCallback& callback)
{
    if (key == "nearest_domicon") {
        const int nearest = RurerevMap::getInstance()->findNearestDominion();
        // Without a nearest territory the key counts as handled, yet the callback is not called.
        if (nearest == 0)
            return true;
        // Icons are found in the icon layer by their territory id as tag; the tappable image is
        // then looked up inside by kIconTag. If either is missing, the callback receives null.
        engine::Node* icon = m_pIconLayer ? m_pIconLayer->getChildByTag(nearest) : nullptr;
        engine::Node* image =
            icon ? icon->findDescendantIf([](const engine::Node& node) { return node.getTag() == kIconTag; }) : nullptr;
        callback(dynamic_cast<engine::Widget*>(image));
        return true;
    }
    // Pairs each key prefix with the member that holds the node, so "banner/12" leads to the
    // banner of territory 12.
    const struct {
        const char* prefix;
        engine::Node* DominionNodeInfo::*part;
    } parts[] = {
        {"area/", &DominionNodeInfo::area},
        {"name/", &DominionNodeInfo::name},
        {"banner/", &DominionNodeInfo::banner},
        {"resicon/", &DominionNodeInfo::resIcon},
    };
    for (const auto& [prefix, part] : parts) {
        const std::string_view start(prefix);
        if (key.compare(0, start.size(), start) != 0)
            continue;
        const auto found = m_mapDominionNodes.find(keyId(key, start.size()));
        // An unknown territory returns false. A known one whose part is missing or is not a Widget
        // returns true and hands null to the callback.
        if (found == m_mapDominionNodes.end())
            return false;
        callback(dynamic_cast<engine::Widget*>(found->second.*part));
        return true;
    }
    return IBaseDialog::getWidgetAsync(key, callback);
}

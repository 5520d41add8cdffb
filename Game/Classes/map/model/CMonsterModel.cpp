/*
 * Builds a monster from its layout and creature, then fills its plate from a server record.
 * Loading comes first: the base class passes the layout's nodes to onNodeLoaded, which keeps the
 * labels that initData later writes to. The creature can be turned only after that, since the base
 * creates it during loading.
 */
#include "map/model/CMonsterModel.h"

#include "UI/framework/WidgetUtils.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/display/CModelConfig.h"
#include "map/model/CModel.h"
#include "map/model/NodeTreeOrderHooker.h"
#include "map/model/ScreenDirection.h"

CMonsterModel* CMonsterModel::create(engine::ScrollView* scrollView, engine::Node* parent, const SceneModelInfo* info,
                                     const std::string& face, float angle, const ClickCallback& onClick)
{
    auto* monster = engine::create<CMonsterModel>(scrollView);
    monster->initFromInfo(info, face, onClick, 0);
    // The creature is missing when the info is null, has no main model, or the model could not be
    // made; the monster is still returned.
    if (CModel* creature = monster->getModel())
        creature->setDirection(screenDirection(angle));
    if (parent)
        parent->addChild(monster);
    return monster;
}

std::string CMonsterModel::getUIFilePath(int /*layoutIndex*/) const
{
    return "scene/monster.csb";
}

void CMonsterModel::initFromInfo(const SceneModelInfo* info, const std::string& face, const ClickCallback& onClick,
                                 int layoutIndex)
{
    MapBaseModel::initFromInfo(info, SceneModelInfo::Item::kMainModel, face, onClick, layoutIndex);
    // The icon is part of the creature's own layout, not of the monster's, so onNodeLoaded does
    // not see it and it is looked up once the base has made the creature.
    m_tipIcon = m_model ? m_model->getNodeByName("m_pLayerTipIcon") : nullptr;
}

void CMonsterModel::onNodeLoaded(engine::Node* node)
{
    const std::string& name = node->getName();
    if (name == "m_pTextmonstername") {
        m_textName = node;
        fillText(node);
    } else if (name == "m_pTextmonsterlv") {
        m_textLevel = node;
        fillText(node);
    } else if (name == "m_pLayerMonstername") {
        m_layerName = node;
    } else if (name == "Image_1") {
        m_imageName = node;
    }
}

void CMonsterModel::initData(const SMonsterSyncInfoBase& record, NodeTreeOrderDrawer* drawer)
{
    m_record = record;
    // A new record brings a monster marked dead back to life.
    m_dead = false;
    // For a type without a row the record is still stored, but both labels keep their former text.
    if (const SMonsterConfigInfo* row = CMonsterConfig::singleton()->getMonsterConfigInfo(record.typeId)) {
        const SSString name = TextConfigManager::singleton()->getText(row->name);
        setText(m_textName, row->isElite() ? "map_mon_name_2" : "map_mon_name", name);
        setNumber(m_textLevel, row->lv);
    }
    // The plate is drawn above every model; once handed over, it stays with its hooker.
    if (m_layerName && m_layerName->isVisible() && !m_nameHooked) {
        NodeTreeOrderHooker::attach(m_layerName, drawer, 0);
        m_nameHooked = true;
    }
}

void CMonsterModel::setNameLayerVisible(bool visible)
{
    safeVisible(m_layerName, visible);
}

void CMonsterModel::setNameVisible(bool visible)
{
    safeVisible(m_imageName, visible);
}

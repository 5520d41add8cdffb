/*
 * Loads the resource layout and hides its name layer on loading.
 */
#include "map/model/CHarborModel.h"

std::string CHarborModel::getUIFilePath(int /*layoutIndex*/) const
{
    return "scene/resource.csb";
}

void CHarborModel::onNodeLoaded(engine::Node* node)
{
    if (node->getName() == "m_pLayerName")
        node->setVisible(false);
}

/*
 * Gives the battle layout's dialog its lookup name and hands its controls over.
 */
#include "playback/components/SceneCSBUI.h"

void SceneCSBUI::bindController(const Finder&, const BindByName&, const BindByPtr&)
{
    setName(kUIName);
}

void SceneCSBUI::initData(const ShowData& data)
{
    if (data.bindLayout)
        data.bindLayout(m_reader, getRootNode());
}

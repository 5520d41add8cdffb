/*
 * Looks up an operation's row in the map table and appends a button made of its title text, its
 * icon path and the caller's two functions.
 */
#include "UI/framework/menu/CPopMenuInfoVec.h"

#include "config/map/CClientMapConfig.h"
#include "config/text/TextConfigManager.h"

void CPopMenuInfoVec::add(eMapOperation operation, tModelPopMenuInfo::TapAction onTap,
                          tModelPopMenuInfo::CellModifier cellModifier)
{
    if (const ClientMapOperateInfo* row = CClientMapConfig::singleton()->getOperateInfo(operation)) {
        emplace_back(TextConfigManager::singleton()->getConfig(row->tid), row->icon_path, std::move(onTap),
                     std::move(cellModifier));
    }
}

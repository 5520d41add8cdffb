/*
 * Fills a map of menu buttons keyed by operation, and picks the text ids for cancelling or
 * removing by the state of a building. The two pickers take the same arguments and return null in
 * the same cases, so a button that has a caption also has a question.
 */
#include "config/city/CClientBuildingOpearteConfig.h"

#include "config/TableReader.h"

void CClientBuildingOpearteConfig::init()
{
    const TableFile file("resource/xml/client_operate.xml");
    for (const TableRow row : file.rows()) {
        const auto type = row.get<BuildingOpearteType>("type");
        // A repeated type reuses its entry, so the later row overwrites the caption and icon.
        OpearteAction& action = m_actions[type];
        action.type = type;
        action.tid = row.text("tid");
        action.icon_path = row.text("icon_path");
    }
}

const char* getCancleButonTid(BuildingState state, bool removable)
{
    switch (state) {
    case BuildingState::Idle:
        // Only an idle building looks at `removable`; work in progress can be cancelled whatever
        // the flag says.
        return removable ? "build_ui_operate_btn_5" : nullptr;
    case BuildingState::Building:
        return "build_ui_operate_btn_1";
    case BuildingState::Upgrading:
        return "build_ui_operate_btn_2";
    case BuildingState::Removing:
        return "build_ui_operate_btn_3";
    }
    return nullptr;
}

const char* getCancleMessageContentTid(BuildingState state, bool removable)
{
    switch (state) {
    case BuildingState::Idle:
        return removable ? "build_remove_cue_un" : nullptr;
    case BuildingState::Building:
        return "build_cancel_operate_create";
    case BuildingState::Upgrading:
        return "build_cancel_operate_up";
    case BuildingState::Removing:
        return "build_cancel_operate_remove";
    }
    // Reached only by a value outside the four states. Keep the cases in step with
    // `getCancleButonTid`.
    return nullptr;
}

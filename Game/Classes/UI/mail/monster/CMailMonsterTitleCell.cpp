/*
 * Registers the monster heading as a mail cell during static initialisation; create() makes a bare
 * one and initUI() loads its layout.
 */
#include "UI/mail/monster/CMailMonsterTitleCell.h"

#include "UI/mail/CMailUI.h"

namespace {
const bool kRegistered = registerMailCell<CMailMonsterTitleCell>(E_TEMPLET_CELL::MonsterTitle);
}

CMailMonsterTitleCell* CMailMonsterTitleCell::create()
{
    auto* row = new CMailMonsterTitleCell;
    engine::ReleasePool::add(row);
    return row;
}

void CMailMonsterTitleCell::initUI()
{
    initFromFile(SC_UI_FILE_PATH, nullptr);
}

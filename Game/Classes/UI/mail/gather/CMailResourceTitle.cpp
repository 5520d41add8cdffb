/*
 * Registers the resource heading as a mail cell during static initialisation; create() makes a
 * bare one and initUI() loads its layout.
 */
#include "UI/mail/gather/CMailResourceTitle.h"

#include "UI/mail/CMailUI.h"

namespace {
const bool kRegistered = registerMailCell<CMailResourceTitle>(E_TEMPLET_CELL::ResourceTitle);
}

CMailResourceTitle* CMailResourceTitle::create()
{
    auto* row = new CMailResourceTitle;
    engine::ReleasePool::add(row);
    return row;
}

void CMailResourceTitle::initUI()
{
    initFromFile(SC_UI_FILE_PATH, nullptr);
}

/*
 * Registers the dividing row under its template kind and hands out further rows by cloning the
 * loaded template, with no mail data to fill in.
 */
#include "UI/mail/cells/CMailMainCellLine.h"

#include "UI/mail/CMailUI.h"

namespace {

const bool kRegistered = registerMailCell<CMailMainCellLine>(E_TEMPLET_CELL::Line);

} // namespace

void CMailMainCellLine::initUI()
{
    initFromFile(kLayout, nullptr);
}

IBaseUIComponent* CMailMainCellLine::createCloneInstance() const
{
    auto* clone = new CMailMainCellLine;
    engine::ReleasePool::add(clone);
    return clone;
}

IBaseMailCell* CMailMainCellLine::getUI()
{
    return cloneMailCell(*this);
}

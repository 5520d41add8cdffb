/*
 * Stores a player's values and gives dialogs access to attributes.
 */
#include "data/player/Player.h"

#include "UI/framework/dialog/IBaseDialog.h"
#include "config/Table.h"
#include "data/player/PlayerUser.h"

Player::Player()
{
    // Looks up the main player on each call, so it does not hold on to this object.
    IBaseDialog::initAttrGetter([](AttributeNumber attribute) { return GetMainPlayer()->getValue(attribute); });
}

int64_t Player::getValue(AttributeNumber attribute) const
{
    return findValue(m_attributes, attribute);
}

void Player::setName(const char* name)
{
    if (name)
        m_name = name;
}

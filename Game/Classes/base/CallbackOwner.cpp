/*
 * Creates the life token at the first request, so an owner that registers nothing allocates
 * nothing.
 */
#include "base/CallbackOwner.h"

CallbackOwner::Lifetime CallbackOwner::lifetime() const
{
    if (!m_life)
        m_life = std::make_shared<char>();
    return m_life;
}

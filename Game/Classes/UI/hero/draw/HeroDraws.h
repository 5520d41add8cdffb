#pragma once

#include "config/enums/AttributeNumber.h"
#include "net/messages/hero.h"

#include <cstdint>
#include <functional>

struct ClientDrawInfo;

// What the draw screen and the draw results share: the ways to pay for a draw, and the limits on paying.

enum class DrawSize { One, Ten };

/// The draw tickets of that size in the bag.
int drawTicketsHeld(DrawSize size);
/// Whether the player has less of the attribute than the price.
bool lacksPrice(AttributeNumber attribute, int64_t price);
/// In the builds that cap them, whether today's paid draws of that size have reached the cap. Other builds have
/// none.
bool reachedDailyLimit(bool capped, int drawsToday, int limit);
bool reachedDailyLimit(DrawSize size, const ClientDrawInfo& draws);

/// Asks the server for a draw; the screens hold their input until its answer.
void sendHeroDraw(E_HERO_DRAW_KIND kind);
/// Says that the price is out of reach and offers gold; `onConfirm` runs when the player takes the offer.
void offerGoldForDraw(int64_t price, std::function<void()> onConfirm);
/// Says that no more paid draws of that size can be made today.
void showDailyLimitReached();

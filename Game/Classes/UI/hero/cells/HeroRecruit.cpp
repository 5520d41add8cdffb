/*
 * Sends the recruit request and goes straight on to the hero display and the tip, without waiting
 * for the server's answer.
 */
#include "UI/hero/cells/HeroRecruit.h"

#include "UI/framework/tips/CSystemTip.h"
#include "UI/hero/HeroShowUI.h"
#include "base/DelayCaller.h"
#include "data/hero/HeroDataManager.h"
#include "net/MessageSubject.h"
#include "net/messages/hero.h"

namespace {

constexpr int kHeroShowMs = 5'000;

} // namespace

void recruitReadyHero(int heroId)
{
    CMSG_HERO_RECRUIT_HERO request;
    request.heroId = heroId;
    sendMessage(request);

    HeroShowUI::showUI(true, {.heroId = heroId, .onClicked = nullptr});
    // The closing timer is set only if the dialog really opened. It closes the dialog after 5,000
    // ms.
    if (HeroShowUI* const shown = HeroShowUI::_getDialog())
        DelayCaller::callOnce(
            shown, [] { HeroShowUI::closeUI(); }, kHeroShowMs);
    if (const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(heroId))
        CSystemTip::showTid("msg_item_heroitem_ok", hero->getNameText());
}

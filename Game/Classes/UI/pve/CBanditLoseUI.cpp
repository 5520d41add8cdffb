/*
 * Shows the result of a lost monster fight and makes each defeat reason a button. The content is
 * filled in initControls() and not by a show, so the report must be stored before the dialog is
 * made; initData() just takes the done function. Tapping done, tapping a reason and closing the
 * dialog all end through m_done, which runs the function once.
 */
#include "UI/pve/CBanditLoseUI.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Panel.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "app/audio/AudioManager.h"
#include "config/campaign/CPveConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/player/PlayerUser.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kLoseEffect = 1175;
constexpr const char* kLoseAnimation = "autoplay1";
constexpr uint16_t kLoseSound = 182;

} // namespace

void CBanditLoseUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* caption : {"Text_126", "m_pTextOver_1_3"})
        fillText(find.get<engine::Text>(caption));
    find(m_pNodeEffect, "m_pNodeEffect");
    m_table.bind(find);
    for (size_t slot = 0; slot < kSlots; ++slot) {
        find(m_pImage[slot], banditSlotName("Image_", slot));
        safeVisible(m_pImage[slot], false);
        find(m_pTextHeroLv[slot], banditSlotName("m_pTextHeroLv_", slot));
        safeVisible(m_pTextHeroLv[slot], false);
        find(m_pImgHero_photo[slot], banditSlotName("m_pImgHero_photo_", slot));
        find(m_pTextExp[slot], banditSlotName("m_pTextExp_", slot));
        find(m_pLayerHero[slot], banditSlotName("m_pLayerHero_", slot));
        safeVisible(m_pLayerHero[slot], false);
        // The handler counts slots from 1. It is bound before the reasons are known, so
        // onClickLoseReason() has to check the range itself.
        onClick(banditSlotName("m_pLayerHero_", slot), [this, slot] { onClickLoseReason(static_cast<int>(slot) + 1); });
    }
    onClick("m_pButton_2", [this] { onClickDone(); });
}

void CBanditLoseUI::initControls()
{
    if (m_pNodeEffect) {
        if (IEffect* const effect = IEffect::createFromID(kLoseEffect, m_pNodeEffect, kLoseAnimation))
            effect->m_bAutoRemove = false;
    }
    AudioManager::singleton()->PlayEffect(kLoseSound, false);
    const PlayerUser* const player = GetMainPlayer();
    // Without a player neither the table nor the reasons are filled, and the slots stay hidden as
    // binding left them.
    if (!player)
        return;
    m_table.fill(CWorldTrendManager::singleton()->getMonsterExBattleReport(), player->getName());
    showReasons();
}

void CBanditLoseUI::showReasons()
{
    const PveInfo* const chapter = CPveConfig::singleton()->getPveInfoById(kReasonChapter);
    // If the chapter or its stage is missing, m_reasons stays empty: no slot is shown, and
    // onClickLoseReason() turns down every number.
    if (!chapter)
        return;
    const auto stage = chapter->stages.find(kReasonStage);
    if (stage == chapter->stages.end())
        return;
    m_reasons = stage->second.LoseReason;
    const size_t shown = std::min(m_reasons.size(), kSlots);
    for (size_t slot = 0; slot < shown; ++slot) {
        const PveLoseReason* const reason = CClientGlobalConfig::singleton()->getPveLoseReason(m_reasons[slot]);
        // A reason without a row leaves its slot hidden instead of closing the gap, so that slot
        // numbers keep matching the entries of m_reasons.
        if (!reason)
            continue;
        setImageTexture(m_pImgHero_photo[slot], reason->icon);
        if (m_pTextExp[slot]) {
            setText(m_pTextExp[slot], reason->txt_1);
            runShowLongTextAction(m_pTextExp[slot]);
        }
        safeVisible(m_pLayerHero[slot], true);
    }
    // The shift starts from the current position, so running this twice would move the slots
    // twice. It relies on being called once, from initControls().
    if (m_reasons.size() == 2 || m_reasons.size() == 4) {
        for (engine::Panel* layer : m_pLayerHero)
            if (layer)
                layer->setPositionX(layer->getPositionX() - kBanditEvenShift);
    }
}

void CBanditLoseUI::onClickDone()
{
    m_done.run();
    if (_getDialog() == this)
        _doClose(false);
}

void CBanditLoseUI::onClickLoseReason(int slot)
{
    // The sign is checked first, because a negative slot cast to size_t would become a huge
    // number. Slot 3 reads entry 2, and only as long as there are at least three reasons.
    if (slot <= 0 || static_cast<size_t>(slot) > m_reasons.size())
        return;
    // Stored before the done function runs, since that ends the replay and the choice has to be in
    // place by then.
    CWorldTrendManager::singleton()->setLoseJumpIndex(m_reasons[static_cast<size_t>(slot) - 1]);
    m_done.run();
    _doClose(false);
}

// After onClickDone() or onClickLoseReason() m_done is already settled, so the run in here has no
// effect; it matters when the player leaves another way.
void CBanditLoseUI::_doClose(bool byGame)
{
    // Otherwise the player would be left before the video's last scene with nothing to tap.
    if (!byGame && _getDialog() == this)
        m_done.run();
    IUniqueDialog::_doClose(byGame);
}

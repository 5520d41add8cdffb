/*
 * Shows one player and opens the hero dialog on a tap. The player's data is copied in when the
 * node is filled, and the tap handler reads that copy to choose between the own-hero view and the
 * view of another player's hero.
 */
#include "UI/pve/PvpStanceFullInfoUINode.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/hero/HeroInfoUI.h"
#include "config/display/CLordHeadConfig.h"
#include "data/player/PlayerUser.h"

void PvpStanceFullInfoUINode::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pImgHero_photo, "m_pImgHero_photo");
    m_nameFormat = findSavedText(find, m_pTextDetails_1, "m_pTextDetails_1");
    m_levelFormat = findSavedText(find, m_pTextDetails_2, "m_pTextDetails_2");
    onClick("Image_2", [this] { onCellClicked(); });
}

void PvpStanceFullInfoUINode::setPlayerInfo(const StancePlayerInfo& info)
{
    // The tap comes long after this call, when the caller's buffer has been cleared, so a copy is
    // needed.
    m_info = info;
    if (const LordHeadInfo* head = CLordHeadConfig::singleton()->getHeadInfo(info.headId))
        setImageTexture(m_pImgHero_photo, SSString(head->smallIcon));
    setText(m_pTextDetails_1, m_nameFormat, SSString(info.playerName));
    setText(m_pTextDetails_2, m_levelFormat, info.heroLevel);
}

void PvpStanceFullInfoUINode::onCellClicked()
{
    const PlayerUser* self = GetMainPlayer();
    // With no main player loaded, the hero is treated as someone else's.
    const bool own = self && static_cast<uint64_t>(self->getJovID()) == m_info.playerId;
    // An own hero is opened with player id 0 and an empty hero list; for others, both are passed
    // on.
    HeroInfoUI::ShowData data{.heroId = m_info.heroId,
                              .viewMode = own ? HeroInfoUI::kOwnHero : HeroInfoUI::kOtherPlayersHero,
                              .playerId = own ? 0 : static_cast<int64_t>(m_info.playerId),
                              .heroIds = own ? std::vector<int32_t>{} : m_info.heroIds};
    HeroInfoUI::showUI(false, data);
}

/*
 * Offers three fixed slots that start hidden; addBtnClick gives a slot its entry and reveals it,
 * and a tap sends that entry to onLinkUrl, which looks up the address and opens it. Binding has to
 * come first, since it finds the widgets that addBtnClick changes.
 */
#include "UI/role/CButtonListCell.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/Binding.h"
#include "UI/role/SettingLinks.h"
#include "app/host/OpenUrl.h"
#include "config/display/CImagePathConfig.h"
#include "config/settings/CUrlConfig.h"
#include "data/player/PlayerUser.h"

#include <string>

namespace {

std::string slotName(const char* pattern, int slot)
{
    return pattern + std::to_string(slot);
}

} // namespace

CButtonListCell* CButtonListCell::create()
{
    return createFromFile<CButtonListCell>(SC_UI_FILE_PATH);
}

void CButtonListCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (int slot = 0; slot < kSlots; ++slot) {
        Slot& own = m_slots[slot];
        find(own.button, slotName("m_Btn_", slot));
        safeVisible(own.button, false);
        // The handler captures the slot number and reads the entry at the tap, as addBtnClick
        // stores it only after binding.
        onClick(slotName("m_Btn_", slot), [this, slot] { onLinkUrl(m_slots[slot].entry); });
        find(own.text, slotName("m_pText_", slot));
        find(own.image, slotName("m_pimg_", slot));
    }
}

void CButtonListCell::addBtnClick(int slot, unsigned char entry)
{
    if (slot < 0 || slot >= kSlots)
        return;
    Slot& own = m_slots[slot];
    own.entry = entry;
    safeVisible(own.button, true);
    // Names in the tables count from 1: slot 0 takes setting_info_btn_6_1 and
    // setting_info_btn_image_1, whatever its entry.
    const std::string place = std::to_string(slot + 1);
    setText(own.text, SSString("setting_info_btn_6_{1}").format(place));
    setImageTexture(own.image, CImagePathConfig::singleton()->getPath("setting_info_btn_image_" + place));
}

void CButtonListCell::onLinkUrl(unsigned char entry)
{
    std::string address;
    if (entry == SETING_TYPE_FORUM) {
        // The forum address is built from the player, so without one it stays empty and nothing
        // opens.
        if (const PlayerUser* player = GetMainPlayer())
            address = settingLinks::forumAddress(*player);
    } else if (entry == SETING_TYPE_FACEBOOK) {
        address = CUrlConfig::singleton()->getFaceBookUrl();
    }
    if (!address.empty())
        OpenUrl::open_url(address.c_str());
}

/*
 * Shows one row of the settings grid, with a fixed number of slots that start hidden and appear as
 * addBtnClick fills them. A tap runs the action stored for its slot, and the particle entry also
 * updates its "off" picture afterwards.
 */
#include "UI/role/CSettingCell.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/Binding.h"
#include "app/settings/CSystemEnvironment.h"
#include "config/settings/CSettingConfig.h"

#include <string>

namespace {

constexpr int kParticleEntry = 10;

std::string slotName(const char* pattern, int slot)
{
    return pattern + std::to_string(slot);
}

bool particlesOff()
{
    return !CSystemEnvironment::singleton()->isOpenParticleSyetem();
}

} // namespace

CSettingCell* CSettingCell::create()
{
    return createFromFile<CSettingCell>(SC_UI_FILE_PATH);
}

void CSettingCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (int slot = 0; slot < kSlots; ++slot) {
        Slot& own = m_slots[slot];
        find(own.panel, slotName("m_Btn_", slot));
        // A row may be filled only in part, so unused slots have to stay out of sight.
        safeVisible(own.panel, false);
        onClick(slotName("m_Btn_", slot), [this, slot] { onSlotClicked(slot); });
        find(own.text, slotName("m_pText_", slot));
        find(own.icon, slotName("m_pimg_", slot));
        // Not each slot needs this picture in the layout.
        own.off = find.optional<engine::ImageView>(slotName("m_pimgHide_", slot));
    }
}

void CSettingCell::addBtnClick(int slot, const SettingUIValue& entry, std::function<void()> action)
{
    // A slot number outside the row is ignored.
    if (slot < 0 || slot >= kSlots)
        return;
    Slot& own = m_slots[slot];
    own.action = std::move(action);
    own.entryId = entry.id;
    safeVisible(own.panel, true);
    setText(own.text, entry.tid);
    setImageTexture(own.icon, entry.icon);
    // Only the particle entry can show this picture; for others it is hidden.
    safeVisible(own.off, entry.id == kParticleEntry && particlesOff());
}

void CSettingCell::onSlotClicked(int slot)
{
    Slot& own = m_slots[slot];
    if (!own.action)
        return;
    const int entryId = own.entryId;
    // A copy is run, so the running function is not the one stored in the slot.
    engine::callCopyOf(own.action);
    // The state is read again after the action, which may have switched it.
    if (entryId == kParticleEntry)
        safeVisible(m_slots[slot].off, particlesOff());
}

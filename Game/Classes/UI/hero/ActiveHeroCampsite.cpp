/*
 * Fills one tile table in either of two ways and writes a title and a count to go with it. Binding
 * first saves both wordings for the two labels; initData then picks one pair by the mode. It also
 * registers for hero changes, which refresh the tiles until onClose takes the registration back.
 */
#include "UI/hero/ActiveHeroCampsite.h"

#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "base/core/DataStream.h"
#include "data/hero/HeroDataManager.h"

namespace {

/// The heroes that the player has, is collecting, or can recruit: every hero of the game.
size_t heroesInAll()
{
    // The three lists are added without a check for duplicates, so a hero in two of them would
    // count twice.
    const HeroDataManager& heroes = *HeroDataManager::singleton();
    return heroes.getHeroIDSortByLevel().size() + heroes.getPreparationHeroID().size() +
           heroes.getReadinessHeroID().size();
}

} // namespace

void ActiveHeroCampsite::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    m_tiles.create(find.get<engine::Node>("m_pPanel_hero"));
    m_ownedCountId = findSavedText(find, m_pText_All_hero_num, "m_pText_All_hero_num");
    m_ownedTitleId = findSavedText(find, m_pText_All_hero, "m_pText_All_hero");
    // The handbook's wording rides with the same labels, in the text that the layout keeps beside each.
    if (m_pText_All_hero)
        m_handbookTitleId = SSString(m_pText_All_hero->getCustomProperty());
    if (m_pText_All_hero_num)
        m_handbookCountId = SSString(m_pText_All_hero_num->getCustomProperty());
    for (const char* caption : {"m_pText_All_hero", "m_pTextClose"})
        fillText(find.get<engine::Text>(caption));
}

void ActiveHeroCampsite::initData(const Core::DataStream& stream)
{
    initData(ShowData{.mode = stream.Next<int32_t>()});
}

void ActiveHeroCampsite::initData(const ShowData& data)
{
    m_mode = data.mode;
    HeroDataManager& heroes = *HeroDataManager::singleton();
    heroes.registerHeroDataChangedCallback(this, [this](const HeroDataManager::HeroIds&) { onHeroDataChanged(); });
    const size_t total = heroesInAll();
    const auto close = [](int) { closeUI(); };
    size_t shown = 0;
    if (m_mode != kOwned) {
        m_tiles.setHeroes(heroes.getAllHeroIDSortByStar(), HeroCampsiteType::Handbook, HeroType::Handbook, close);
        // The count comes from the table, so the table has to be filled first.
        shown = m_tiles.heroIds().size();
        setText(m_pText_All_hero, m_handbookTitleId);
        setText(m_pText_All_hero_num, m_handbookCountId, shown, total);
        return;
    }
    std::vector<int> owned = heroes.getHeroIDSortByLevel();
    shown = owned.size();
    // Id 0 marks an empty place: 3 owned heroes of 10 give 3 ids and 7 zeros. The count was taken
    // above, before the padding; taken after, it would be 10.
    owned.resize(std::max(owned.size(), total), 0);
    // An empty place does nothing on a tap, and so leaves the list open.
    m_tiles.setHeroes(std::move(owned), HeroCampsiteType::Simple, HeroType::Open, close);
    setText(m_pText_All_hero, m_ownedTitleId);
    setText(m_pText_All_hero_num, m_ownedCountId, shown, total);
}

void ActiveHeroCampsite::onHeroDataChanged()
{
    m_tiles.refresh();
}

void ActiveHeroCampsite::onClose()
{
    // The callback captured this, so it must not stay registered once the dialog goes away. The
    // key is the same this that initData registered with.
    HeroDataManager::singleton()->unregisterHeroDataChangedCallback(this);
}

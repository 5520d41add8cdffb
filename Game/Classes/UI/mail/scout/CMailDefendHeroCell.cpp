/*
 * Lists heroes in a report row, one line per hero in the given order, and stretches the row to fit
 * them. The base row and the derived one come through the same make, which loads the layout, calls
 * initList and then reSizeCell; title and total are left to separate calls.
 */
#include "UI/mail/scout/CMailDefendHeroCell.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/hero/HeroCellTemplate.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/mail/ReportRowSizing.h"

namespace {

// Maps the record to the fields the hero widgets take: army_level, army_amount and max_army_amount
// become the soldier level, count and maximum, and battle_value the power.
HeroCellStruct described(const HeroData& hero)
{
    return {.heroId = hero.id,
            .level = hero.level,
            .soldierLevel = hero.army_level,
            .soldierCount = hero.army_amount,
            .soldierMax = hero.max_army_amount,
            .power = hero.battle_value};
}

/// A hero row as a report shows it: the row tells of the hero, it opens nothing.
template <class Row>
Row* heroRow(const HeroData& hero)
{
    Row* row = Row::create();
    row->setHeroInfo(described(hero), 0, {});
    row->setTouchEnabled(false);
    return row;
}

} // namespace

CMailDefendHeroCell* CMailDefendHeroCell::create(const std::vector<HeroData>& heroes)
{
    return make<CMailDefendHeroCell>(heroes);
}

void CMailDefendHeroCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pListViewAid, "m_pListViewAid");
    find(m_pTextAid, "m_pTextAid");
    find(m_pTextAidassess, "m_pTextAidassess");
}

void CMailDefendHeroCell::initList(const std::vector<HeroData>& heroes)
{
    if (!m_pListViewAid)
        return;
    for (const HeroData& hero : heroes) {
        // Only a hero with an explanation gets the row type that takes one; heroRow fills both
        // types alike.
        if (hero.explanation.empty()) {
            m_pListViewAid->pushBackItem(heroRow<HeroCellTemplate>(hero));
        } else {
            HeroCellWithExplanation* row = heroRow<HeroCellWithExplanation>(hero);
            row->setExplation(SSString(hero.explanation));
            m_pListViewAid->pushBackItem(row);
        }
    }
}

void CMailDefendHeroCell::reSizeCell()
{
    if (m_pListViewAid)
        growRow(*this, getRootNode(), fitListToItems(m_pListViewAid));
}

void CMailDefendHeroCell::setTitle(const TextInfo& title)
{
    title.applyTo(m_pTextAid);
}

void CMailDefendHeroCell::setTotal(const SSString& total)
{
    setText(m_pTextAidassess, "mail_spy_hero_assess", total);
}

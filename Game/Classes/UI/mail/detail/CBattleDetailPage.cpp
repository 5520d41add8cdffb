/*
 * Shows one tab of the battle detail, two lists of player blocks side by side, and sizes the page
 * to the taller one. initUI empties both lists, fills each side through initPage and then lays the
 * page out. The blocks live in m_blocks by side and key, so emptying a list only detaches them and
 * the next filling takes them up again. Whether a block has a parent tells if it is already placed
 * in the current filling.
 */
#include "UI/mail/detail/CBattleDetailPage.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/mail/detail/CBattleDetailUser.h"

#include <algorithm>

CBattleDetailPage* CBattleDetailPage::create()
{
    auto* page = createFromFile<CBattleDetailPage>("ui/mail_battlefield_info_1.csb");
    page->setAnchorPoint({0.5F, 0.5F});
    return page;
}

CBattleDetailPage::~CBattleDetailPage()
{
    clearPlayerUI();
}

void CBattleDetailPage::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find.get<engine::Text>("m_pTextAtk_name");
    find.get<engine::Text>("m_pTextDef_name");
    find(m_lists[0], "m_pListView_1cell");
    find(m_lists[1], "m_pListView_2cell");
    if (const engine::Node* const root = getRootNode()) {
        // The page's height without its lists. With a page of 300 and a list of 200 this is 100,
        // and sides of 250 and 400 then give a page of 500.
        m_baseSize = root->getContentSize();
        if (m_lists[0])
            m_baseSize.height -= m_lists[0]->getContentSize().height;
    }
}

void CBattleDetailPage::initUI(const Rounds& rounds)
{
    // This must come before the filling: blocks still in a list have a parent and would be skipped
    // as duplicates.
    cleanPage();
    const float attackers = initPage(0, rounds.attackers);
    const float defenders = initPage(1, rounds.defenders);
    const engine::Size size{m_baseSize.width, m_baseSize.height + std::max(attackers, defenders)};
    if (engine::Node* const root = getRootNode()) {
        root->setContentSize(size);
        setContentSize(size);
        engine::layOut(root);
        for (engine::ListView* list : m_lists) {
            if (list)
                list->forceDoLayout();
        }
    }
}

float CBattleDetailPage::initPage(int side, const RoundPlayers& players)
{
    // A side other than 0 or 1, or a list the layout lacks, adds nothing and counts as height 0.
    engine::ListView* const list = side == 0 || side == 1 ? m_lists[static_cast<size_t>(side)] : nullptr;
    if (!list)
        return 0;
    float height = 0;
    size_t shown = 0;
    for (const std::unique_ptr<RoundPlayer>& player : players) {
        if (shown == kMostBlocks)
            break;
        CBattleDetailUser* const block = getPlayerUI(side, player->key);
        // A second player of the same key in one round is shown once.
        if (block->getParent() != nullptr)
            continue;
        height += block->initUI(side, *player);
        list->pushBackItem(block);
        // Only placed blocks count towards the limit, not skipped duplicates.
        ++shown;
    }
    return height;
}

CBattleDetailUser* CBattleDetailPage::getPlayerUI(int side, const std::string& key)
{
    auto& blocks = m_blocks.at(static_cast<size_t>(side));
    // A new key first gets an empty reference, which is filled at once; holding it here keeps the
    // block alive while it is in no list.
    engine::Ref<CBattleDetailUser>& kept = blocks[key];
    if (!kept)
        kept = CBattleDetailUser::create();
    return kept.get();
}

void CBattleDetailPage::cleanPage()
{
    for (engine::ListView* list : m_lists) {
        if (list)
            list->removeAllItems();
    }
}

void CBattleDetailPage::clearPlayerUI()
{
    for (auto& blocks : m_blocks)
        blocks.clear();
}

/*
 * Builds one player's block: a coloured name bar with a row for each hero, trap or tower, and a
 * height that grows with the rows. initUI detaches the old rows, then takes a free row for each
 * item from getItemUI, fills it and adds it to the list. Rows are kept in m_rows by kind and id,
 * and one without a parent counts as free. The height returned is what the page sums up for its
 * side.
 */
#include "UI/mail/detail/CBattleDetailUser.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/mail/detail/CBattleDetailHero.h"
#include "config/text/TextConfigManager.h"

#include <algorithm>

CBattleDetailUser* CBattleDetailUser::create()
{
    auto* block = createFromFile<CBattleDetailUser>("ui/mail_battlefield_info_0.csb");
    block->setAnchorPoint({0.5F, 0.5F});
    return block;
}

CBattleDetailUser::~CBattleDetailUser()
{
    clearItemUI();
}

void CBattleDetailUser::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextPname, "m_pTextPname");
    find(m_pListViewBattlefield, "m_pListViewBattlefield");
    find(m_pImageRed, "m_pImageRed");
    find(m_pImageBlue, "m_pImageBlue");
    if (const engine::Node* const root = getRootNode())
        m_baseSize = root->getContentSize();
}

float CBattleDetailUser::initUI(int side, const RoundPlayer& player)
{
    // Detaching the rows is what makes them free for getItemUI again.
    if (m_pListViewBattlefield)
        m_pListViewBattlefield->removeAllItems();
    // Side 0, the attackers, gets the red image and side 1 the blue one.
    safeVisible(m_pImageRed, side == 0);
    safeVisible(m_pImageBlue, side == 1);
    if (m_pTextPname) {
        setStyledText(m_pTextPname, TextConfigManager::singleton()->getConfig(ownTextId(m_pTextPname).view()),
                      SSString(player.displayName));
        runShowLongTextAction(m_pTextPname);
    }

    float rowHeight = 0;
    size_t rows = 0;
    for (const std::unique_ptr<RoundItemInfo>& item : player.items) {
        if (rows == kMostRows)
            break;
        CBattleDetailHero* const row = getItemUI(item->kind, item->id);
        // An item of an unknown kind is left out and takes no place in the limit or the height.
        if (row == nullptr)
            continue;
        row->initUI(*item);
        // The row has to join the list before the next getItemUI, or a second item of the same
        // kind and id would be given this same row.
        if (m_pListViewBattlefield)
            m_pListViewBattlefield->pushBackItem(row);
        if (rows == 0)
            rowHeight = row->getHeight();
        ++rows;
    }
    // The layout's height already has room for one row, so only further rows add to it, each as
    // high as the first. A base of 120 with three rows of 80 gives 120 + 2 * 80 = 280.
    const float extra = rows > 1 ? rowHeight * static_cast<float>(rows - 1) : 0;
    const engine::Size size{m_baseSize.width, std::max(m_baseSize.height, m_baseSize.height + extra)};
    if (engine::Node* const root = getRootNode()) {
        root->setContentSize(size);
        setContentSize(size);
        engine::layOut(root);
        if (m_pListViewBattlefield)
            m_pListViewBattlefield->forceDoLayout();
    }
    return size.height;
}

CBattleDetailHero* CBattleDetailUser::getItemUI(int kind, int id)
{
    if (kind < 0 || kind > 2)
        return nullptr;
    auto& rows = m_rows[static_cast<size_t>(kind)];
    // One id may have several rows, as when two traps of the same id stand in one block. The first
    // detached one is reused, and a new one is made only when the others are in use.
    const auto [begin, end] = rows.equal_range(id);
    for (auto it = begin; it != end; ++it) {
        if (it->second->getParent() == nullptr)
            return it->second.get();
    }
    CBattleDetailHero* const row = CBattleDetailHero::create();
    rows.emplace(id, engine::Ref<CBattleDetailHero>(row));
    return row;
}

void CBattleDetailUser::clearItemUI()
{
    for (auto& rows : m_rows)
        rows.clear();
}

/*
 * Lays out the flags as a grid of effect cells, keeps at most one of them chosen, and asks the
 * league manager to change the banner when the price can be paid. initControls builds the cells
 * unmarked, and initData puts the marks on them. A tap moves m_selected and greys or frees the
 * confirm button. When the manager reports a new banner attribute, initData runs again and turns
 * the chosen flag into the current one. Leaving the league closes the dialog.
 */
#include "UI/league/LeagueFlagChangeUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/league/LeagueRules.h"
#include "config/league/LeagueConfigManager.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"

using namespace engine;

namespace {

constexpr int kColumns = 5;

} // namespace

LeagueFlagCell* LeagueFlagCell::create(const LeagueFlagConfig& flag, int flagId)
{
    auto* cell = createFromFile<LeagueFlagCell>("ui/alliance_flag_1.csb");
    // The cell takes the size of its loaded layout, which the list needs to place it. A layout
    // that did not load leaves the size alone.
    if (Node* root = cell->getRootNode())
        cell->setContentSize(root->getContentSize());
    cell->m_flagId = flagId;
    cell->initData(flag);
    return cell;
}

void LeagueFlagCell::initData(const LeagueFlagConfig& flag)
{
    const Finder find = finder();
    find(m_pImgCurrent, "m_pImgCurrent");
    find(m_pImgNormal, "m_pImgNormal");
    find(m_pImgSelected, "m_pImgSelected");
    find(m_pImgFlag, "m_pImgFlag");
    if (m_pImgFlag) {
        // The picture only marks the place: it is made transparent, and the effect is added to its
        // parent at the same position.
        if (auto* picture = dynamic_cast<ImageView*>(m_pImgFlag))
            picture->setOpacity(0);
        if (IEffect* effect = IEffect::createFromID(flag.effectId, nullptr)) {
            m_pImgFlag->getParent()->addChild(effect);
            effect->setPosition(m_pImgFlag->getPosition());
        }
    }
    setState(State::Plain);
}

// The normal frame stays on under the selected mark, so Selected shows two images while Plain and
// Current show one each.
void LeagueFlagCell::setState(State state)
{
    safeVisible(m_pImgCurrent, state == State::Current);
    safeVisible(m_pImgNormal, state != State::Current);
    safeVisible(m_pImgSelected, state == State::Selected);
}

LeagueFlagChangeUI::LeagueFlagChangeUI() = default;

LeagueFlagChangeUI::~LeagueFlagChangeUI()
{
    // The listener's callback holds this, so it has to be removed before the dialog goes.
    LeagueDataManager::singleton()->unregisterListener(this);
}

void LeagueFlagChangeUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find.get<Text>("m_pTextInfo");
    find.get<Text>("m_pTextOk");
    const NumberValue& cost = *LeagueConfigManager::singleton()->changeCost(ELeagueQualityType::ChangeFlag);
    auto* price = find.get<Text>("m_pTextCose");
    showPriceText(price, static_cast<AttributeNumber>(cost.first), cost.second, "", "guild_flag_btn_ok_cost_red");
    find(m_pBtnOk, "m_pBtnOk");
    find(m_pListView, "m_pListView");
    find(m_pImageBanner, "m_pImageBanner");
    // Clears whatever items the layout itself brought, so that the list holds only the cells
    // initControls adds.
    if (m_pListView)
        m_pListView->removeAllItems();
    onClick("m_pBtnOk", [this] { onBtnClicked(); });
    onClick("m_pBtnNo", [this] { close(); });
}

void LeagueFlagChangeUI::initControls()
{
    if (m_pListView) {
        m_pListView->setItemAlignment(ListView::ItemAlignment::Start);
        const float width = m_pListView->getContentSize().width;
        int column = 0;
        // Cells are numbered across the row by column, which runs from 0 to 4 and wraps. The
        // seventh flag, for instance, gets column 1: it starts a fifth of the list's width to the
        // right, on the row that the sixth flag opened with its full height.
        for (const auto& [id, flag] : LeagueConfigManager::singleton()->getAllFlags()) {
            LeagueFlagCell* cell = LeagueFlagCell::create(flag, id);
            cell->setTag(id);
            // Cells after the first of a row take no height of their own and draw on its row.
            if (column > 0) {
                cell->setContentSize({cell->getContentSize().width, 0});
                if (Node* root = cell->getRootNode())
                    root->setPosition({width / kColumns * static_cast<float>(column), 0});
            }
            if (Node* root = cell->getRootNode()) {
                // The tap is taken on the layout's root, which is the node moved to its column, so
                // the touch area moves with the picture.
                if (auto* area = dynamic_cast<Widget*>(root))
                    area->onClick([this, cell] { onCellClicked(cell); });
            }
            m_pListView->pushBackItem(cell);
            column = (column + 1) % kColumns;
        }
    }
    LeagueDataManager::singleton()->registerListener(
        this, [this](LeagueDataManager::eEvent event, const LeagueDataManager::EventData& data) {
            // The dialog only makes sense for a member of a league, so it ends with the
            // membership. Of the attribute changes, just the banner's redraws the marks.
            if (event == LeagueDataManager::eEvent::Left)
                close();
            else if (event == LeagueDataManager::eEvent::AttributeChanged && data.attribute == ELeagueAttrType::Banner)
                initData();
        });
}

int LeagueFlagChangeUI::currentBanner()
{
    return static_cast<int>(LeagueDataManager::singleton()->getLeagueInfo().banner);
}

// Finds the cell by flag id, or null when the list is absent or has no such flag, as with a banner
// that is not in the table.
LeagueFlagCell* LeagueFlagChangeUI::cellOf(int flagId) const
{
    if (!m_pListView)
        return nullptr;
    for (const Ref<Node>& item : m_pListView->getItems())
        if (auto* cell = dynamic_cast<LeagueFlagCell*>(item.get()); cell && cell->flagId() == flagId)
            return cell;
    return nullptr;
}

void LeagueFlagChangeUI::initData()
{
    const int banner = currentBanner();
    // The choice is cleared before the current mark is set, because both may fall on one cell.
    // After a change from banner 3 to the chosen 7, cell 7 first turns Plain and then Current; the
    // other way round it would end up Plain.
    if (m_selected) {
        m_selected->setState(LeagueFlagCell::State::Plain);
        m_selected = nullptr;
    }
    if (LeagueFlagCell* current = cellOf(banner))
        current->setState(LeagueFlagCell::State::Current);
    if (m_pImageBanner) {
        m_pImageBanner->removeAllChildren();
        IEffect::createFromID(LeagueConfigManager::singleton()->getFlagEffID(banner), m_pImageBanner);
    }
    // Nothing is chosen now, so there is nothing to confirm.
    SetButtonGray(m_pBtnOk, true);
}

void LeagueFlagChangeUI::onCellClicked(LeagueFlagCell* cell)
{
    const int banner = currentBanner();
    // The previous choice gives way first. A cell that has meanwhile become the banner is left
    // alone, since Plain would wipe its current mark.
    if (m_selected && m_selected->flagId() != banner) {
        m_selected->setState(LeagueFlagCell::State::Plain);
        m_selected = nullptr;
    }
    // The league's own banner cannot be chosen. Tapping it just drops the earlier choice, and the
    // button goes grey.
    if (cell && cell->flagId() != banner) {
        m_selected = cell;
        cell->setState(LeagueFlagCell::State::Selected);
    }
    SetButtonGray(m_pBtnOk, m_selected == nullptr);
}

const GoldAsk kFlagShort{
    "league flag: short of its price",
    {.textId = "guild_create_insufficent_money", .askWhenFree = true, .layoutTitleWithPrice = true}};

void LeagueFlagChangeUI::onBtnClicked()
{
    const int banner = currentBanner();
    // Repeats the rule of onCellClicked, so a press without a real change sends nothing and costs
    // nothing.
    if (!m_selected || m_selected->flagId() == banner)
        return;
    const NumberValue& cost = *LeagueConfigManager::singleton()->changeCost(ELeagueQualityType::ChangeFlag);
    if (canPay(cost)) {
        LeagueDataManager::singleton()->setBanner(m_selected->flagId());
        // initData marks the new banner's cell but does not know the old one. The old mark
        // therefore comes off here, by the id read before the request was made.
        if (LeagueFlagCell* current = cellOf(banner))
            current->setState(LeagueFlagCell::State::Plain);
        SetButtonGray(m_pBtnOk, true);
        return;
    }
    // The callback is empty: the question about gold does not itself go on to change the banner.
    askToSpendGold(kFlagShort, {.gold = cost.second}, [] {});
}

/*
 * Builds a drop-down list from one of two fixed sets of texts and slides it in and out.
 * setMenuType comes first: it creates the rows and sizes the menu, and activeAction then uses that
 * height as the sliding distance and the stored type to pick the speed. A tapped row reports its
 * index to onMenuSelectedCallback, which passes it on with the menu and its type.
 */
#include "UI/league/contribution/GuildContributionMenu.h"

#include "Engine/actions/Actions.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ListView.h"
#include "UI/league/contribution/GuildContributionMenuText.h"
#include "UI/league/contribution/GuildContributionRules.h"
#include "config/settings/CClientGlobalConfig.h"

using namespace engine;

void GuildContributionMenu::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pLayer, "m_pLayer");
    find(m_pListView, "m_pListView");
}

void GuildContributionMenu::setMenuType(int menuType)
{
    m_menuType = menuType;
    if (!m_pListView)
        return;
    // Created just to learn the size of a row and not added to the list.
    const GuildContributionMenuText* measure = GuildContributionMenuText::create();
    const Size entry = measure ? measure->getCellSize() : Size();
    const std::vector<std::string>* texts = menuType == 0   ? &kContributionTypeTexts
                                            : menuType == 1 ? &kContributionPeriodTexts
                                                            : nullptr;
    // An unknown type adds no rows and keeps the size of a single one.
    Size size = entry;
    if (texts) {
        for (size_t i = 0; i < texts->size(); ++i) {
            GuildContributionMenuText* text = GuildContributionMenuText::create();
            text->setCellClickedCallback([this](int index) { onMenuSelectedCallback(index); });
            text->setMenuElementInfo(static_cast<int>(i), (*texts)[i], static_cast<int>(i));
            // Rows are appended to what the list holds, so a second call would add to the first
            // call's rows.
            m_pListView->pushBackItem(text);
        }
        // Three texts with rows 40 high give a menu 120 high.
        size = {entry.width, entry.height * static_cast<float>(texts->size())};
    }
    if (m_pLayer) {
        setContentSize(size);
        m_pLayer->setContentSize(size);
        m_pListView->setContentSize(size);
        layOut(this);
    }
}

void GuildContributionMenu::activeAction(ActionTypeEnum action)
{
    if (!m_pListView)
        return;
    // Stops a slide still under way, so that opening and closing don't move the list at the same
    // time.
    m_pListView->stopAllActions();
    const float height = m_pLayer ? m_pLayer->getContentSize().height : 0;
    const Vec2 start = action == kOpen ? Vec2{0, height} : Vec2{0, 0};
    const Vec2 target = action == kOpen ? Vec2{0, 0} : Vec2{0, height};
    const CClientGlobalConfig* const table = CClientGlobalConfig::singleton();
    // Used as the duration of the move, so a larger value slides more slowly.
    const double seconds = m_menuType == 0 ? table->LeftSpeed : table->RightSpeed;
    m_pListView->setPosition(start);
    if (action == kOpen)
        m_pListView->runAction(act::moveTo(seconds, target));
    else
        m_pListView->runAction(act::sequence(act::moveTo(seconds, target), act::onNode(this, act::removeSelf(true))));
}

void GuildContributionMenu::onMenuSelectedCallback(int index)
{
    if (m_callback)
        engine::callCopyOf(m_callback, this, m_menuType, index);
}

/*
 * Opens ring menus on a throwaway panel and checks how entries fill the slots, which taps reach
 * them and how often the closing callback runs. open() stores the new panel in ground and waits
 * 0.3 seconds before the menu is used, while closings keeps counting over the menus of one test.
 * TearDown removes the panel without a null check, so a test has to call open() at least once.
 */
#include "UI/framework/menu/ModelPopMenu.h"
#include "Engine/widgets/Panel.h"
#include "Tests/support/game/UiTest.h"
#include "UI/framework/menu/CPopMenuInfoVec.h"

using namespace engine;

namespace {

class ModelPopMenuTest : public UiTest {
protected:
    void TearDown() override { ground->removeFromParent(); }

    ModelPopMenu* open(const ModelPopMenu::Entries& entries)
    {
        ground = scene()->add<Panel>(winSize());
        ground->setBackgroundColor(Color::fromRgb(0x5d8a3c));
        ModelPopMenu* menu = ModelPopMenu::create([this] { ++closings; }, entries, ground);
        menu->setPosition(winSize().center());
        advance(0.3s);
        return menu;
    }

    static tModelPopMenuInfo entry(const char* title, tModelPopMenuInfo::TapAction onTap)
    {
        TextInfo text;
        text.text = title;
        return {text, "icon/operate/upgrade.png", std::move(onTap)};
    }

    Ref<Panel> ground;
    int closings = 0;
};

TEST_F(ModelPopMenuTest, EachEntryFillsItsSlotAndOnlyThoseWithAnActionCanBeTapped)
{
    std::string tapped;
    CPopMenuInfoVec entries;
    entries.add(eMapOperation::Gather, [&](Widget*) { tapped += "gather "; });
    // This operation takes no slot: "Finish" is found at menu_2 and "Speed up" at menu_3, so the
    // other four entries fill slots 0 to 3.
    entries.add(static_cast<eMapOperation>(9999), nullptr);
    entries.push_back(entry("Nothing to be done here", nullptr));
    entries.push_back(entry("Finish", [&](Widget*) { tapped += "finish "; }));
    entries.back().costIconPath = "icon/resource/gold.png";
    entries.back().costText.text = "120";
    entries.push_back(entry("Speed up", nullptr));
    // The entry arrives const, so the modifier changes a copy and hands that to the default
    // layout.
    entries.back().cellModifier = [](const tModelPopMenuInfo& info, ModelPopMenu& menu, SimpleCSReader&, Widget* cell) {
        tModelPopMenuInfo changed = info;
        changed.ownedText.text = "x3";
        changed.timeText.text = "5m";
        menu.defaultCellLayout(changed, cell);
    };
    ModelPopMenu* menu = open(entries);
    shot("ring-menu");

    EXPECT_TRUE(menu->getInfoNode());
    EXPECT_EQ(menu->getAllWidgetHasFunction().size(), 3u);
    EXPECT_TRUE(isShown("menu_2/m_pimgGold") && !isShown("menu_0/m_pimgGold"));
    EXPECT_EQ(textOf("menu_3/m_pTextOwn"), "x3");
    EXPECT_GT(control("menu_1/Image_1").getContentSize().height, control("menu_0/Image_1").getContentSize().height);
    tap("menu_2/button");
    tap("menu_0/button");
    // The words come in the order of the taps, and closings shows that tapping an entry leaves the
    // menu open.
    EXPECT_EQ(tapped, "finish gather ");
    EXPECT_EQ(closings, 0);
}

TEST_F(ModelPopMenuTest, ItReportsItsClosingOnce)
{
    open({entry("Upgrade", [](Widget*) {})});
    tapAt({10, 10});
    EXPECT_EQ(closings, 1);
    // Falls while the menu may still be going away, and must not count a second closing.
    tapAt({10, 10});
    advance(0.5s);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(ground->getChildrenCount(), 0);

    open({});
    // Removing the panel under an open menu counts as a closing too, taking the total from 1 to 2.
    ground->removeFromParent();
    EXPECT_EQ(closings, 2);
}

TEST_F(ModelPopMenuTest, EveryButtonOfEveryRingCanBeReached)
{
    for (size_t count = 1; count <= 8; ++count) {
        size_t taps = 0;
        ModelPopMenu* menu = open(ModelPopMenu::Entries(count, entry("Upgrade", [&](Widget*) { ++taps; })));
        for (size_t index = 0; index < count; ++index)
            tap(menu->getAllWidgetHasFunction()[index]);
        EXPECT_EQ(taps, count);
        // The entries hold a reference to this pass's taps, so the menu goes before that variable
        // does.
        ground->removeFromParent();
    }
}

} // namespace

/*
 * Places the emoji picker and single emoji cells on the effect layer, opens the chat menu, and
 * taps them to see which callbacks run and which captions show. Picks, toggles and menu actions
 * are recorded in locals of each test, which the callbacks hold by reference. Expected texts come
 * from the same configuration the widgets use, so the checks do not depend on the wording.
 */
#include "Engine/widgets/Text.h"
#include "Tests/support/game/UiTest.h"
#include "UI/chat/CEmojiUI.h"
#include "UI/chat/ChatMenuUI.h"
#include "UI/framework/UIManager.h"
#include "config/chat/CEmojiConfig.h"
#include "config/text/TextConfigManager.h"

#include <string>
#include <vector>

namespace {

using ChatPicker = UiTest;

// The picker's callbacks keep a reference to this object, so it must stay where it is and outlive
// every tap on the picker.
struct Placed {
    CEmojiUI* picker;
    std::vector<std::string> picked;
    int toggles = 0;
};

/// A filled picker on screen whose picks and toggles are counted.
void place(Placed& placed)
{
    // The picked text is copied into a string, so the record does not depend on how long the
    // picker keeps its pointer valid.
    placed.picker = CEmojiUI::create([&placed](const char* text) { placed.picked.emplace_back(text); },
                                     [&placed] { ++placed.toggles; });
    placed.picker->refreshUI();
    placed.picker->setPosition(10, 600);
    UIManager::singleton()->getEffectLayer()->addChild(placed.picker);
}

// `number` is the emoji's number, not a position on screen; `at` throws for a number without a
// slot.
engine::Node* cellOf(const CEmojiUI& picker, int number)
{
    return picker.getSlots().at(number)->findDescendant("m_pImageBg");
}

} // namespace

TEST_F(ChatPicker, EveryEmojiOfTheTableHasItsSlotAndShowsItsText)
{
    Placed placed;
    place(placed);
    const int count = CEmojiConfig::singleton()->getEmojiNums();
    ASSERT_GT(count, 0);
    ASSERT_EQ(static_cast<int>(placed.picker->getSlots().size()), count) << "slot i for emoji i";
    for (const auto& [number, slot] : placed.picker->getSlots()) {
        // One child per slot: a cell added twice would leave the slot count right and still be
        // wrong.
        ASSERT_EQ(slot->getChildrenCount(), 1U) << number;
        const auto* shown = dynamic_cast<const engine::Text*>(slot->findDescendant("m_pTextExpress"));
        ASSERT_NE(shown, nullptr) << number;
        EXPECT_EQ(shown->getString(), text(CEmojiConfig::singleton()->getEmoji(number))) << number;
    }
    shot("chat-emoji-picker");
}

TEST_F(ChatPicker, TwoTapsOnAnEmojiPickItsTextTwiceAndNeverToggleThePicker)
{
    Placed placed;
    place(placed);
    // Taps 2, 2, 1 show both that a repeated pick is not swallowed and that picks arrive in the
    // order of the taps.
    tap(cellOf(*placed.picker, 2));
    tap(cellOf(*placed.picker, 2));
    tap(cellOf(*placed.picker, 1));
    const std::string second = text(CEmojiConfig::singleton()->getEmoji(2));
    const std::string first = text(CEmojiConfig::singleton()->getEmoji(1));
    EXPECT_EQ(placed.picked, (std::vector<std::string>{second, second, first}));
    EXPECT_EQ(placed.toggles, 0);
    EXPECT_TRUE(placed.picker->isVisible());
}

TEST_F(ChatPicker, ANumberWithoutAnEmojiKeepsItsLayoutTextAndIgnoresTaps)
{
    std::vector<std::string> picked;
    // One more than the number of emojis, so the table has no entry for it and `emojiText` gives
    // null. The cell is still built, but has nothing to pick.
    CEmojiCellUI* const cell = CEmojiCellUI::create(
        CEmojiConfig::singleton()->getEmojiNums() + 1, [&picked](const char* text) { picked.emplace_back(text); },
        nullptr);
    cell->setPosition(100, 600);
    UIManager::singleton()->getEffectLayer()->addChild(cell);
    EXPECT_EQ(CEmojiCellUI::emojiText(cell->getNumber()), nullptr);
    const auto* shown = dynamic_cast<const engine::Text*>(cell->findDescendant("m_pTextExpress"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getString(), text("emoji_smile")) << "the layout's own";
    tap(cell->findDescendant("m_pImageBg"));
    EXPECT_TRUE(picked.empty());
}

TEST_F(ChatPicker, TheMenuLabelsItsTwoButtonsInOrderAndRunsTheirActions)
{
    const TextConfigManager* const texts = TextConfigManager::singleton();
    std::vector<int> ran;
    ChatMenuUI::ShowData menu;
    // A null label leaves the button's caption from the layout, while its action is bound all the
    // same.
    menu.items.push_back({.label = nullptr, .action = [&ran] { ran.push_back(1); }});
    menu.items.push_back(
        {.label = &texts->getConfig("tid_chat_main_copy_text"), .action = [&ran] { ran.push_back(2); }});
    ChatMenuUI::showUI(false, menu);
    settle();
    ASSERT_TRUE(isOpen<ChatMenuUI>());
    EXPECT_EQ(textOf("m_pTextReport"), text("tid_chat_main_copy_text")) << "the layout's caption stays";
    EXPECT_EQ(textOf("m_pTextCopy"), text("tid_chat_main_copy_text"));
    shot("chat-menu");

    // Another show while it is open keeps the first entries.
    ChatMenuUI::ShowData other;
    // These would record 3 and 4. Since the tapped buttons give 1 and 2, the second show replaced
    // neither action.
    other.items.push_back({.label = nullptr, .action = [&ran] { ran.push_back(3); }});
    other.items.push_back({.label = nullptr, .action = [&ran] { ran.push_back(4); }});
    ChatMenuUI::showUI(false, other);
    tap("m_pPanelBtnReport");
    tap("m_pPanelBtncopy");
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_TRUE(isOpen<ChatMenuUI>()) << "only an action closes it";
}

TEST_F(ChatPicker, AMenuOfAnyOtherLengthLabelsAndBindsNothing)
{
    int ran = 0;
    // The label differs from both captions expected below, so a button that had taken it would be
    // noticed.
    const TextInfo& label = TextConfigManager::singleton()->getConfig("tid_chat_main_delete");
    ChatMenuUI::ShowData menu;
    // Three entries for two buttons: the menu uses none of them, rather than the first two.
    for (int i = 0; i < 3; ++i)
        menu.items.push_back({.label = &label, .action = [&ran] { ++ran; }});
    ChatMenuUI::showUI(false, menu);
    settle();
    EXPECT_EQ(textOf("m_pTextReport"), text("tid_chat_main_copy_text"));
    EXPECT_EQ(textOf("m_pTextCopy"), text("tid_chat_main_report"));
    // With nothing bound, both taps must leave the counter at 0.
    tapOn(&control<engine::Node>("m_pPanelBtnReport"));
    tapOn(&control<engine::Node>("m_pPanelBtncopy"));
    EXPECT_EQ(ran, 0);
}

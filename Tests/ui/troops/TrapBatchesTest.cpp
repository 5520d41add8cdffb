/*
 * Drives the count dialog through its widgets and checks the count it holds, the text it shows and
 * the count it hands to its callback. The fixture opens the dialog with a given maximum, cap and
 * default, and stores what the confirm button reports. Tests then type, tap and confirm, and each
 * step starts from the count that the step before left.
 */
#include "UI/troops/TrapBatches.h"
#include "Engine/widgets/Slider.h"
#include "Tests/support/game/UiTest.h"
#include "config/text/TextConfigManager.h"

#include <optional>

namespace {

/// The count dialog as the trap pages fill it, with the count it confirms recorded.
struct TrapBatchesDialog : UiTest {
    TrapBatches& open(int64_t maximum, bool limit999 = false, int defaultNum = 1)
    {
        // The title is a copy, so changing its text leaves the shared config entry as it was. It
        // is passed by address and lives only until this function returns.
        const TextConfigManager& texts = *TextConfigManager::singleton();
        TextInfo title = texts.getConfig("build_ui_pitfall_move_name");
        title.text = "Destroy Spike Pit";
        TrapBatches::showUI(false, {.itemId = 0,
                                    .titleTid = {},
                                    .titleInfo = &title,
                                    .buttonInfo = &texts.getConfig("build_ui_pitfall_move_btn"),
                                    .onUse = [this](int, int count) { confirmed = count; },
                                    .defaultNum = defaultNum,
                                    .maxNum = maximum,
                                    .limit999 = limit999,
                                    .boxFlag = true});
        TrapBatches* dialog = TrapBatches::_getDialog();
        // Throws because a fatal gtest assertion needs a void function, and this one returns a
        // reference.
        if (!dialog)
            throw std::runtime_error("the count dialog did not open");
        settle();
        return *dialog;
    }

    // Empty until the dialog calls onUse, which tells "confirmed nothing" apart from a confirmed
    // number.
    std::optional<int> confirmed;
};

} // namespace

TEST_F(TrapBatchesDialog, TypedCountsKeepWithinOneAndTheMaximum)
{
    TrapBatches& dialog = open(2000);
    EXPECT_EQ(textOf("m_pTexttrap_list"), "Destroy Spike Pit");
    // The grouping comma is accepted, text without a number falls back to 1, and 99999 is cut to
    // 2000. That last count carries into the steps below.
    for (const auto& [typed, count] :
         std::vector<std::pair<std::string, int>>{{"1,250", 1250}, {"abc", 1}, {"99999", 2000}}) {
        typeInto("m_pTextField", typed);
        EXPECT_EQ(dialog.getCount(), count) << typed;
    }
    tap("m_pTextField");
    pressKey(engine::KeyCode::Enter);
    EXPECT_EQ(dialog.getCount(), 2000) << "closing the keyboard untouched keeps the count";
    EXPECT_EQ(textOf("m_pTextField"), "2,000");
    tap("m_pBtnAdd");
    EXPECT_EQ(dialog.getCount(), 2000) << "plus stops at the maximum";
    tap("m_pBtntrap_list");
    EXPECT_EQ(confirmed, 2000);
    EXPECT_FALSE(isOpen<TrapBatches>());
}

TEST_F(TrapBatchesDialog, ASmallMaximumHidesTheCountAndNoneConfirmsNothing)
{
    // The default of 0 is raised to 1.
    open(1, false, 0);
    EXPECT_FALSE(isShown("m_pLayerItemuselist"));
    EXPECT_EQ(TrapBatches::_getDialog()->getCount(), 1) << "at least one";
    tap("m_pBtntrap_list");
    EXPECT_EQ(confirmed, 1);

    // Clears the 1 from the first dialog, which would otherwise look like a confirmation by the
    // second.
    confirmed.reset();
    open(0);
    EXPECT_FALSE(isShown("m_pLayerItemuselist"));
    tap("m_pBtntrap_list");
    EXPECT_FALSE(confirmed) << "no trap held, none destroyed";
    EXPECT_FALSE(isOpen<TrapBatches>());
}

TEST_F(TrapBatchesDialog, TheCapHoldsTheSliderTo999AndMinusStopsAtOne)
{
    TrapBatches& dialog = open(5000, true);
    EXPECT_TRUE(isShown("m_pLayerItemuselist"));
    EXPECT_EQ(dialog.getMaxCount(), 999);
    EXPECT_EQ(control<engine::Slider>("m_pSlider").getMaxPercent(), 999);
    tap("m_pBtnLess");
    EXPECT_EQ(dialog.getCount(), 1);
    tap("m_pBtnAdd");
    EXPECT_EQ(dialog.getCount(), 2);
}

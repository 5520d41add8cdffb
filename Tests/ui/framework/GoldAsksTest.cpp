#include "Tests/support/game/UiTest.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/framework/tips/CSystemTip.h"
#include "base/Formatting.h"
#include "data/player/PlayerUser.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string_view>

// What every place in the game that asks for gold shows a player who holds the price and one short of it. The places
// are the ones the game registers as it loads, so a new one fails here until its row says what its screen shows.

namespace {

enum class Shows {
    /// The one-button box.
    Box,
    /// The yes-or-no box, the price beside yes.
    TwoButtons,
    /// A tip, no box.
    Tip,
    /// Neither box nor tip: paid at once, or the gold shop offered.
    Nothing,
};

/// What a player sees, by text id. A message is filled with the price where it has a place for it.
struct Sight {
    Shows shows = Shows::Nothing;
    const char* message = nullptr;
    /// The confirm button's title, or yes beside the price.
    const char* button = nullptr;
    const char* no = nullptr;
    bool price = false;
};

// The layout's own title, which a box keeps on its button beside a price where the place asks so.
constexpr const char* kLayoutTitle = "ui_msg_btn_confirm";

constexpr Sight box(const char* message, const char* button = "item_pop_btn_01")
{
    return {Shows::Box, message, button, nullptr, true};
}
constexpr Sight boxWithTheLayoutsTitle(const char* message)
{
    return box(message, kLayoutTitle);
}
constexpr Sight boxWithoutPrice(const char* message, const char* button = "item_pop_btn_01")
{
    return {Shows::Box, message, button, nullptr, false};
}
constexpr Sight twoButtons(const char* message, const char* yes, const char* no)
{
    return {Shows::TwoButtons, message, yes, no, true};
}
/// The box given the price tells a player short of it so in its own words, whatever the place's question.
constexpr Sight toldByTheBox = {Shows::Box, "msg_nogold_txt", "msg_nogold_btn", nullptr, false};
constexpr Sight nothingAsked = {};
constexpr Sight tip(const char* text)
{
    return {Shows::Tip, text};
}

struct Row {
    Sight enough;
    Sight short_;
    /// The screen fills the question's other places itself, from what it alone knows.
    bool filledByItsScreen = false;
};

// Each row is what the place's own screen says it shows.
const std::map<std::string_view, Row> kRows = {
    {"research: finish now", {box("mesbox_use_gold_research_check"), toldByTheBox}},
    {"research: study with gold", {box("mesbox_use_gold_research_check"), toldByTheBox}},
    {"new land: open with gold", {nothingAsked, nothingAsked}},
    {"building list: build now", {box("build_once_finish"), toldByTheBox}},
    {"building detail: build now", {box("build_once_finish"), toldByTheBox}},
    {"building: finish now", {box("build_gold_up_text", "build_gold_up_btn"), toldByTheBox}},
    {"city queue: finish now", {box("build_gold_up_text", "build_gold_up_btn"), toldByTheBox}},
    {"second builder: rent",
     {box("queue_buy_text", "queue_buy_btn_employ"), boxWithoutPrice("queue_buy_text_short", "msg_nogold_btn")}},
    {"second builder: rent longer for a job", {boxWithTheLayoutsTitle("queue_buy_text_more"), toldByTheBox, true}},
    {"second builder: rent longer, the server judging the gold",
     {boxWithTheLayoutsTitle("queue_buy_text_more"), toldByTheBox, true}},
    {"item shop: buy, short of one", {nothingAsked, toldByTheBox}},
    {"item shop: buy the count chosen", {box("bag_shop_check_are_you_sure"), toldByTheBox}},
    {"resource shop: buy", {box("bag_shop_check_are_you_sure"), toldByTheBox}},
    {"tavern: a draw short of its price", {box("ui_msg_nocost", "ui_msg_nocost_btn"), toldByTheBox}},
    {"tavern result: draw again with gold", {box("hero_draw_turngoldhint", "ui_msg_nocost_btn"), toldByTheBox}},
    {"hero army: recruit now", {box("attackui_army_cue_info", "attackui_army_cue_button_immedtxt"), toldByTheBox}},
    {"hero army: fill now", {box("attackui_army_cue_info", "attackui_army_cue_button_immedtxt"), toldByTheBox}},
    {"soldier skill: level up now", {box("build_once_finish"), toldByTheBox}},
    {"newcomer's investment: buy", {box("msg_activity_invest_cost"), toldByTheBox}},
    {"expedition: search", {nothingAsked, toldByTheBox}},
    {"expedition: buy a boost", {nothingAsked, toldByTheBox}},
    {"daily sign-in: mend a day", {box("sign_in_mend_check", "ui_msg_btn_confirm"), toldByTheBox}},
    {"city boost: use with gold", {box("city_plus_ui_buy_note"), toldByTheBox}},
    {"city walls: put out the fire", {boxWithoutPrice("city_hp_out_fire_text"), tip("ui_msg_nocost")}},
    {"wall's army: fill with gold", {box("attackui_army_cue_info", "ui_msg_btn_confirm"), toldByTheBox}},
    {"lord: rename", {box("lord_change_name", "ui_msg_btn_confirm"), toldByTheBox}},
    {"lord: buy a portrait", {box("setting_select_icon_check_gold", "setting_select_icon_btn"), toldByTheBox}},
    {"VIP: raise the level", {box("vip_msg_box"), toldByTheBox, true}},
    {"wishing pool: the first paid wish", {boxWithoutPrice("build_ui_vow_gold_note"), toldByTheBox}},
    {"wishing pool: a paid wish", {nothingAsked, toldByTheBox}},
    {"march speed-up: buy and use", {box("bag_shop_check_are_you_sure"), toldByTheBox}},
    {"league war speed-up: buy and use", {box("bag_shop_check_are_you_sure"), toldByTheBox}},
    // The yes-or-no box keeps its question for a player short of the price, the price in red.
    {"march: fill short armies",
     {twoButtons("attackui_shortarmycue_info", "attackui_shortarmycue_button_imdtxt",
                 "attackui_shortarmycue_button_force"),
      twoButtons("attackui_shortarmycue_info", "attackui_shortarmycue_button_imdtxt",
                 "attackui_shortarmycue_button_force")}},
    {"march: fill the armies", {box("attackui_army_cue_info", "attackui_army_cue_button_immedtxt"), toldByTheBox}},
    {"world map: move the castle",
     {twoButtons("map_move_note", "mesbox_use_gold_check_btn", "buygold_btn_no"), toldByTheBox}},
    {"kingdom: rename", {box("serverlist_cname_money_1"), toldByTheBox}},
    {"kingdom: change the banner", {box("serverlist_banner_money_1"), toldByTheBox}},
    {"league: dominion colour short of its price", {boxWithTheLayoutsTitle("ui_msg_nocost"), toldByTheBox}},
    {"league donation: clear the cool-down", {boxWithTheLayoutsTitle("guild_msg_donate_cleancd"), toldByTheBox}},
    {"league quest: finish now",
     {twoButtons("msg_guild_call_complete", "ui_msg_btn_confirm", "ui_msg_btn_cancel"),
      twoButtons("msg_guild_call_complete", "ui_msg_btn_confirm", "ui_msg_btn_cancel")}},
    {"league quest: abandon",
     {twoButtons("msg_guild_call_abandon", "ui_msg_btn_confirm", "ui_msg_btn_cancel"),
      twoButtons("msg_guild_call_abandon", "ui_msg_btn_confirm", "ui_msg_btn_cancel")}},
    {"league quest: buy more quests",
     {twoButtons("msg_guild_call_buyfrequency", "ui_msg_btn_confirm", "ui_msg_btn_cancel"),
      twoButtons("msg_guild_call_buyfrequency", "ui_msg_btn_confirm", "ui_msg_btn_cancel")}},
    {"league search: create a league, short of its price",
     {boxWithTheLayoutsTitle("guild_create_insufficent_money"), toldByTheBox}},
    {"league flag: short of its price", {boxWithTheLayoutsTitle("guild_create_insufficent_money"), toldByTheBox}},
    {"league info: short of its price", {boxWithTheLayoutsTitle("guild_create_insufficent_money"), toldByTheBox}},
    {"league: announce an invitation", {boxWithTheLayoutsTitle("guild_msg_invite"), toldByTheBox}},
    {"equipment: level up with gold", {box("build_once_finish"), toldByTheBox}},
    {"equipment: refine with gold", {box("build_once_finish"), toldByTheBox}},
    {"equipment refine result: again with gold", {box("build_once_finish"), toldByTheBox}},
    {"training: train now", {box("build_once_finish"), toldByTheBox}},
    {"training: finish now", {nothingAsked, nothingAsked}},
    {"training progress: finish training now", {box("build_gold_up_text", "build_gold_up_btn"), toldByTheBox}},
    {"training progress: finish healing now", {box("build_gold_up_text", "build_gold_up_btn"), toldByTheBox}},
    {"hospital: heal now", {box("build_once_finish"), toldByTheBox}},
    {"trap works: build now", {box("build_once_finish"), toldByTheBox}},
    {"trap works: finish now", {box("build_gold_up_text", "build_gold_up_btn"), toldByTheBox}},
};

constexpr int64_t kPrice = 1234;

class GoldAsks : public UiTest {
protected:
    /// Checks what `ask` shows a player holding `held` gold against `sight`, then confirms; true when it paid.
    bool seeAndConfirm(const GoldAsk& ask, const Sight& sight, int64_t held, bool filledByItsScreen)
    {
        GetMainPlayer()->setValue(AttributeNumber::Gold, held);
        int paid = 0;
        askToSpendGold(ask, {.gold = kPrice}, [&] { ++paid; });
        step();
        const std::string where = std::string(ask.place) + (held < kPrice ? ", short" : ", enough");
        const bool boxOpen = isShown("m_pTextshuoming");
        EXPECT_EQ(boxOpen, sight.shows == Shows::Box || sight.shows == Shows::TwoButtons) << where;
        EXPECT_EQ(isOpen<CSystemTip>(), sight.shows == Shows::Tip) << where;
        if (sight.shows == Shows::Tip) {
            EXPECT_EQ(visibleTexts(), std::vector<std::string>{text(sight.message)}) << where;
        }
        if (!boxOpen)
            return paid != 0;

        const bool twoButtons = sight.shows == Shows::TwoButtons;
        EXPECT_EQ(isShown("m_pButtonNo"), twoButtons) << where;
        EXPECT_EQ(textOf("m_pTextshuoming"), tableText(sight.message, grouped(kPrice)).AsStdString()) << where;
        EXPECT_EQ(textOf(twoButtons ? "m_pTextBtn" : "m_pButtonConfirm"), text(sight.button)) << where;
        if (twoButtons) {
            EXPECT_EQ(textOf("m_pButtonNo"), text(sight.no)) << where;
        }
        // The price shown is the price the place was handed, the one its confirm pays.
        EXPECT_EQ(isShown("m_pText_icon"), sight.price) << where;
        if (sight.price) {
            EXPECT_EQ(textOf("m_pText_icon"), grouped(kPrice).AsStdString()) << where;
        }
        if (!filledByItsScreen) {
            EXPECT_FALSE(hasRawTexts()) << where;
        }
        shot(shotName(where));
        EXPECT_EQ(paid, 0) << where << ": nothing is paid before the answer";
        tap(twoButtons ? "m_pButtonYes" : "m_pButtonConfirm");
        step();
        return paid != 0;
    }

    static std::string shotName(std::string where)
    {
        std::ranges::replace_if(
            where, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '-');
        return "gold-ask-" + where;
    }

    static SSString grouped(int64_t number) { return SSString(FormatThousandsSeparator(number)); }

    /// A text id shown for want of its text, or a place in a text left unfilled.
    bool hasRawTexts()
    {
        for (const std::string& shown : visibleTexts())
            if ((shown.find('_') != std::string::npos && shown.find(' ') == std::string::npos) ||
                shown.find('{') != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(GoldAsks, EveryPlaceThatAsksForGoldHasARow)
{
    std::set<std::string_view> places;
    for (const GoldAsk* ask : everyGoldAsk()) {
        EXPECT_TRUE(kRows.contains(ask->place)) << '"' << ask->place << "\" asks for gold with no row here";
        EXPECT_TRUE(places.insert(ask->place).second) << '"' << ask->place << "\" is the name of two places";
    }
    for (const auto& [place, row] : kRows)
        EXPECT_TRUE(places.contains(place)) << '"' << place << "\" has a row but asks nowhere";
}

TEST_F(GoldAsks, EachPlaceShowsAPlayerWithThePriceAndOneShortOfItWhatItsScreenSays)
{
    ASSERT_GT(everyGoldAsk().size(), 40U);
    for (const GoldAsk* ask : everyGoldAsk()) {
        const auto found = kRows.find(ask->place);
        if (found == kRows.end())
            continue;
        const Row& row = found->second;
        EXPECT_TRUE(seeAndConfirm(*ask, row.enough, 5000, row.filledByItsScreen))
            << ask->place << ": a player with the price pays once";
        advance(3s);
        const bool paid = seeAndConfirm(*ask, row.short_, kPrice - 1, row.filledByItsScreen);
        // Only where the server alone judges the gold does a short player's confirm go out.
        EXPECT_EQ(paid, !ask->words.checkGold) << ask->place << ", short";
        advance(3s);
        EXPECT_FALSE(isShown("m_pTextshuoming")) << ask->place;
    }
}

} // namespace

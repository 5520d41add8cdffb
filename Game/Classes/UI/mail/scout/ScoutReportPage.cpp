/*
 * Turns the JSON body of a scout mail into the rows of a report page. buildScoutReportPage reads
 * the body section by section and lets ScoutPageRows hold the finished rows; the list view
 * receives them only at the end, once no value has proved to be of the wrong type. One Precision,
 * made from the body's level difference, decides how the hero and trap groups word their titles
 * and estimates. A report of type 1 gets the full sections, any other type just the head and one
 * explaining paragraph.
 */
#include "UI/mail/scout/ScoutReportPage.h"

#include "Engine/widgets/ListView.h"
#include "UI/mail/scout/CMailAidHeroCell.h"
#include "UI/mail/scout/CMailDefendHeroCell.h"
#include "UI/mail/scout/CMailSpyLeagueExpeditionUI.h"
#include "UI/mail/scout/CMailSpyResourceCellUI.h"
#include "UI/mail/scout/CMailSpyTitleCell.h"
#include "UI/mail/scout/CMailTrapCell.h"
#include "UI/mail/scout/CMailTxtContentCell.h"
#include "UI/mail/scout/CMailTxtTitleCell.h"
#include "base/Formatting.h"
#include "base/JsonDocument.h"
#include "config/display/CLordHeadConfig.h"
#include "config/dominion/CDominionBuildingConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/hero/HeroConfig.h"
#include "config/skill/SkillConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/mail/CMail.h"
#include "net/messages/hero.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

// Compared with the body's "detect_type"; for this value the target's name field holds a territory
// id.
constexpr int kDominionTarget = 3;
// Compared with the body's "type".
constexpr int kReportWithContent = 1;

SSString grouped(int64_t number)
{
    return SSStringForUI::fromVariant(number).text();
}

/// A text entry, its "{1}" filled, in its own style.
TextInfo filledEntry(const std::string& id, const SSString& value)
{
    // A local copy, so filling in the value leaves the shared text table unchanged while the style
    // comes along.
    TextInfo entry = TextConfigManager::singleton()->getConfig(id);
    entry.text = entry.filled(value);
    return entry;
}

/// What depends on the precision: a qualifier after some titles, and the form of estimated numbers.
struct Precision {
    E_SPY_SHOW_NUM mode = SPY_NUM_EXACT;
    SSString qualifier;
    SSString estimate;

    explicit Precision(E_SPY_SHOW_NUM shown) : mode(shown)
    {
        const TextConfigManager& texts = *TextConfigManager::singleton();
        if (mode == SPY_NUM_ABOUT)
            qualifier = texts.getText("mail_spy_about");
        else if (mode == SPY_NUM_MAYBE)
            qualifier = texts.getText("mail_spy_maybe");
        // Stays empty in exact mode, which is why total and rowTotal test exact() before they
        // format with it.
        if (mode != SPY_NUM_EXACT)
            estimate = texts.getText("mail_spy_num");
    }

    bool exact() const { return mode == SPY_NUM_EXACT; }

    /// A title entry with its count, then the qualifier.
    TextInfo title(const std::string& id, int64_t count) const
    {
        TextInfo entry = filledEntry(id, grouped(count));
        // Appended after the count is filled in, so the qualifier always ends the title; in exact
        // mode it is empty and adds nothing.
        entry.text += qualifier;
        return entry;
    }

    /// The content line of a group that shows no rows: the estimate, or `exactId`, with the total.
    TextInfo total(const std::string& exactId, int64_t amount) const
    {
        if (exact())
            return filledEntry(exactId, grouped(amount));
        // An estimate borrows only the style of `exactId`; its words are replaced by the
        // "mail_spy_num" pattern with the amount in it.
        TextInfo entry = TextConfigManager::singleton()->getConfig(exactId);
        entry.text = SSStringForUI(estimate).format(grouped(amount));
        return entry;
    }

    /// The total under a group's hero rows: plain digits when exact.
    SSString rowTotal(int64_t amount) const
    {
        return exact() ? SSString(std::to_string(amount)) : SSStringForUI(estimate).format(grouped(amount));
    }
};

CMailTxtTitleCell* textRow(TextInfo title, TextInfo content)
{
    CMailTxtTitleCell* row = CMailTxtTitleCell::create();
    row->getData().title = std::move(title);
    row->getData().content = std::move(content);
    row->refreshUI();
    return row;
}

HeroData heroOf(const base::JsonReader& hero)
{
    // A zero troop_amount and an empty explanation mark a player's hero; npcHeroes fills both for
    // the computer's.
    return {.id = hero.getInt("id"),
            .level = hero.getInt("level"),
            .star = hero.getInt("star"),
            .army_level = hero.getInt("army_level"),
            .army_amount = hero.getInt("army_amount"),
            .max_army_amount = hero.getInt("max_army_amount"),
            .battle_value = hero.getInt("battle_value"),
            .troop_amount = 0,
            .explanation = {}};
}

/// Collects the rows first: a body found faulty half-way shows none of them.
class ScoutPageRows {
public:
    // Keeps a reference, so the Precision must outlive this object; the caller declares it first.
    explicit ScoutPageRows(const Precision& precision) : m_precision(precision) {}

    // Holds a reference to each row until the page takes it; a build that stops early drops them
    // together with this object.
    std::vector<engine::Ref<engine::Node>> rows;

    void add(engine::Node* row) { rows.emplace_back(row); }

    /// A group of heroes: `list` holds the heroes, or the elements that each may hold one under `nested`.
    template <class Row>
    void heroGroup(const base::JsonReader& group, const char* list, const char* nested, const std::string& titleId)
    {
        // Ends in one of three ways: an empty list gives a text row with the totals, a list with
        // heroes gives a hero row, and elements without a single hero give no row. Troops and
        // amount come from the group's own fields and are not summed from the heroes, so they can
        // be shown even when no hero is listed.
        const base::JsonReader elements = group.member(list);
        const int troops = group.getInt("troop_amount");
        const int amount = group.getInt("amount");
        if (elements.size() == 0) {
            add(textRow(m_precision.title(titleId, troops), m_precision.total("mail_spy_aid_assess", amount)));
            return;
        }
        std::vector<HeroData> heroes;
        for (size_t i = 0; i < elements.size(); ++i) {
            const base::JsonReader element = elements.element(i);
            // "defence_heros" lists its heroes directly and passes null. "support_heros" lists
            // supporters, and each one's hero sits under "heros"; a supporter without that object
            // is passed over.
            if (nested == nullptr)
                heroes.push_back(heroOf(element));
            else if (element.member(nested).isObject())
                heroes.push_back(heroOf(element.member(nested)));
        }
        if (heroes.empty())
            return;
        Row* row = Row::create(heroes);
        // The hero row brings its own title id; `titleId` serves only the text row above.
        row->setTitle(m_precision.title(row->getTitleTid(), troops));
        row->setTotal(m_precision.rowTotal(amount));
        add(row);
    }

    void npcGroup(const base::JsonReader& group, int dominionId)
    {
        // Follows the same pattern as heroGroup, but reads the "npc_" fields and joins the heroes
        // with the garrison table. It reuses the aid row, so the title is set to the computer's
        // here.
        const base::JsonReader npcs = group.member("npc_heros");
        const int troops = group.getInt("npc_troop_amount");
        const int amount = group.getInt("npc_amount");
        if (npcs.size() == 0) {
            add(textRow(m_precision.title("mail_spy_npc", troops), m_precision.total("mail_spy_aid_assess", amount)));
            return;
        }
        std::vector<HeroData> heroes = npcHeroes(group, dominionId);
        // Heroes were reported, but none of them matched the garrison table: no row is added.
        if (heroes.empty())
            return;
        CMailAidHeroCell* row = CMailAidHeroCell::create(heroes);
        row->setTitle(m_precision.title("mail_spy_npc", troops));
        row->setTotal(m_precision.rowTotal(amount));
        add(row);
    }

    void reserve(uint32_t soldiers)
    {
        // Reserves skip the Precision: the number is shown in full, without a qualifier, whatever
        // the level difference.
        add(textRow(TextConfigManager::singleton()->getConfig("mail_reward_text"),
                    filledEntry("mail_reward_num", grouped(soldiers))));
    }

private:
    /// The computer's heroes in the order of the territory's garrison table, each as strong as the table makes it.
    std::vector<HeroData> npcHeroes(const base::JsonReader& group, int dominionId) const
    {
        // Indexed by hero id for the lookup from the garrison table below. If an id is reported
        // twice, the later entry replaces the earlier.
        std::map<int, HeroData> byId;
        const base::JsonReader npcs = group.member("npc_heros");
        for (size_t i = 0; i < npcs.size(); ++i) {
            const base::JsonReader npc = npcs.element(i);
            HeroData hero{.id = npc.getInt("id"),
                          .level = npc.getInt("level"),
                          .star = npc.getInt("star"),
                          .army_level = npc.getInt("army_level"),
                          .army_amount = npc.getInt("army_amount"),
                          .max_army_amount = 0,
                          .battle_value = 0,
                          .troop_amount = npc.getInt("troop_amount"),
                          .explanation = {}};
            byId[hero.id] = hero;
        }
        const CDominionBuildingConfig& table = *CDominionBuildingConfig::singleton();
        const DominionBuidlingLevelUpConfig* level =
            table.getBuildingLvlUpConfig(dominionId, dominionId, group.getInt("dominion_level"));
        const bool occupied = group.getInt("be_occupyed") != 0;
        const std::vector<DominionHeroInfo>* garrison = nullptr;
        // An unoccupied territory is held by the garrison of its building row, an occupied one by
        // that of its level row. If the row needed is not in the table, the garrison stays null
        // and the result is empty.
        if (!occupied) {
            if (const DominionBuildingConfig* building = table.getBuildingConifig(dominionId, dominionId))
                garrison = &building->NoHero;
        } else if (level) {
            garrison = &level->Hero;
        }
        std::vector<HeroData> heroes;
        if (!garrison)
            return heroes;
        // The table sets the order and the report the selection: a table hero who is not reported
        // is skipped, and a reported one who is not in the table does not appear.
        for (const DominionHeroInfo& entry : *garrison) {
            const auto found = byId.find(entry.heroId);
            if (found == byId.end())
                continue;
            HeroData hero = found->second;
            // The capacity of one copy; without a level row the table's plain maximum is used.
            const int64_t capacity = level ? level->calcDominionMaxArmyAmount(entry.maxAmount) : entry.maxAmount;
            // Multiplied in 64 bits and only then limited to int: 3 copies of 5,000 give 15,000,
            // and a product beyond the int range stops at its end.
            hero.max_army_amount = saturatedInt(int64_t{hero.troop_amount} * capacity);
            hero.battle_value = npcPower(hero, entry.soldierId);
            hero.explanation = tableText("mail_spy_npc_lv_num", grouped(hero.troop_amount)).AsStdString();
            heroes.push_back(hero);
        }
        return heroes;
    }

    static int32_t saturatedInt(int64_t value)
    {
        return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
    }

    static int32_t npcPower(const HeroData& hero, int soldierId)
    {
        // The report has no battle value for these heroes, so a temporary client hero is filled as
        // if from the server and asked for its power. A hero without a client record or a config
        // row counts as 0.
        std::unique_ptr<ClientHeroInfo> record = ClientHeroInfo::create(hero.id);
        const HeroCfgInfo* row = HeroConfig::singleton()->getHeroCfgInfoByID(hero.id);
        if (!record || !row)
            return 0;
        HeroInfo server;
        server.heroID = hero.id;
        server.star = static_cast<uint8_t>(hero.star);
        server.level = hero.level;
        // The highest level of the hero's skill is assumed, as npcHeroes reads no skill level from
        // the report.
        server.skillLevel = static_cast<uint8_t>(SkillConfig::singleton()->getSkillMaxLv(row->Skill));
        server.army.soldierID = soldierId;
        server.army.level = hero.army_level;
        // Power is worked out for a single copy: 9,000 soldiers in 3 copies make 3,000. A
        // troop_amount of 0 divides by 1 instead, which avoids a division by zero.
        server.army.amount = hero.army_amount / (hero.troop_amount != 0 ? hero.troop_amount : 1);
        record->setServerInfo(server, false);
        return saturatedInt(static_cast<int64_t>(record->calculateHeroPower()));
    }

    static SSString tableText(const char* id, const SSString& value)
    {
        return TextConfigManager::singleton()->getConfig(id).filled(value);
    }

    const Precision& m_precision;
};

} // namespace

E_SPY_SHOW_NUM scoutPrecision(int levelDiff)
{
    // Differences of 1 to 3 give ABOUT and 4 to 6 give MAYBE; the rest, such as 0, -2 or 7, fall
    // through to EXACT.
    if (levelDiff >= 1 && levelDiff <= 3)
        return SPY_NUM_ABOUT;
    if (levelDiff >= 4 && levelDiff <= 6)
        return SPY_NUM_MAYBE;
    return SPY_NUM_EXACT;
}

std::string scoutTargetLine(const std::string& league, const std::string& name)
{
    // League "Red" and name "Fort" give "(Red)Fort"; without a league the name stands alone.
    return league.empty() ? name : "(" + league + ")" + name;
}

std::string scoutLostTextId(int type, int reason, int detectType)
{
    // The reason matters only for type 3. There, reason 3 gives "mail_spy_lost_5" for a territory
    // and "mail_spy_lost_4" for other targets, reason 2 gives "mail_spy_lost_1", and any other
    // reason "mail_spy_lost_3".
    if (type != 3)
        return "mail_spy_lost_2";
    if (reason == 3)
        return detectType == kDominionTarget ? "mail_spy_lost_5" : "mail_spy_lost_4";
    return reason == 2 ? "mail_spy_lost_1" : "mail_spy_lost_3";
}

std::string scoutTitleTextId(int type, int detectType)
{
    // Type 2 picks the second wording of a pair: detect type 4 with type 2 gives "mail_type_21_7",
    // with type 1 "mail_type_21_6". A territory has one wording for every type. An unknown detect
    // type returns an empty id, for which the caller sets no title.
    switch (detectType) {
    case 0:
        return type == 2 ? "mail_type_21_2" : "mail_type_21_1";
    case 1:
    case 2:
    case 4:
        return type == 2 ? "mail_type_21_7" : "mail_type_21_6";
    case kDominionTarget:
        return "mail_type_21_8";
    default:
        return {};
    }
}

void buildScoutReportPage(engine::ListView& page, CMail* mail, CMailUI* owner, E_MAIL_SHOW_TYPE show)
{
    if (!mail)
        return;
    const MailInfo& info = mail->getData();
    // Kept in a variable for the whole build, because the mismatch check at the end asks it about
    // the values read in between.
    const base::JsonDocument document = readMailBody(info);
    const base::JsonReader body = document.root();
    if (!document.isParsed() || !body.isObject())
        return;

    const int type = body.getInt("type");
    const int detectType = body.getInt("detect_type");
    // A body without "level_diff" is shown exactly.
    const Precision precision(body.has("level_diff") ? scoutPrecision(body.getInt("level_diff")) : SPY_NUM_EXACT);
    const base::JsonReader target = body.member("target");
    const std::string league = target.getString("league");
    ScoutPageRows rows(precision);

    CMailSpyTitleCell* head = CMailSpyTitleCell::create();
    // Refers to the head's own record, so the assignments below take effect when head->refreshUI()
    // draws them.
    SpyTitleData& data = head->data();
    std::string name = target.getString("name");
    int dominionId = 0;
    if (detectType == kDominionTarget) {
        // The name field is read as the territory's id; the table row then supplies the name to
        // show, the place and the icon.
        dominionId = SSString::toInteger(name.c_str());
        if (const DominionInfo* row = CDominionConfig::singleton()->getConfig(dominionId)) {
            name = TextConfigManager::singleton()->getText(row->TID).AsStdString();
            data.x = row->x;
            data.y = row->y;
            data.icon = row->Icon;
        }
    } else if (const LordHeadInfo* portrait = CLordHeadConfig::singleton()->getHeadInfo(target.getInt("head"))) {
        data.icon = portrait->smallIcon;
    }
    // Only a target without a positive territory id takes its place from the body, so the table's
    // coordinates are not overwritten.
    if (dominionId < 1) {
        data.x = target.getInt("posx");
        data.y = target.getInt("posy");
    }
    const std::string line = scoutTargetLine(league, name);
    const std::string titleId = scoutTitleTextId(type, detectType);
    data.mail = mail;
    data.favorite = isMailFlag(info, MailFlagType::Favorite);
    data.showType = show;
    // A time of 0 gives an empty string instead of a formatted date.
    data.time = info.time != 0 ? FormateDate(static_cast<int64_t>(info.time)) : std::string();
    if (!titleId.empty())
        data.title = TextConfigManager::singleton()->getConfig(titleId).filled(line).AsStdString();
    data.owner = owner;
    data.targetName = line;
    head->refreshUI();
    rows.add(head);

    if (type != kReportWithContent) {
        CMailTxtContentCell* why = CMailTxtContentCell::create();
        const std::string textId = scoutLostTextId(type, body.getInt("reason"), detectType);
        // The type 3 texts are used as they stand; the others have the target's line filled in.
        why->setData(type == 3 ? TextConfigManager::singleton()->getConfig(textId)
                               : filledEntry(textId, SSString(line)));
        why->refreshUI();
        rows.add(why);
    } else {
        const base::JsonReader resources = body.member("resource");
        if (resources.size() > 0) {
            std::vector<MailSpyREsourceData> items;
            for (size_t i = 0; i < resources.size(); ++i) {
                const base::JsonReader resource = resources.element(i);
                items.push_back({.type = resource.getInt("type"),
                                 .collected_count = resource.getInt64("collected_count"),
                                 .uncollected_count = resource.getInt64("uncollected_count")});
            }
            // Resource rows receive the precision mode and apply it themselves, unlike the
            // territory goods below, which are passed on without it.
            rows.add(CMailSpyResourceCellUI::create(items, precision.mode));
        }
        const base::JsonReader goods = body.member("dominion_resource");
        if (goods.size() > 0) {
            std::vector<LeagueExpeditionResource> list;
            for (size_t i = 0; i < goods.size(); ++i) {
                const base::JsonReader good = goods.element(i);
                list.push_back({.type = good.getInt("type"), .id = good.getInt("id"), .cnt = good.getInt64("cnt")});
            }
            CMailSpyLeagueExpeditionUI* row = CMailSpyLeagueExpeditionUI::create();
            row->initUI(std::move(list));
            rows.add(row);
        }
        // Each group is tested with has() first, because heroGroup gives a text row even for an
        // empty list: an absent section must add nothing, while a present one without heroes still
        // shows its totals.
        if (body.has("defence_heros"))
            rows.heroGroup<CMailDefendHeroCell>(body.member("defence_heros"), "heros", nullptr, "mail_spy_hero");
        if (body.has("support_heros"))
            rows.heroGroup<CMailAidHeroCell>(body.member("support_heros"), "supporter", "heros", "mail_spy_aid");
        if (body.has("dominion_defence_heros")) {
            const base::JsonReader defenders = body.member("dominion_defence_heros");
            // One object holds both the players' defenders and the computer's, so it can add two
            // rows, and a third for its own reserves.
            rows.heroGroup<CMailAidHeroCell>(defenders, "defence", "heros", "mail_spy_aid");
            rows.npcGroup(defenders, dominionId);
            if (defenders.has("reserve_soldiers"))
                rows.reserve(defenders.getUInt("reserve_soldiers"));
        }
        if (body.has("reserve_soldiers"))
            rows.reserve(body.getUInt("reserve_soldiers"));

        const base::JsonReader defence = body.member("defence");
        const base::JsonReader traps = defence.member("trap");
        // With a trap list the rows and their sum are shown; with only "trap_amount" a single text
        // row gives the total; with neither, traps are not mentioned.
        if (traps.size() == 0) {
            if (defence.has("trap_amount")) {
                TextInfo title = TextConfigManager::singleton()->getConfig("mail_spy_trap");
                // This title has no count to fill in, so the qualifier is added by hand and not
                // through Precision::title.
                title.text += precision.qualifier;
                rows.add(
                    textRow(std::move(title), precision.total("mail_spy_hero_assess", defence.getInt("trap_amount"))));
            }
        } else {
            std::vector<MailTrapData> list;
            for (size_t i = 0; i < traps.size(); ++i)
                list.push_back({.id = traps.element(i).getInt("id"), .count = traps.element(i).getInt("count")});
            rows.add(CMailTrapCell::create(list));
        }
        const base::JsonReader towers = defence.member("tower_level");
        // One text row per tower, in the body's order, with the same title and the tower's level.
        for (size_t i = 0; i < towers.size(); ++i) {
            rows.add(textRow(TextConfigManager::singleton()->getConfig("mail_spy_tower_1"),
                             filledEntry("mail_spy_tower_1_lv", grouped(towers.element(i).asInt()))));
        }
        if (body.has("battle_opaque") && body.getBool("battle_opaque")) {
            CMailTxtContentCell* fog = CMailTxtContentCell::create();
            fog->setData(TextConfigManager::singleton()->getConfig("war_fog_mail_note"));
            fog->setTextCenter();
            fog->refreshUI();
            rows.add(fog);
        }
    }
    // A value of the wrong type makes the whole body unreadable, not only the section that held it.
    if (document.hasMismatch())
        return;
    // The first and only change to the page, so every return above leaves it untouched. Rows are
    // appended in the order they were added, the head first, after anything the list already
    // holds.
    for (const engine::Ref<engine::Node>& row : rows.rows)
        page.pushBackItem(row.get());
}

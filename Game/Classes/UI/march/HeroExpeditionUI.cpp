/*
 * Runs the dialog that gathers a team of heroes and hands it to the opener's callback. Show data
 * arrives as a struct or a stream and ends in `initData`, which sets the hero limit, distance and
 * resource before the first `_layoutSelectedHero`. Taps, presets, the recruit switch and changed
 * hero data alter `m_selected` or `m_autoRecruit` and then run that layout again. The layout
 * rebuilds the slots, and from them the figures, the button states and `m_fullFillGold`, which the
 * fill and confirm buttons read later. The confirm button passes through the stamina check, the
 * check for short armies and the automatic recruiting before `march` dispatches and closes.
 */
#include "UI/march/HeroExpeditionUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/march/HeroExpeditionHelpUI.h"
#include "UI/march/HeroQueueInfoCell.h"
#include "UI/march/HeroQueueShowUI.h"
#include "UI/march/MarchFigures.h"
#include "UI/shop/resource/CIndependentShopListUI.h"
#include "app/audio/AudioManager.h"
#include "base/Formatting.h"
#include "base/Saturate.h"
#include "base/core/DataStream.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/map/CResourceConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "config/settings/GoldPrices.h"
#include "config/shop/CTradeConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/hero/HeroDataManager.h"
#include "data/march/HeroQueueDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/hero.h"

#include <algorithm>
#include <cstdlib>

namespace {

enum Sound : uint16_t {
    kSoundHeroAdded = 66,
    kSoundHeroRemoved = 67,
    kSoundPresetApplied = 68,
    kSoundOpened = 69,
    kSoundMarched = 70,
};

/// The resource kind whose name the load row leaves out.
constexpr int kNamelessResourceKind = 17;
/// The shop of stamina items.
constexpr int kStaminaShop = 19;
constexpr int kHeroListCount = 4;

void playSound(Sound sound)
{
    AudioManager::singleton()->PlayEffect(sound, false);
}

std::string numbered(const char* prefix, int number)
{
    return prefix + std::to_string(number);
}

// Keeps every hero whose state is not zero out of the pick lists. `_layoutSelectedHero` has a
// narrower test of its own and reacts to state 1 alone, so a new state value must be weighed in
// both places.
bool isOutOnMarch(const ClientHeroInfo& hero)
{
    return hero.state != 0;
}

// Both recruiting paths end here: `sendFill` asks with gold and the March source,
// `sendAutoRecruit` without gold and with the AutoRecruit source. One request covers one hero.
void sendRecruit(int heroId, int count, bool useGold, CMSG_HERO_RECRUIT_ARMY::Source source)
{
    CMSG_HERO_RECRUIT_ARMY request;
    request.heroId = heroId;
    request.count = count;
    request.useGold = useGold;
    request.source = source;
    MessageSubject::singleton()->sendMessage(request);
}

// A new text changes the label's width, so its neighbours under the same parent have to be placed
// again. Call it after the last text of the row is set.
void relayOut(engine::Node* label)
{
    if (label && label->getParent())
        engine::layOut(label->getParent());
}

} // namespace

Core::DataStream HeroExpeditionUI::writeShowData(const ShowData& data)
{
    Core::DataStream stream;
    // An empty callback is written as a null pointer, so the reader can tell it apart and make an
    // empty callback of its own.
    stream.WritePointer(data.dispatch ? &data.dispatch : nullptr);
    stream.Write(int32_t{data.marchKind}, data.distance, int32_t{data.resourceKind});
    // The stream has no field names, only an order. The limit can be left out because it comes
    // last; a value added after it would be read as the limit whenever the limit is unset.
    if (data.heroLimit)
        stream.Write(int32_t{*data.heroLimit});
    return stream;
}

HeroExpeditionUI::ShowData HeroExpeditionUI::readShowData(const Core::DataStream& stream, ShowData current)
{
    // Reading starts from the front wherever the stream stands, so a stream that was just written
    // or already read once gives the same data.
    stream.Seek(0);
    ShowData data = std::move(current);
    // Cleared before reading, so that a stream without a resource does not inherit the field of
    // the show before it.
    data.resourceKind = 0;
    const auto* const dispatch = stream.ReadPointer<const DispatchCallback>();
    // The callback is copied here, so the address in the stream is not needed once this returns.
    data.dispatch = dispatch ? *dispatch : DispatchCallback{};
    int32_t value = 0;
    // `value` serves three reads in turn and is used only after a read that succeeded; a failed
    // one leaves the field as `current` had it.
    if (stream.Read(value))
        data.marchKind = value;
    stream.Read(data.distance);
    if (stream.Read(value))
        data.resourceKind = value;
    if (stream.Read(value))
        data.heroLimit = value;
    return data;
}

HeroExpeditionUI::ShowData HeroExpeditionUI::readShowData(const Core::DataStream& stream)
{
    return readShowData(stream, ShowData{});
}

void HeroExpeditionUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* caption : {"m_pTextTitle", "m_pTextPreelection", "m_pTextImmedtxt", "m_pTextGotxt",
                                "m_pTextAutoar", "m_pTextNonehero_info", "Text_7", "Text_28"})
        fillText(find.get<engine::Text>(caption));
    for (int type = 1; type <= kHeroListCount; ++type) {
        auto* const header = find.get<engine::Text>(numbered("m_pText_Armytype", type));
        fillText(header);
        runShowLongTextAction(header);
    }
    runShowLongTextAction(find.get<engine::Text>("m_pTextAutoar"));

    for (int slot = 0; slot < kMaxHeroes; ++slot) {
        // The widgets count from 1 and the slots from 0, so `m_slots[0]` is `m_pPanelHero_icon_1`.
        HeroIconInfo& icon = m_slots[slot];
        find(icon.panel, numbered("m_pPanelHero_icon_", slot + 1));
        find(icon.lock, numbered("m_pImageHero_lockbg_", slot + 1));
        // Each slot starts empty and locked; `initData` opens the locks that the hero limit allows
        // and the layout shows the panels that get a hero.
        safeVisible(icon.panel, false);
        safeVisible(icon.lock, true);
    }
    m_heroLists.bind(find);
    for (int preset = 0; preset < kMaxHeroes; ++preset) {
        const std::string name = numbered("m_pImageLv", preset + 1);
        m_presetButtons[preset] = find.get<engine::Widget>(name);
        // `preset` is captured by value, since the loop variable is gone by the time of a tap.
        // `m_pImageLv1` therefore asks for preset 0.
        onClick(name, [this, preset] { onUsePresetTeamClicked(preset); });
    }
    find(m_pButtonPull, "m_pButtonPull");
    onClick("m_pButtonPull", [this] { onFullButtonClicked(); });
    find(m_pButtonGo, "m_pButtonGo");
    onClick("m_pButtonGo", [this] { onExpeditionButtonClicked(); });
    find(m_pTextNonehero_info, "m_pTextNonehero_info");

    // The ids returned by these calls are kept because the layout writes the texts again and
    // again, each time giving `setText` the saved id and fresh figures.
    m_fairyTextId = findSavedText(find, m_pTextFairy, "m_pTextFairy");
    m_fairyHaveTextId = findSavedText(find, m_pTextFairyhave, "m_pTextFairyhave");
    m_goldTextId = findSavedText(find, m_pTextGoldnum, "m_pTextGoldnum");
    m_timeTextId = findSavedText(find, m_pTextTime, "m_pTextTime");
    find(m_pTextHuntPace, "m_pTextHuntPace");
    find(m_pCheckBoxOn, "m_pCheckBoxOn");
    if (m_pCheckBoxOn)
        m_pCheckBoxOn->setEventCallback([this](engine::CheckBox* sender, engine::CheckBox::Event event) {
            onCheckBoxClicked(sender, static_cast<int>(event));
        });
    onClick("m_pExpeditionHelp", [] { HeroExpeditionHelpUI::showUI(false); });
    m_armyTextId = findSavedText(find, m_pTextArmy, "m_pTextArmy");
    m_armyAddTextId = findSavedText(find, m_pText_17, "Text_17");
    m_armyMaxTextId = findSavedText(find, m_pText_18, "Text_18");
    m_staminaTextId = findSavedText(find, m_pTextStamina, "m_pTextStamina");
    m_loadAddTextId = findSavedText(find, m_pText_20, "Text_20");
    m_staminaHaveTextId = findSavedText(find, m_pText_21, "Text_21");
    m_loadNameTextId = findSavedText(find, m_pText_29, "Text_29");
    // This one label captions either the load or the stamina row, so it carries two text ids: the
    // saved one for the load and its custom property for the stamina.
    if (m_pText_29)
        m_staminaNameTextId = m_pText_29->getCustomProperty();
    m_powerAddTextId = findSavedText(find, m_pTextPowerAdd, "m_pTextPowerAdd");
    m_powerTextId = findSavedText(find, m_pTextPower, "m_pTextPower");
}

void HeroExpeditionUI::initControls()
{
    const bool anyHero = m_heroLists.fill([](const ClientHeroInfo& hero) { return !isOutOnMarch(hero); },
                                          [this](int id) { onHeroClicked(id); });
    safeVisible(m_pTextNonehero_info, !anyHero);
    playSound(kSoundOpened);
}

void HeroExpeditionUI::initData(const Core::DataStream& stream)
{
    // `m_distance` is in thousandths while the show data is in tiles, so it is divided here and
    // multiplied again by the other overload: 12500 goes out as 12.5 and comes back as 12500.
    // Without the division, a stream that lacks a distance would make the kept one a thousand
    // times longer. The old callback is not passed on, as the reader replaces it in any case.
    initData(readShowData(stream, {.marchKind = m_marchKind, .distance = m_distance / 1000, .heroLimit = m_heroLimit}));
}

void HeroExpeditionUI::initData(const ShowData& data)
{
    // These registrations use `this` as their key and call into the dialog, so each one needs its
    // counterpart in `onClose`.
    HeroDataManager::singleton()->registerHeroDataChangedCallback(
        this, [this](const std::vector<int>& ids) { onHeroDataChanged(ids); });
    HeroQueueDataManager::singleton()->registerPresetQueueInfoChanged(this, [this] { onPresetQueueInfoChanged(); });
    CUserManager::singleton()->RegListener(this);

    m_marchKind = data.marchKind;
    m_heroLimit = data.heroLimit.value_or(m_heroLimit);
    // A limit outside 1 to 5 means no special limit: 0 and 9 both become 5. The lock loop below
    // and the cut of a preset rely on this range.
    if (m_heroLimit > kMaxHeroes || m_heroLimit < 1)
        m_heroLimit = kMaxHeroes;
    safeVisible(m_slots[0].lock, false);
    // Slot indexes run one behind the limit: with a limit of 3, indexes 1 and 2 are open and 3 and
    // 4 stay locked. The first slot is open under every limit.
    for (int slot = 1; slot < kMaxHeroes; ++slot)
        safeVisible(m_slots[slot].lock, m_heroLimit < slot + 1);

    m_resourceKind = data.resourceKind;
    // The show data names a row of the resource table, but the weight and the icon are looked up
    // by the row's type. An id without a row, such as that of a target with nothing to gather, is
    // kept as it is. This has to happen before the weight is read.
    if (const SResourceConfigInfo* const row = CResourceConfig::singleton()->getResourceConfigInfo(m_resourceKind))
        m_resourceKind = row->type;
    // The stream carries tiles; every figure here works in thousandths of a tile.
    m_distance = data.distance * 1000.0f;
    m_dispatch = data.dispatch;
    m_resourceWeight = CTradeConfig::singleton()->getResourceWeight(m_resourceKind);
    // `showLoad` divides by the weight, so it must never be zero; 1 leaves the load unscaled.
    if (m_resourceWeight == 0)
        m_resourceWeight = 1;

    greyPresetButtons();
    m_heroLists.markChosen(m_selected);

    HeroQueueDataManager* const queues = HeroQueueDataManager::singleton();
    // Read before the layout, which needs the switch to decide whether recruits count in the
    // figures, and handed to the manager after it.
    m_autoRecruit = queues->isAutoRecruit();
    _layoutSelectedHero();
    queues->setAutoRecruitForUI(m_autoRecruit);
    if (m_pCheckBoxOn)
        m_pCheckBoxOn->setSelected(m_autoRecruit);
}

void HeroExpeditionUI::onClose()
{
    HeroDataManager::singleton()->unregisterHeroDataChangedCallback(this);
    HeroQueueDataManager::singleton()->unregisterPresetQueueInfoChanged(this);
    CUserManager::singleton()->UnRegListener(this);
}

void HeroExpeditionUI::onHeroClicked(int heroId)
{
    // `toggleTeamHero` changes `m_selected` itself and reports what it did. On Full the team is
    // unchanged, so the slots only flash and no layout is needed; the tip about the limit appears
    // only when it is below the usual five.
    const TeamTap tap = toggleTeamHero(m_selected, heroId, m_heroLimit);
    if (tap == TeamTap::Full) {
        flashTeamSlots(m_slots);
        if (m_heroLimit < kMaxHeroes)
            CSystemTip::showTid("guild_Joinmass_full", m_heroLimit);
        return;
    }
    playSound(tap == TeamTap::Added ? kSoundHeroAdded : kSoundHeroRemoved);
    _layoutSelectedHero();
    // Comes after the layout, because only then does a slot hold the new hero's id and can be
    // picked out to flash.
    if (tap == TeamTap::Added)
        flashTeamSlots(m_slots, heroId);
    m_heroLists.markChosen(m_selected);
}

void HeroExpeditionUI::onUsePresetTeamClicked(int index)
{
    HeroQueueDataManager* const queues = HeroQueueDataManager::singleton();
    if (const HeroQueueDataManager::HeroIds* const preset = queues->getPresetQueueInfoByIndex(index)) {
        m_selected.clear();
        // A limit of 5 takes the preset whole. With a limit of 3, a preset of five gives its first
        // three ids in the preset's own order, and the tip tells of the cut; a preset of two fits
        // and is taken whole.
        if (m_heroLimit > 4 || m_heroLimit >= static_cast<int>(preset->size())) {
            m_selected = *preset;
        } else {
            m_selected.assign(preset->begin(), preset->begin() + m_heroLimit);
            CSystemTip::showTid("guild_Joinmass_full", m_heroLimit);
        }
        playSound(kSoundPresetApplied);
        // A preset does not pass through the filter of the pick lists, so it can bring in a hero
        // who is out on a march. The layout deals with that: it plays the hero's effect, holds the
        // buttons back and drops the hero from the team.
        _layoutSelectedHero();
        flashTeamSlots(m_slots);
        m_heroLists.markChosen(m_selected);
        return;
    }
    // If there are other presets, this button is merely an unused one and a tip is enough. With no
    // preset at all, the player is offered the dialog that sets them up.
    if (!queues->getPresetQueues().empty()) {
        CSystemTip::showTid("attackui_cui_nonepreelection");
        return;
    }
    const TextConfigManager& texts = *TextConfigManager::singleton();
    ConfirmParam param;
    param.content = &texts.getConfig("attackui_case_nonepreelection");
    param.buttonText = &texts.getConfig("attackui_case_nonepreelection_button");
    CMessageBoxMgr::singleton()->showConfirm(param, [](eMessageBoxEvent result) {
        if (result == eMessageBoxEvent::Confirm)
            HeroQueueShowUI::showUI(false);
    });
}

void HeroExpeditionUI::onExpeditionButtonClicked()
{
    if (!HeroQueueDataManager::singleton()->canExpedition())
        return;
    if (m_marchKind == kStaminaMarchKind && !hasEnoughStamina()) {
        const TextConfigManager& texts = *TextConfigManager::singleton();
        ConfirmParam param;
        param.content = &texts.getConfig("attackui_shortspirit_info");
        param.buttonText = &texts.getConfig("attackui_shortspirit_button_go");
        CMessageBoxMgr::singleton()->showConfirm(param, [](eMessageBoxEvent result) {
            if (result == eMessageBoxEvent::Confirm)
                CIndependentShopListUI::showUI(false, {.shopKind = kStaminaShop});
        });
        return;
    }
    // Kept in a member because the player answers later: the No answer compares the team with this
    // list.
    m_short = findShortHeroes();
    if (!m_short.empty()) {
        askAboutShortHeroes();
        return;
    }
    // The recruit requests go out before the opener's callback runs, so that they precede whatever
    // the march itself sends.
    if (m_autoRecruit)
        sendAutoRecruit(m_selected, false);
    march(m_selected, false);
}

bool HeroExpeditionUI::hasEnoughStamina() const
{
    const int64_t cost = CGlobalConfig::singleton()->getVigourCost(m_marchKind);
    return GetMainPlayer()->getValue(AttributeNumber::Energy) > cost;
}

std::vector<int> HeroExpeditionUI::findShortHeroes() const
{
    // The setting is in ten-thousandths. If it were 5000, `least` would be 0.5: a hero with room
    // for 200 who has 80 soldiers and 10 recruits on the way stands at 0.45 and is short, while
    // one at exactly 0.5 is not.
    const float least = static_cast<float>(CClientGlobalConfig::singleton()->HeroNumMin) / 10000;
    std::vector<int> shortHeroes;
    for (const HeroIconInfo& slot : m_slots) {
        const ClientHeroInfo* const hero = slot.heroId ? heldHero(slot.heroId) : nullptr;
        if (!hero)
            continue;
        // Soldiers about to be recruited count as present, but only while the switch is on, since
        // the confirm button sends their requests only then.
        const int recruited = m_autoRecruit && slot.cell ? slot.cell->getAutoRecruitCount() : 0;
        // A hero who can lead no soldiers at all is never short of them.
        const float ratio = hero->soldierMaxAmountEx > 0
                                ? static_cast<float>(hero->soldierAmount + recruited) / hero->soldierMaxAmountEx
                                : 1.0f;
        if (ratio < least)
            shortHeroes.push_back(slot.heroId);
    }
    return shortHeroes;
}

// This question is about marching with thin ranks, not only about a price, so it is asked for a
// free fill too. The gold itself is left to `kFillArmies`, which follows on Yes when the fill
// costs something.
const GoldAsk kShortHeroes{"march: fill short armies",
                           {.textId = "attackui_shortarmycue_info",
                            .buttonId = "attackui_shortarmycue_button_imdtxt",
                            .noButtonId = "attackui_shortarmycue_button_force",
                            .checkGold = false,
                            .askWhenFree = true}};

void HeroExpeditionUI::askAboutShortHeroes()
{
    // Yes fills the ranks (asking for the gold once more), no marches with the heroes who lead enough.
    askToSpendGold(kShortHeroes, {.gold = m_fullFillGold}, guarded([this] {
                       // The price is read when the player answers, not when the question was put,
                       // as a layout may have changed it in between. A free fill needs no second
                       // question.
                       if (m_fullFillGold < 1) {
                           sendFill();
                           march(m_selected, true);
                       } else {
                           askToFill(true);
                       }
                   }),
                   guarded([this] {
                       // The short heroes stay at home: with a team of 11, 12 and 13 and 12 short,
                       // 11 and 13 march. If nobody is left, `march` is not called and the dialog
                       // stays open.
                       std::vector<int> ready;
                       for (const int heroId : m_selected)
                           if (std::ranges::find(m_short, heroId) == m_short.end())
                               ready.push_back(heroId);
                       if (m_autoRecruit)
                           sendAutoRecruit(ready, true);
                       if (!ready.empty())
                           march(ready, true);
                   }));
}

void HeroExpeditionUI::onFullButtonClicked()
{
    if (m_fullFillGold < 1) {
        sendFill();
        return;
    }
    askToFill(false);
}

const GoldAsk kFillArmies{
    "march: fill the armies",
    {.textId = "attackui_army_cue_info", .buttonId = "attackui_army_cue_button_immedtxt", .askWhenFree = true}};

// `thenMarch` tells the two callers apart: the fill button fills and leaves the dialog open, while
// a Yes to the question about short armies also sends the team off.
void HeroExpeditionUI::askToFill(bool thenMarch)
{
    const int64_t cost = m_fullFillGold;
    askToSpendGold(kFillArmies, {.gold = cost, .whenShort = guarded([this] { close(); })}, guarded([this, thenMarch] {
                       sendFill();
                       if (thenMarch)
                           march(m_selected, true);
                   }));
}

void HeroExpeditionUI::sendFill() const
{
    for (const HeroIconInfo& slot : m_slots) {
        const ClientHeroInfo* const hero = slot.heroId ? heldHero(slot.heroId) : nullptr;
        // Room left for this hero, from the current hero data: 1000 places with 640 soldiers ask
        // for 360. A full hero, an empty slot and a hero no longer held give nothing to send.
        const int missing = hero ? saturatingSubtract(hero->soldierMaxAmountEx, hero->soldierAmount) : 0;
        if (missing > 0)
            sendRecruit(slot.heroId, missing, true, CMSG_HERO_RECRUIT_ARMY::Source::March);
    }
}

// Sends the counts that the slot cells worked out in the last layout, for those of `heroes` who
// have a slot. `evenNone` decides about a count of zero: false leaves that hero out, true sends
// the request all the same.
void HeroExpeditionUI::sendAutoRecruit(const std::vector<int>& heroes, bool evenNone) const
{
    for (const HeroIconInfo& slot : m_slots) {
        if (!slot.cell || slot.heroId == 0 || std::ranges::find(heroes, slot.heroId) == heroes.end())
            continue;
        const int count = slot.cell->getAutoRecruitCount();
        if (evenNone || count >= 1)
            sendRecruit(slot.heroId, count, false, CMSG_HERO_RECRUIT_ARMY::Source::AutoRecruit);
    }
}

void HeroExpeditionUI::march(const std::vector<int>& heroes, bool withSound)
{
    // `heroes` is often `m_selected` itself, by reference. The copy keeps the list whole if the
    // callback leads to a new layout, which clears and refills that member.
    const std::vector<int> sent = heroes;
    if (m_dispatch) {
        // Called through a copy, so that the function stays alive while it runs even if it leads
        // back to `initData`, which assigns `m_dispatch`.
        const DispatchCallback dispatch = m_dispatch;
        dispatch(sent);
        if (withSound)
            playSound(kSoundMarched);
    }
    for (const int heroId : sent)
        HeroDataManager::sendHeroToWeb(heroId);
    _doClose(false);
}

void HeroExpeditionUI::onCheckBoxClicked(engine::CheckBox*, int event)
{
    onAutoOnButtonClicked(event == static_cast<int>(engine::CheckBox::Event::Selected));
}

void HeroExpeditionUI::onAutoOnButtonClicked(bool on)
{
    m_autoRecruit = on;
    _layoutSelectedHero();
    HeroQueueDataManager::singleton()->setAutoRecruitForUI(m_autoRecruit);
}

void HeroExpeditionUI::onHeroDataChanged(const std::vector<int>& heroIds)
{
    // Changes to heroes outside the team touch no figure here, so they do not set off a layout.
    if (std::ranges::any_of(heroIds,
                            [this](int heroId) { return std::ranges::find(m_selected, heroId) != m_selected.end(); }))
        _layoutSelectedHero();
}

void HeroExpeditionUI::onPresetQueueInfoChanged()
{
    greyPresetButtons();
}

void HeroExpeditionUI::greyPresetButtons()
{
    const size_t presets = HeroQueueDataManager::singleton()->getPresetQueues().size();
    // Presets take the buttons from the first on: with two presets, indexes 0 and 1 keep their
    // colour and 2 to 4 turn grey.
    for (size_t index = 0; index < m_presetButtons.size(); ++index)
        SetNodeGray(m_presetButtons[index], index >= presets);
}

void HeroExpeditionUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    IUniqueDialog::onMainPlayerAttrChange(attribute);
    if (attribute == AttributeNumber::Energy && m_marchKind == kStaminaMarchKind) {
        // This label shows the extra load of recruits on other marches; the stamina row has no
        // such addition.
        setString(m_pText_20, {});
        showStamina();
        relayOut(m_pTextStamina);
    }
}

void HeroExpeditionUI::showStamina()
{
    setText(m_pTextStamina, m_staminaTextId, CGlobalConfig::singleton()->getVigourCost(m_marchKind));
    setText(m_pText_21, m_staminaHaveTextId, GetMainPlayer()->getValue(AttributeNumber::Energy));
}

bool HeroExpeditionUI::getWidgetAsync(const std::string& name, const WidgetCallback& callback)
{
    HeroQueueInfoCell* target = nullptr;
    std::string widgetName = "m_pLayerHero";
    if (name.starts_with("hero/")) {
        // In "hero/37/m_pLayerHero" the second slash is at 7, so the id is the two characters from
        // 5 on and the rest names the widget. Without a second slash no cell is chosen and the
        // base class gets the name.
        const size_t slash = name.find('/', 5);
        if (slash != std::string::npos) {
            const int heroId = std::atoi(name.substr(5, slash - 5).c_str());
            widgetName = name.substr(slash + 1);
            m_heroLists.forEachCell([&](HeroQueueInfoCell& cell) {
                if (!target && cell.getHeroID() == heroId)
                    target = &cell;
            });
        }
    } else if (!name.empty() && std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; })) {
        int index = std::atoi(name.c_str());
        m_heroLists.forEachCell([&](HeroQueueInfoCell& cell) {
            // Counts down to the wanted cell, starting from zero: "2" picks the third cell. Past
            // it the index is negative and matches no further cell.
            if (index-- == 0)
                target = &cell;
        });
    }
    engine::Widget* found = nullptr;
    CUIWalkForNodes(target, [&](engine::Node* node) {
        auto* const widget = dynamic_cast<engine::Widget*>(node);
        if (!found && widget && node->getName() == widgetName)
            found = widget;
    });
    if (found) {
        callback(found);
        return true;
    }
    return IUniqueDialog::getWidgetAsync(name, callback);
}

// The one place that turns `m_selected` into what the player sees; call it after each change to
// the team or the switch. It also writes `m_selected`: first in the sorted order and without ids
// that are no longer held, and at the end without heroes who are out on a march.
void HeroExpeditionUI::_layoutSelectedHero()
{
    std::vector<const ClientHeroInfo*> team;
    for (const int heroId : m_selected)
        if (const ClientHeroInfo* const hero = heldHero(heroId))
            team.push_back(hero);
    const MarchTotals totals = sumMarchHeroes(team);
    sortMarchHeroes(team);
    m_selected.clear();
    for (const ClientHeroInfo* hero : team)
        m_selected.push_back(hero->heroID);

    HeroDataManager* const heroes = HeroDataManager::singleton();
    ClientHeroInfo::Resources pool;
    std::map<int, int> autoCost;
    std::vector<int> outOnMarch;
    int soldiersAfter = 0;
    int powerAfter = 0;
    int loadAfter = 0;
    size_t next = 0;
    for (HeroIconInfo& slot : m_slots) {
        if (next >= team.size()) {
            safeVisible(slot.panel, false);
            slot.heroId = 0;
            continue;
        }
        // A slot without a panel does not use up a hero: `next` stays, and the hero goes to the
        // following slot.
        if (!slot.panel) {
            slot.heroId = 0;
            continue;
        }
        const ClientHeroInfo& hero = *team[next];
        if (!slot.cell) {
            HeroQueueInfoCell* const cell =
                &teamSlotCell(*slot.panel, slot.cell, [this](int id) { onHeroClicked(id); });
            heroes->registerHeroDataChangedCallback(
                cell, [cell](const std::vector<int>& ids) { cell->onHeroDataChanged(ids); });
        }
        slot.cell->setHeroID(hero.heroID);
        slot.cell->setSelected(false);
        HeroDataManager::_costResChanged(hero.heroID, pool);
        // `pool` goes from hero to hero with the costs of the earlier ones taken off, so two
        // heroes do not plan recruits from the same stock. The order of the slots thus decides who
        // is served first.
        slot.cell->setAutoRecruitArmy(m_autoRecruit, pool);
        if (hero.state == 1) {
            HeroQueueInfoCell::EffectCallback done;
            // Only the first such hero brings the callback, so the layout runs again once, however
            // many effects play.
            if (outOnMarch.empty())
                done = guarded([this](IEffect*) { _layoutSelectedHero(); });
            slot.cell->activeExpeditionEffect(done);
            outOnMarch.push_back(hero.heroID);
        }
        // A cell keeps the cost of its last preview, so with the switch off it would count troops nobody recruits.
        const std::vector<NumberValue> noCost;
        for (const auto& [resource, amount] : m_autoRecruit ? slot.cell->getAutoRecruitCost() : noCost) {
            autoCost[resource] += amount;
            if (const auto held = pool.find(resource); held != pool.end())
                held->second -= amount;
        }
        // Despite its name this is the hero's whole force after recruiting, not the addition: 640
        // soldiers and 60 recruits make 700.
        const int joining = hero.soldierAmount + slot.cell->getAutoRecruitCount();
        const ClientSoldierInfo& soldiers = *hero.getSoldierInfo();
        powerAfter = powerAfterRecruit(powerAfter, hero.power, joining, soldiers.power);
        loadAfter = loadAfterRecruit(loadAfter, joining, soldiers.loadEx);
        soldiersAfter += joining;
        safeVisible(slot.panel, true);
        slot.heroId = hero.heroID;
        ++next;
    }

    showFigures(totals.power, powerAfter, totals.soldiers, soldiersAfter, totals.capacity);
    if (m_marchKind == kStaminaMarchKind) {
        if (m_pText_29)
            setText(m_pText_29, m_staminaNameTextId);
        setString(m_pText_20, {});
        showStamina();
    } else {
        showLoad(totals.load, loadAfter, totals.loadBonus);
    }
    relayOut(m_pTextStamina);

    bool fillNeeded = false;
    fillNeedList(totals, fillNeeded);
    // The fill goes out as one request per hero, in the slots' order, and each is charged on its own.
    std::vector<std::vector<NumberValue>> fills;
    for (const HeroIconInfo& slot : m_slots) {
        // Each filled slot adds one list of needs, kept apart from the others so that the gold is
        // worked out request by request and not on their sum.
        if (const ClientHeroInfo* const hero = slot.heroId ? heldHero(slot.heroId) : nullptr)
            hero->getFullAmountResource(fills.emplace_back());
    }
    const int64_t cost =
        goldForNeedsInTurn(fills, [](AttributeNumber kind) { return GetMainPlayer()->getValue(kind); });
    // The member is an `int` and the cost has 64 bits: a cost beyond the range stops at the limit
    // instead of wrapping to a negative, which the buttons would take for free. `showGold` still
    // gets the full value.
    m_fullFillGold = saturate<int>(static_cast<double>(cost));
    // Tested while `m_selected` still holds the heroes who are out, so one of them is enough to
    // hold back both buttons.
    const bool ready = !m_selected.empty() && outOnMarch.empty();
    const bool canFill = ready && fillNeeded;
    safeEnableButton(m_pButtonPull, canFill);
    SetButtonGray(m_pButtonPull, !canFill);
    safeEnableButton(m_pButtonGo, ready);
    SetButtonGray(m_pButtonGo, !ready);
    showGold(cost);

    const auto troops = autoCost.find(static_cast<int>(AttributeNumber::ReserveSoldiers));
    setText(m_pTextFairy, m_fairyTextId, FormateNumber(troops == autoCost.end() ? 0 : troops->second));
    setText(m_pTextFairyhave, m_fairyHaveTextId,
            FormateNumber(GetMainPlayer()->getValue(AttributeNumber::ReserveSoldiers)));
    relayOut(m_pTextFairy);

    setText(m_pTextTime, m_timeTextId,
            FormatTimeString(marchTime(totals.slowestSpeed, totals.boostedSpeed, totals.speedBonus), 3));
    showHuntPace();

    // Done last, so that heroes who are out still appear in this pass while their effect plays.
    // With 11 and 12 chosen and 12 out, both are shown and the buttons are grey, but `m_selected`
    // keeps only 11. When the effect ends, the layout runs again, frees the slot of 12 and lights
    // the march button.
    std::erase_if(m_selected, [&](int heroId) { return std::ranges::find(outOnMarch, heroId) != outOnMarch.end(); });
}

void HeroExpeditionUI::showFigures(int power, int powerAfter, int soldiers, int soldiersAfter, int capacity)
{
    setText(m_pTextPower, m_powerTextId, FormateNumber(power));
    if (powerAfter > power)
        setText(m_pTextPowerAdd, m_powerAddTextId, FormateNumber(powerAfter - power));
    else
        setString(m_pTextPowerAdd, {});
    relayOut(m_pTextPower);

    setText(m_pTextArmy, m_armyTextId, FormateNumber(soldiers));
    // What joins is what the reserve and the stores can fill, which may be less than the heroes' room.
    setText(m_pText_17, m_armyAddTextId, FormateNumber(std::min(soldiersAfter, capacity) - soldiers));
    setText(m_pText_18, m_armyMaxTextId, FormateNumber(capacity));
    if (soldiersAfter <= soldiers)
        setString(m_pText_17, {});
    relayOut(m_pTextArmy);
}

void HeroExpeditionUI::showLoad(int64_t load, int loadAfter, int64_t heroLoadBonus)
{
    const CClientGlobalConfig& settings = *CClientGlobalConfig::singleton();
    SSString name;
    if (const UICommonIcon* const icon = settings.getUICommonIcon(m_resourceKind);
        icon && m_resourceKind != kNamelessResourceKind)
        name = TextConfigManager::singleton()->getText(icon->tid);
    setText(m_pText_29, m_loadNameTextId, name);
    setString(m_pText_21, {});
    // One factor, from the heroes' bonus and the player's own effect, serves both loads, so their
    // difference comes from the recruits alone.
    const int64_t factor = marchLoadFactor(heroLoadBonus, GetMainPlayer()->getEffectValue(EffectType::MarchLoad));
    const int64_t marchLoad = marchLoadUnits(load, factor, 1);
    const auto loadAfterBonus = static_cast<int32_t>(marchLoadUnits(loadAfter, factor, 1));
    setText(m_pTextStamina, m_staminaTextId, FormateNumber(marchLoad / m_resourceWeight));
    // Both loads are in units until divided by the weight: 12000 now and 15000 after recruiting,
    // at a weight of 5, show as 2400 and 600 more.
    setText(m_pText_20, m_loadAddTextId, FormateNumber((loadAfterBonus - marchLoad) / m_resourceWeight));
    if (loadAfterBonus <= marchLoad)
        setString(m_pText_20, {});
}

void HeroExpeditionUI::showGold(int64_t cost)
{
    setTextColor(m_pTextGoldnum, engine::kWhite);
    if (!m_pTextGoldnum)
        return;
    const TextConfigManager& texts = *TextConfigManager::singleton();
    if (cost >= 1) {
        showStyledPrice(m_pTextGoldnum, AttributeNumber::Gold, cost, m_goldTextId);
    } else {
        // The label may still carry the colouring of an earlier price, so it is cleared before the
        // word for free takes the number's place.
        clearPriceColour(m_pTextGoldnum);
        setTextColor(m_pTextGoldnum, engine::kWhite);
        texts.putSecondTidStringIntoFirstTid(m_goldTextId.AsStdString(), "ui_gold_free", m_pTextGoldnum);
    }
}

int HeroExpeditionUI::marchTime(float slowestSpeed, float boostedSpeed, int64_t heroSpeedBonus) const
{
    const PlayerUser& player = *GetMainPlayer();
    MarchTrip trip{.marchKind = m_marchKind,
                   .distanceTimes1000 = m_distance,
                   .slowestSpeed = slowestSpeed,
                   .boostedSpeed = boostedSpeed,
                   .heroSpeedBonus = heroSpeedBonus,
                   .playerSpeedEffect = player.getEffectValue(EffectType::MarchSpeed),
                   .firstHunt = player.getExtraAttr(ExtraAttributeNumber::HighestMonsterKilled) == 0};
    // The building's bonus needs both the building and a table row for its level; if either is
    // missing, the trip keeps its default bonus.
    if (const CMainCityBuilding* const building =
            CBuildingDataManager::singleton()->getBuildingByType(BuildingType::Expedition))
        if (const ExpeditionFunction* const row = CBuildingFunctionConfig::singleton()->getExpeditionFunction(
                BuildingType::Expedition, building->getLevel()))
            trip.buildingSpeedBonus = row->expedition_add;
    return marchTripSeconds(trip);
}

void HeroExpeditionUI::showHuntPace()
{
    if (!m_pTextHuntPace)
        return;
    // The kind and the first-hunt test must match those in `marchTime`, or the line would explain
    // a different time from the one above it.
    const MarchTrip trip{.marchKind = m_marchKind,
                         .firstHunt = GetMainPlayer()->getExtraAttr(ExtraAttributeNumber::HighestMonsterKilled) == 0};
    // Two trips of one length take different times when one is a hunt: the line under the time says why.
    const std::optional<HuntPace> pace = huntPace(trip);
    safeVisible(m_pTextHuntPace, pace.has_value());
    if (!pace)
        return;
    // `value` has two meanings: a duration when the time is fixed, written like the march time,
    // and otherwise the plain number for the pace text.
    if (pace->fixedTime)
        setText(m_pTextHuntPace, "attackui_hunt_first", FormatTimeString(pace->value, 3));
    else
        setText(m_pTextHuntPace, "attackui_hunt_pace", pace->value);
}

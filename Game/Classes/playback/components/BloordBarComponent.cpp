/*
 * Keeps the strip's bar, owner name and pop-up in step with the card's properties and events.
 * Watches and listeners are set up first, while the widgets arrive with the layout in onLoaded, so
 * the handlers check the bar or the root before using it. Position picks the widgets: 0 means the
 * upper strip with the widgets numbered 2, 1 the lower strip with those numbered 1. The root stays
 * hidden after loading until the birth ends or a skill or buff pops up.
 */
#include "playback/components/BloordBarComponent.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/skill/VedioSkillConfig.h"
#include "data/player/PlayerUser.h"
#include "playback/stage/PlaybackProperties.h"
#include "playback/stage/PlaybackStage.h"

using namespace engine;
using namespace playback;

namespace {

/// Skills and buffs whose rows name an up or down effect announce themselves through that banner instead.
template <class Row>
bool popsUpHere(const Row* row)
{
    return row != nullptr && !row->SkillName.empty() && row->UpEffect == 0 && row->DownEffect == 0;
}

// Fading in and fading out both take half of the configured DeadEffectTime, so a value of 1 gives
// fades of 0.5.
float fadeTime()
{
    return CClientGlobalConfig::singleton()->CardMoveAtt.DeadEffectTime * 0.5F;
}

} // namespace

BloordBarComponent::BloordBarComponent(Core::Dancer* dancer) : Component(dancer, static_cast<uint32_t>(kType)) {}

BloordBarComponent::~BloordBarComponent() = default;

// The cast comes before the division, so 50 of 200 gives 25 and not an integer 0.
float BloordBarComponent::percentOf(int amount, int maximum)
{
    return maximum != 0 ? static_cast<float>(amount) / static_cast<float>(maximum) * 100.0F : 0.0F;
}

void BloordBarComponent::initialize()
{
    Core::Dancer* const self = getOwner();
    watch(self, prop::soldierAmount, this, [this](const int& old, const int& now) { onArmyCountChanged(old, now); });
    watch(self, prop::soldierMaxAmount, this,
          [this](const int& old, const int& now) { onArmyMaxCountChanged(old, now); });
    listen<kBornEnd>(this, &BloordBarComponent::onBornEnd);
    listen<kCardBack>(this, &BloordBarComponent::onClearnup);
    listen<kCastSkill>(this, &BloordBarComponent::onCastSkill);
    listen<kEffectActive>(this, &BloordBarComponent::onBuffActive);
}

void BloordBarComponent::onLoaded(bool loaded)
{
    if (!loaded)
        return;
    Core::Dancer* const self = getOwner();
    m_root = m_reader.Read(SC_BLOORD_BAR_FILE_PATH);
    if (m_root)
        bindController(Finder(m_reader), BindByName(m_reader), BindByPtr());

    const int position = get(self, prop::dancerPosition);
    safeVisible(m_pText_2, position == 0);
    safeVisible(m_pText_1, position == 1);
    // Stays null for a position other than 0 or 1; the strip is then loaded but hung under no
    // node.
    Node* parent = nullptr;
    if (position == 0)
        parent = get(self, prop::topBloodbarNode);
    else if (position == 1)
        parent = get(self, prop::bottomBloodbarNode);
    // Chosen after bindController, which fills both the text widgets and their saved texts;
    // choosing earlier would keep null pointers and empty strings.
    m_chosenSkillText = position != 0 ? m_pTextSkill_1 : m_pTextSkill_2;
    m_chosenSkillTid = position != 0 ? m_skillTid1 : m_skillTid2;
    if (!m_root)
        return;
    if (parent != nullptr) {
        m_root->setAnchorPoint({0.5F, 0.5F});
        parent->addChild(m_root.get());
    }
    m_root->setVisible(false);
}

void BloordBarComponent::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    Core::Dancer* const self = getOwner();
    if (find(m_pBar, "LoadingBar_1")) {
        // The bar's custom property carries two text ids split by semicolons: "11;22" gives 11 for
        // the player's own cards and 22 for the others. Without a second semicolon the length
        // overshoots and substr stops at the end of the string; anything after a second one is
        // ignored. With no semicolon both ids stay empty.
        const std::string& ids = m_pBar->getCustomProperty();
        if (const size_t split = ids.find(';'); split != std::string::npos) {
            m_ownNameTid = ids.substr(0, split);
            m_otherNameTid = ids.substr(split + 1, ids.find(';', split + 1) - split - 1);
        }
    }
    find(m_pText_1, "m_pText_1");
    find(m_pText_2, "m_pText_2");
    find(m_pImageSkill_1, "m_pImageSkill_1");
    find(m_pImageSkill_2, "m_pImageSkill_2");
    m_skillTid1 = findSavedText(find, m_pTextSkill_1, "m_pTextSkill_1");
    m_skillTid2 = findSavedText(find, m_pTextSkill_2, "m_pTextSkill_2");
    safeVisible(m_pImageSkill_1, false);
    safeVisible(m_pImageSkill_2, false);

    const std::string name = get(self, prop::dancerName);
    const PlayerUser* const player = GetMainPlayer();
    // Without a main player the card counts as someone else's.
    const bool own = player != nullptr && self->getID().ownerId == static_cast<uint64_t>(player->getJovID());
    const std::string& nameTid = own ? m_ownNameTid : m_otherNameTid;
    setText(m_pText_1, nameTid, name);
    setText(m_pText_2, nameTid, name);
    // Sets the bar once from the current properties, because the watches report changes and not
    // the starting values.
    if (m_pBar != nullptr)
        m_pBar->setPercent(percentOf(get(self, prop::soldierAmount), get(self, prop::soldierMaxAmount)));
}

void BloordBarComponent::onArmyCountChanged(const int& old, const int& now)
{
    if (m_pBar == nullptr)
        return;
    const int maximum = get(getOwner(), prop::soldierMaxAmount);
    // The bar first jumps to the old count's share and then runs to the new one. With a maximum of
    // 200, a drop from 100 to 50 runs from 50 to 25 percent.
    const float from = percentOf(old, maximum);
    m_pBar->setPercent(from);
    m_pBar->runAction(CLoadingBarProgressAction::create(from, percentOf(now, maximum), 0.05));
}

void BloordBarComponent::onArmyMaxCountChanged(const int&, const int& now)
{
    // A new maximum rescales the bar at once, without an animation.
    if (m_pBar != nullptr)
        m_pBar->setPercent(percentOf(get(getOwner(), prop::soldierAmount), now));
}

void BloordBarComponent::onBornEnd()
{
    if (!m_root)
        return;
    m_root->setVisible(true);
    // Starts from fully transparent, so that the fade-in has something to raise.
    m_root->setOpacity(0);
    m_root->runAction(act::fadeIn(fadeTime()));
}

void BloordBarComponent::onClearnup()
{
    if (m_root)
        m_root->runAction(act::fadeOut(fadeTime()));
}

void BloordBarComponent::onCastSkill(const CastSkillPayload& cast)
{
    // A skill's row goes by id and level, a buff's by its rule id alone; a missing row pops
    // nothing up.
    const SkillExpression* const row =
        VedioSkillConfig::singleton()->getSkillExpression(::SkillHashKey(cast.skillId, cast.skillLevel));
    if (popsUpHere(row))
        popUp(row->SkillName);
}

void BloordBarComponent::onBuffActive(const EffectActivePayload& effect)
{
    const BuffExpression* const row = VedioSkillConfig::singleton()->getBuffExpression(effect.ruleId);
    if (popsUpHere(row))
        popUp(row->SkillName);
}

void BloordBarComponent::popUp(const std::string& nameTid)
{
    const int position = get(getOwner(), prop::dancerPosition);
    safeVisible(m_pImageSkill_2, position == 0);
    safeVisible(m_pImageSkill_1, position == 1);
    setText(m_chosenSkillText, m_chosenSkillTid, tableText(nameTid));
    if (!m_root)
        return;
    // The strip may still be hidden or already faded, so it is made visible and opaque before the
    // pop-up's timeline plays.
    m_root->setVisible(true);
    m_root->setOpacity(255);
    m_reader.PlayAnimation("autoplay01");
}

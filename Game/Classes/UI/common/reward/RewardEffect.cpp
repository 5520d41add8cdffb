#include "UI/common/reward/RewardEffect.h"

#include "Engine/actions/Actions.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/item/IbaseBagList.h"
#include "UI/equip/materials/EquipItemTexts.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WidgetUtils.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/item/ItemManager.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

namespace {

constexpr double kStagger = 0.1;
constexpr double kSlide = 0.2;
constexpr double kStay = 1.5;
/// What marks the fly-in's rows on the effect layer.
constexpr int kRewardRowTag = 0x52574452;

/// Takes the oldest rows still flying off the layer until `room` more fit beside those left: a server that sends
/// rewards faster than they fly out costs no more rows than a screen holds.
void makeRoom(engine::Widget& layer, size_t room, size_t most)
{
    std::vector<engine::Ref<engine::Node>> flying;
    for (const engine::Ref<engine::Node>& child : layer.getChildren()) {
        if (child->getTag() == kRewardRowTag)
            flying.push_back(child);
    }
    const size_t keep = most > room ? most - room : 0;
    for (size_t gone = 0; flying.size() - gone > keep; ++gone)
        flying[gone]->removeFromParent();
}

} // namespace

bool RewardCell::initialize()
{
    const bool loaded = CellTemplate::initialize();
    setTouchEnabled(false);
    return loaded;
}

void RewardCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pIconHolder, "Node_1");
    m_amountFormat = findSavedText(find, m_pTextBag, "m_pTextBag");
    m_nameFormat = findSavedText(find, m_pTextItemname, "m_pTextItemname");
}

bool RewardEffect::isKnown(const RewardInfo& reward)
{
    if (reward.amount == RewardInfo::kShowName)
        return true;
    if (reward.kind == RewardInfo::Kind::Equipment || static_cast<int>(reward.kind) > kLastItemIconId)
        return HeroEquipConfig::singleton()->getEquipConfig(reward.id) != nullptr;
    if (reward.kind == RewardInfo::Kind::Resource)
        return CClientGlobalConfig::singleton()->getUICommonIcon(reward.id) != nullptr;
    if (reward.kind == RewardInfo::Kind::Item)
        return ItemManager::singleton()->getItemByID(reward.id) != nullptr;
    return true;
}

std::string RewardEffect::rewardName(const RewardInfo& reward)
{
    const TextConfigManager& texts = *TextConfigManager::singleton();
    const bool equipment =
        reward.kind == RewardInfo::Kind::Equipment || static_cast<int>(reward.kind) > kLastItemIconId;
    if (equipment) {
        const Stu_Equip_Cfg* row = HeroEquipConfig::singleton()->getEquipConfig(reward.id);
        return row ? texts.getText(row->NameID).AsStdString() : std::string();
    }
    if (reward.kind == RewardInfo::Kind::Resource) {
        const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(reward.id);
        return icon ? texts.getText(icon->tid).AsStdString() : std::string();
    }
    if (reward.kind == RewardInfo::Kind::Item)
        return itemDisplayName(reward.id);
    return {};
}

void RewardCell::setInfo(const RewardInfo& reward)
{
    if (reward.amount == RewardInfo::kShowName)
        setText(m_pTextBag, m_amountFormat, SSString(reward.name));
    else
        setText(m_pTextBag, m_amountFormat, static_cast<uint64_t>(reward.amount));
    setText(m_pTextItemname, m_nameFormat, SSString(RewardEffect::rewardName(reward)));
    if (IbaseBagList* icon = createBagIcon(reward.id); icon && m_pIconHolder) {
        m_pIconHolder->removeAllChildren();
        m_pIconHolder->addChild(icon);
    }
    if (m_pTextItemname)
        engine::layOut(m_pTextItemname);
}

void RewardEffect::showReward(const std::vector<RewardInfo>& sent)
{
    // A reward whose id the tables do not know would be a row with a blank icon and no name: it is left out where
    // every caller's list comes, so that a server's list of made-up ids costs no row.
    std::vector<RewardInfo> rewards;
    std::ranges::copy_if(sent, std::back_inserter(rewards), &RewardEffect::isKnown);
    engine::Widget* layer = UIManager::singleton()->getEffectLayer();
    if (rewards.empty() || !layer)
        return;
    const engine::Size cell = RewardCell::create()->getContentSize();
    if (cell.height <= 0)
        return;
    const engine::Size screen = layer->getContentSize();
    // A row that cannot fit on the screen is not shown: a long list would only pile up cells out of sight.
    const size_t shown = std::min(rewards.size(), static_cast<size_t>(screen.height / cell.height));
    const auto n = static_cast<float>(shown);
    const float x = (screen.width - cell.width) * 0.5f;
    float y = screen.height + (screen.height - n * cell.height) * -0.5f;
    makeRoom(*layer, shown, static_cast<size_t>(screen.height / cell.height));
    int slot = 0;
    for (const RewardInfo& reward : std::span(rewards).first(shown)) {
        RewardCell* row = RewardCell::create();
        if (!row->getRootNode())
            continue;
        row->setInfo(reward);
        row->setTag(kRewardRowTag);
        row->setAnchorPoint({0, 0});
        layer->addChild(row);
        y -= cell.height;
        row->setPosition(screen.width, y);
        const double wait = slot * kStagger;
        row->runAction(engine::act::sequence(engine::act::delay(wait), engine::act::moveTo(kSlide, {x, y}),
                                             engine::act::delay(kStay), engine::act::moveTo(kSlide, {-cell.width, y}),
                                             engine::act::delay(wait), engine::act::removeSelf()));
        ++slot;
    }
}

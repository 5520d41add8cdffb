/*
 * Runs what dialogs have in common: the resource bar, the effects that fly to it, and the open and
 * close animations. Start-up sets the file-wide hooks; initResource then finds the bar's controls,
 * fills them and registers the dialog as a listener, and an attribute change leads back to
 * UpdateResource. Table row and array slot share one index, by which the fly effects find their
 * icon. The animations set m_animating, which isFullScreen reads, and refresh the UI manager's
 * order when they end.
 */
#include "UI/framework/dialog/IBaseDialog.h"

#include "Engine/actions/Actions.h"
#include "Engine/render/TextureCache.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/TextStyling.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/reader/TouchSounds.h"
#include "base/VectorRegister.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/AttributeFormatting.h"
#include "config/text/TextConfigManager.h"

#include <cstdlib>

using namespace engine;

namespace {

struct BarResource {
    AttributeNumber attribute;
    const char* textId;
    const char* textName;
    const char* iconName;
    /// Null for a resource that cannot be bought.
    const char* clickAreaName;
    int flyEffectId;
};

// Row i fills slot i of m_resourceTexts and m_resourceIcons, so the table needs exactly
// kResourceCount rows. The first row's text also decides whether a layout has a bar at all.
constexpr BarResource kBarResources[] = {
    {AttributeNumber::Wood, "maincity_open_resnum_1", "m_pTextMain_resource1", "m_pImageMain_resource1",
     "m_pimgMain_resource1", 1001},
    {AttributeNumber::Food, "maincity_open_resnum_2", "m_pTextMain_resource2", "m_pImageMain_resource2",
     "m_pimgMain_resource2", 1002},
    {AttributeNumber::Iron, "maincity_open_resnum_3", "m_pTextMain_resource3", "m_pImageMain_resource3",
     "m_pimgMain_resource3", 1003},
    {AttributeNumber::Silver, "maincity_open_resnum_4", "m_pTextMain_resource4", "m_pImageMain_resource4", nullptr,
     1004},
};

constexpr long kMaxFlightBow = 240;
constexpr float kIconRestScale = 0.7f;
constexpr double kFlyToNodeDelay = 1.0;

constexpr float kAnimationOvershoot = 1.2f;
constexpr double kGrowSeconds = 0.2;
constexpr double kSettleSeconds = 0.1;
constexpr double kFadeSeconds = 0.15;
constexpr int kAnimationMaskZ = 999;

// Shared by all dialogs. While the getter is empty the bar keeps the layout's own texts, and while
// the list is null no dialog registers.
IBaseDialog::AttributeGetter attributeGetter;
IBaseDialog::ResourceClickHandler resourceClickHandler;
VectorRegister<IUserListener>* playerListeners = nullptr;

const BarResource* findBarResource(AttributeNumber attribute)
{
    for (const BarResource& resource : kBarResources) {
        if (resource.attribute == attribute)
            return &resource;
    }
    return nullptr;
}

/// A flight that bows out by a random distance to a random side.
Action* bowedFlight(Vec2 start, Vec2 end)
{
    const float side = lrand48() % 2 == 1 ? 1.0f : -1.0f;
    // Both control points shift by the same amount, 0 to 239 to either side. With a shift of 100
    // to the left, a cubic curve passes 75 left of the straight line at its middle, and still ends
    // exactly at `end`.
    const Vec2 bow(static_cast<float>(lrand48() % kMaxFlightBow) * side, 0);
    const float seconds = CClientGlobalConfig::singleton()->getFlyAnimation().move_time;
    return act::bezierTo(seconds, start + bow, end + bow, end);
}

void pulse(Node& icon)
{
    const auto& fly = CClientGlobalConfig::singleton()->getFlyAnimation();
    // Ends at the fixed rest scale, not at the scale the icon had before, so repeated pulses do
    // not add up.
    icon.runAction(act::sequence(act::scaleTo(fly.scale_bigger_time, fly.scale_bigger),
                                 act::scaleTo(fly.scale_recover, kIconRestScale)));
}

} // namespace

void IBaseDialog::initAttrGetter(AttributeGetter getter)
{
    attributeGetter = std::move(getter);
}

void IBaseDialog::initResourceFunc(ResourceClickHandler handler)
{
    resourceClickHandler = std::move(handler);
}

void IBaseDialog::setUserMangerInstance(VectorRegister<IUserListener>* userManager)
{
    playerListeners = userManager;
}

void IBaseDialog::setWidgetSound(Widget* widget, int soundId)
{
    if (widget)
        setTouchSound(*widget, soundId);
}

std::string IBaseDialog::getUIName() const
{
    std::string path = getUIFilePath();
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return path;
    const std::string file = path.substr(slash + 1);
    return file.substr(0, file.rfind('.'));
}

bool IBaseDialog::getWidgetAsync(const std::string& name, const WidgetCallback& callback)
{
    Widget* widget = m_reader.FindWidget(name);
    callback(widget);
    return widget != nullptr;
}

void IBaseDialog::initResource(const Finder& find, const BindByName& onClick)
{
    m_goldText = find.optional<Text>("m_pBaseTxtGoldnum");
    const bool hasBar = find.optional<Text>(kBarResources[0].textName) != nullptr;
    for (size_t i = 0; hasBar && i < kResourceCount; ++i) {
        const BarResource& resource = kBarResources[i];
        m_resourceTexts[i] = find.optional<Text>(resource.textName);
        m_resourceIcons[i] = find.optional<ImageView>(resource.iconName);
        // The handler keeps a reference to the row, which stays valid because the table is static.
        if (m_resourceIcons[i] && resource.clickAreaName)
            onClick.optional(resource.clickAreaName, [this, &resource] { onClickResource(resource.attribute); });
    }
    if (!hasBar && !m_goldText)
        return;
    UpdateResource();
    if (playerListeners)
        playerListeners->RegListener(this);
}

void IBaseDialog::onMainPlayerAttrChange(AttributeNumber)
{
    UpdateResource();
}

void IBaseDialog::UpdateResource()
{
    if (!attributeGetter)
        return;
    const auto* texts = TextConfigManager::singleton();
    for (size_t i = 0; i < kResourceCount; ++i) {
        const BarResource& resource = kBarResources[i];
        if (m_resourceTexts[i]) {
            const auto amount = getFormatValue(resource.attribute, attributeGetter(resource.attribute));
            texts->getAndSetToUI(resource.textId, m_resourceTexts[i], amount);
        }
    }
    if (m_goldText)
        texts->getAndSetToUI("main_currency_gold", m_goldText, attributeGetter(AttributeNumber::Gold));
}

void IBaseDialog::onClickResource(AttributeNumber attribute)
{
    callCopyOf(resourceClickHandler, attribute);
}

int IBaseDialog::getResourceEffect(AttributeNumber attribute) const
{
    const BarResource* resource = findBarResource(attribute);
    return resource ? resource->flyEffectId : 0;
}

Node* IBaseDialog::getResourceIcon(AttributeNumber attribute) const
{
    const BarResource* resource = findBarResource(attribute);
    // The distance from the table's start is the row index: Iron is the third row, so its icon is
    // in slot 2. The slot is null when the layout lacks that icon.
    return resource ? m_resourceIcons[static_cast<size_t>(resource - kBarResources)] : nullptr;
}

Vec2 IBaseDialog::positionInRoot(const Node& node) const
{
    return getRootNode()->convertToNodeSpace(node.getWorldPosition());
}

void IBaseDialog::flyResource(Node* source, AttributeNumber attribute)
{
    Node* icon = getResourceIcon(attribute);
    const int effectId = getResourceEffect(attribute);
    if (!icon || !source || effectId == 0 || !getRootNode())
        return;
    IEffect* effect = IEffect::createFromID(effectId);
    if (!effect)
        return;

    const Vec2 start = positionInRoot(*source);
    effect->setRotation(static_cast<float>(lrand48() % 360));
    getRootNode()->addChild(effect);
    effect->setPosition(start);
    effect->setScale(CClientGlobalConfig::singleton()->fly_resource_scal);
    // The Ref keeps the icon alive until the flight is over, even if it leaves the layout
    // meanwhile.
    const auto pulseIcon = [icon = Ref<Node>(icon)] { pulse(*icon); };
    effect->runAction(
        act::sequence(bowedFlight(start, positionInRoot(*icon)), act::call(pulseIcon), act::removeSelf()));
}

void IBaseDialog::flyToNode(Node* fly, Node* from, Node* to)
{
    if (!fly || !from || !to || !getRootNode())
        return;
    // Both ends are fixed before the delay, so the flight goes to where `to` stood at the call,
    // even if it moves during that second.
    const Vec2 start = positionInRoot(*from);
    const Vec2 end = positionInRoot(*to);
    getRootNode()->addChild(fly);
    fly->setPosition(start);
    fly->runAction(act::sequence(act::delay(kFlyToNodeDelay), bowedFlight(start, end), act::removeSelf()));
}

void IBaseDialog::flyToNodeByName(Node* fly, Node* from, const std::string& targetName)
{
    flyToNode(fly, from, m_reader.FindWidget(targetName));
}

void IBaseDialog::beginAnimation()
{
    if (m_animationMask)
        m_animationMask->setVisible(true);
    m_animating = true;
    // Opacity has to cascade through every descendant, or the fade would change the dialog's own
    // node alone.
    setCascadeOpacityEnabled(true);
    forEachDescendant([](Node& node) { node.setCascadeOpacityEnabled(true); });
    // Scaling works around the anchor, so it moves from the corner to the centre, and the position
    // makes up for it: a dialog of 1000 by 600 at the origin goes to (500, 300) and looks unmoved.
    setAnchorPoint({0.5f, 0.5f});
    setPosition(getAnchorPointInPoints());
    stopAllActions();
}

void IBaseDialog::playOpenUIAnimation()
{
    if (!m_animationMask && !isTouchTransparent()) {
        const Size size = getContentSize();
        // Centred at twice the size, the mask reaches half a dialog beyond each edge: at width
        // 1000 it spans -500 to 1500. It is hidden after the opening and shown again for the
        // close.
        m_animationMask = create<Widget>();
        m_animationMask->setContentSize({size.width * 2, size.height * 2});
        m_animationMask->setPosition(size.width / 2, size.height / 2);
        m_animationMask->setTouchEnabled(true);
        addChild(m_animationMask, kAnimationMaskZ);
    }
    beginAnimation();
    setOpacity(0);

    const auto finish = [this] {
        m_animating = false;
        if (m_animationMask)
            m_animationMask->setVisible(false);
        UIManager::refreshOrderVisible();
    };
    runAction(act::sequence(act::ease(Ease::QuadOut, act::scaleTo(kGrowSeconds, kAnimationOvershoot)),
                            act::ease(Ease::QuadIn, act::scaleTo(kSettleSeconds, 1))));
    // Runs alongside the scaling. The fade takes 0.15 s and the scaling 0.2 + 0.1 s, so `finish`
    // lifts the mask while the dialog is still settling.
    runAction(act::sequence(act::fadeIn(kFadeSeconds), act::call(finish)));
}

void IBaseDialog::playCloseUIAnimation()
{
    beginAnimation();
    runAction(act::fadeOut(kFadeSeconds));
    // Fade and growth last equally long, so the dialog has faded out when this call removes it.
    runAction(
        act::sequence(act::scaleTo(kFadeSeconds, kAnimationOvershoot), act::call([this] { removeFromScreen(); })));
}

void IBaseDialog::removeFromScreen()
{
    // This comes first, so that the refresh no longer meets the dialog. Nothing below touches a
    // member, since the parent may have held the last reference.
    removeFromParent();
    TextureCache::instance().removeUnused();
    UIManager::refreshOrderVisible();
}

IBaseDialog* _findDialog(const std::string& name)
{
    const Node* layer = UIManager::singleton()->getMainLayer();
    if (!layer || name.empty())
        return nullptr;
    for (Node* child : layer->getChildren()) {
        // The layer may hold other nodes too; the cast passes over them.
        if (auto* dialog = dynamic_cast<IBaseDialog*>(child); dialog && dialog->getUIName() == name)
            return dialog;
    }
    return nullptr;
}

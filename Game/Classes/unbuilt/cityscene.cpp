/*
 * The city screen and the building models on it take their calls here, and each method with a body
 * logs through UNBUILT() and returns. Effects, bubbles, timers and scroll events leave no trace in
 * the models or the screen, so the order of play and clear calls makes no difference in these
 * bodies.
 */
#include "UI/city/area/COpenAreaUI.h"
#include "UI/city/scene/CBuildingModel.h"
#include "UI/city/scene/CMainCityUI.h"
#include "base/Unbuilt.h"

void CMainCityUI::showUI(bool)
{
    UNBUILT();
}

// The result is false for every parent node and file name, so a caller that checks it takes its
// failure path.
bool CBuildingModel::init(engine::Node*, const std::string&)
{
    UNBUILT();
    return false;
}

void CBuildingModel::bindController(const Finder&, const BindByName&, const BindByPtr&)
{
    UNBUILT();
}

void CBuildingModel::updateRepair(int64_t, int64_t, const std::string&)
{
    UNBUILT();
}

void CBuildingModel::updateFairTime(int64_t, int64_t, const std::string&)
{
    UNBUILT();
}

// The callback is neither kept nor run. The same holds for initHelp and initFreeBtn.
void CBuildingModel::initTipEffectCollect(int, Callback)
{
    UNBUILT();
}

void CBuildingModel::updateCollect(const std::string&)
{
    UNBUILT();
}

void CBuildingModel::initHelp(int, Callback)
{
    UNBUILT();
}

void CBuildingModel::initFreeBtn(const char*, Callback)
{
    UNBUILT();
}

void CBuildingModel::playBubble(const TextInfo&)
{
    UNBUILT();
}

// No timer starts, so there is no later moment at which a bubble has to be taken down.
void CBuildingModel::playBubbleByTimeText(const TextInfo&, int64_t)
{
    UNBUILT();
}

void CBuildingModel::playWishPollBubble(const TextInfo&)
{
    UNBUILT();
}

void CBuildingModel::playEffectInTipIcon(int)
{
    UNBUILT();
}

void CBuildingModel::playZZZ()
{
    UNBUILT();
}

void CBuildingModel::playFariyZZZ()
{
    UNBUILT();
}

void CBuildingModel::playScienceZZZ()
{
    UNBUILT();
}

void CBuildingModel::playTrapZZZ()
{
    UNBUILT();
}

void CBuildingModel::playHostptialEffect()
{
    UNBUILT();
}

void CBuildingModel::playWishPoolEffect()
{
    UNBUILT();
}

void CBuildingModel::playPubEffect()
{
    UNBUILT();
}

void CBuildingModel::playRemoveEffect()
{
    UNBUILT();
}

void CBuildingModel::clearTipHandPoint()
{
    UNBUILT();
}

void CBuildingModel::hideHandPoint()
{
    UNBUILT();
}

void CBuildingModel::clearHandPoint()
{
    UNBUILT();
}

// The effect id is not recorded, which leaves removeEffectInRoot and clearEffect nothing to look
// up.
void CBuildingModel::playEffectInRoot(int)
{
    UNBUILT();
}

void CBuildingModel::removeEffectInRoot(int)
{
    UNBUILT();
}

void CBuildingModel::clearEffect(int)
{
    UNBUILT();
}

void CBuildingModel::clearTmpData()
{
    UNBUILT();
}

void CBuildingModel::playFinish()
{
    UNBUILT();
}

void CBuildingModel::playTrapFinish()
{
    UNBUILT();
}

void CBuildingModel::playCreatingTrapEffect()
{
    UNBUILT();
}

void CBuildingModel::playResourceSpeedUp()
{
    UNBUILT();
}

void CMainCityUI::moveScrollViewAndClick(int, BuildingType)
{
    UNBUILT();
}

// The defaulted bodies are defined here, not in the class, so the members' types need to be
// complete only where this file is compiled.
CMainCityUI::CMainCityUI() = default;

CMainCityUI::~CMainCityUI() = default;

void CMainCityUI::onComplete()
{
    UNBUILT();
}

void CMainCityUI::onMainPlayerAttrChange(AttributeNumber)
{
    UNBUILT();
}

// Returns false without running the callback, so a caller that waits for the widget must look at
// the result instead of relying on being called back.
bool CMainCityUI::getWidgetAsync(const std::string&, const WidgetCallback&)
{
    UNBUILT();
    return false;
}

void CMainCityUI::scrollViewDidScroll(engine::ScrollView*)
{
    UNBUILT();
}

void CMainCityUI::onDeaccelerateScrolling(engine::ScrollView*)
{
    UNBUILT();
}

void CMainCityUI::onScrollBegin(engine::ScrollView*)
{
    UNBUILT();
}

void CMainCityUI::onScrollEnd(engine::ScrollView*)
{
    UNBUILT();
}

void CMainCityUI::bindController(const Finder&, const BindByName&, const BindByPtr&)
{
    UNBUILT();
}

void CMainCityUI::initControls()
{
    UNBUILT();
}

void CMainCityUI::onClose()
{
    UNBUILT();
}

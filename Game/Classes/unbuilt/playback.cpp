/*
 * Defines the playback entry points of two singletons, VideoBattleManager and
 * DancerManagerChannel, and of ShowReport. Each singleton lives in a function-local static, made
 * on the first call to singleton(). The other functions run UNBUILT() and read no argument; those
 * with a result then return a fixed neutral value. No state passes from one call to another here.
 */
#include "Engine/core/Geometry.h"
#include "base/Unbuilt.h"
#include "battle/record/BattleRecordPlayer.h"
#include "playback/BattleInterface.h"
#include "playback/DancerManagerChannel.h"
#include "playback/ShowReport.h"
#include "playback/VideoBattleManager.h"

// The storage of a static member: one mutex shared by the whole class, not one per object.
std::mutex VideoBattleManager::m_lock;

VideoBattleManager* VideoBattleManager::singleton()
{
    UNBUILT();
    static VideoBattleManager instance;
    return &instance;
}

VideoBattleManager::VideoBattleManager() = default;
VideoBattleManager::~VideoBattleManager() = default;

void VideoBattleManager::OnGameReloaded()
{
    UNBUILT();
}

void VideoBattleManager::update(float)
{
    UNBUILT();
}

void VideoBattleManager::onFinish(BattleReportFileType, bool, int)
{
    UNBUILT();
}

int VideoBattleManager::getPVEID() const
{
    UNBUILT();
    // The "no stage" answer is this named constant, so a caller should compare with it rather than
    // with 0.
    return INVALID_PVE_ID;
}

DancerManagerChannel* DancerManagerChannel::singleton()
{
    UNBUILT();
    static DancerManagerChannel instance;
    return &instance;
}

DancerManagerChannel::DancerManagerChannel() = default;
DancerManagerChannel::~DancerManagerChannel() = default;

void DancerManagerChannel::OnGameReloaded()
{
    UNBUILT();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the built channel will keep the callback
void DancerManagerChannel::registerTutorialEvent(const CallbackOwner*, std::function<void()>)
{
    // Neither argument is kept: the callback, taken by value, is destroyed on return without being
    // called.
    UNBUILT();
}

void DancerManagerChannel::unregisterTutorialEvent(const CallbackOwner*)
{
    UNBUILT();
}

engine::Vec2 DancerManagerChannel::getCardPos(const engine::Vec2&, const engine::Vec2&, const engine::Vec2&, int, int)
{
    UNBUILT();
    // A value-initialised Vec2, whatever the three vectors and two numbers were.
    return {};
}

bool DancerManagerChannel::checkShankEffectFrame(const std::string&)
{
    UNBUILT();
    return false;
}

std::shared_ptr<battle::CFightHero> DancerManagerChannel::getFightHeroBySessionID(const Core::DancerID&)
{
    UNBUILT();
    // An empty shared_ptr for each session id, so a caller must test it before use.
    return nullptr;
}

bool VideoBattleManager::_checkTutorialFunc(EventParams&)
{
    UNBUILT();
    return false;
}

void VideoBattleManager::onStopPlay()
{
    UNBUILT();
}

void VideoBattleManager::onSetPush(bool)
{
    UNBUILT();
}

unsigned VideoBattleManager::getMaxRound() const
{
    UNBUILT();
    // Zero rounds, so a loop bounded by this count runs no turn.
    return 0;
}

void VideoBattleManager::JumpToRound(int)
{
    UNBUILT();
}

ShowReport::ShowReport(uint8_t)
{
    UNBUILT();
}

void ShowReport::done() const
{
    UNBUILT();
}

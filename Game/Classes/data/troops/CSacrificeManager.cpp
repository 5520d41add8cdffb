/*
 * Turns the server's report on offerings into what the screens read, and sends the player's two
 * requests. A report replaces the choices, the count and the multiplier texts before the callbacks
 * run, so a screen that is called back reads one consistent state.
 */
#include "data/troops/CSacrificeManager.h"

#include "UI/troops/CSacrificeRewardUI.h"
#include "net/MessageSubject.h"
#include "net/messages/sacrifice.h"

namespace {

constexpr int kTimesOne = 10'000;
constexpr int kOneTenth = kTimesOne / 10;

/// With one decimal, cut off, unless it is a whole number.
std::string multiplierText(int multiplier)
{
    // With 10,000 for times one, 15,000 gives "1" and 5,000 / 1,000 = 5, so "1.5"; 10,500 gives
    // "1.0".
    if (multiplier < kTimesOne)
        return {};
    std::string text = std::to_string(multiplier / kTimesOne);
    if (const int fraction = multiplier % kTimesOne; fraction > 0)
        text += '.' + std::to_string(fraction / kOneTenth);
    return text;
}

} // namespace

void CSacrificeManager::init()
{
    MessageSubject::singleton()->registerListener(this, &CSacrificeManager::onRevServerSacrificeRewardInfo);
}

void CSacrificeManager::sendMsgToServerSacrifice()
{
    sendMessage(CMSG_OFFER_REQUEST());
}

void CSacrificeManager::sendMsgToServerToGetReward(int index)
{
    CMSG_OFFER_REWARD_REQUEST request;
    request.index = index;
    sendMessage(request);
}

void CSacrificeManager::onLineGetRewardItem() const
{
    if (!m_choices.empty())
        CSacrificeRewardUI::showUI(false, {m_choices});
}

void CSacrificeManager::bindFunction(const CallbackOwner* owner, std::function<void()> callback)
{
    m_callbacks.bind(owner, std::move(callback));
}

void CSacrificeManager::onRevServerSacrificeRewardInfo(const CMSG_SYN_OFFER_REWARD& message)
{
    m_choices = message.choices;
    m_offeringCount = message.offeringCount;
    m_multiplierTexts.clear();
    // A multiplier of 0 counts as times one and shows "1". Each multiplier adds one text, so the
    // indexes stay those of the message.
    for (const int multiplier : message.multipliers)
        m_multiplierTexts.push_back(multiplierText(multiplier == 0 ? kTimesOne : multiplier));
    m_callbacks.notify();
}

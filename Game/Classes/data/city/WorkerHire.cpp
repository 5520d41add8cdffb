/*
 * Turns the rent missing for a job into whole periods, asks the player to confirm the price and
 * then sends the hire request. One number of periods feeds the days in the question, the gold and
 * the request, so the three agree.
 */
#include "data/city/WorkerHire.h"

#include "UI/framework/messagebox/GoldSpend.h"
#include "base/Formatting.h"
#include "config/settings/CGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "net/MessageSubject.h"
#include "net/messages/city.h"

#include <limits>

namespace {

constexpr int kSecondsPerDay = 86'400;
// The request carries the periods in one byte.
constexpr int kMostPeriods = std::numeric_limits<uint8_t>::max();

} // namespace

// With periods of 172800 seconds, a shortfall of 200000 leaves a remainder of 27200 and so takes
// 2. A shortfall of 0 still gives 1, since a hire buys at least one period.
int hirePeriodsFor(uint64_t shortfall, int periodSeconds)
{
    if (periodSeconds <= 0)
        return 0;
    const uint64_t period = static_cast<uint64_t>(periodSeconds);
    // Rounding up by the remainder cannot overflow, as adding to a very large shortfall could.
    const uint64_t periods = shortfall / period + (shortfall % period != 0 ? 1 : 0);
    return static_cast<int>(std::min<uint64_t>(std::max<uint64_t>(periods, 1), kMostPeriods));
}

void sendHireWorker(int periods)
{
    CMSG_EMPLOY_WORKER_REQUEST request;
    request.hireKind = 1;
    request.periods = static_cast<uint8_t>(periods);
    sendMessage(request);
}

namespace {

GoldWords longerRent(bool checkGold)
{
    return {.textId = "queue_buy_text_more",
            .buttonId = "ui_msg_btn_confirm",
            .checkGold = checkGold,
            .askWhenFree = true,
            .layoutTitleWithPrice = true};
}

const GoldAsk kLongerRent{"second builder: rent longer for a job", longerRent(true)};
const GoldAsk kLongerRentServerJudged{"second builder: rent longer, the server judging the gold", longerRent(false)};

} // namespace

void offerLongerRent(uint64_t jobSeconds, uint64_t rentLeft, uint64_t shortfall, const std::string& nameTid,
                     std::function<void()> onHired, bool checkGold)
{
    const CGlobalConfig* settings = CGlobalConfig::singleton();
    const int periods = hirePeriodsFor(shortfall, settings->Employ_Time);
    if (periods <= 0)
        return;

    TextConfigManager* texts = TextConfigManager::singleton();
    // Two periods of 172800 seconds read as 4 days. The times are capped before the cast, so a
    // huge value cannot turn negative.
    const SSString question =
        texts->getConfig("queue_buy_text_more")
            .filled(settings->Employ_Time / kSecondsPerDay * periods,
                    FormatTimeString(static_cast<int>(std::min<uint64_t>(rentLeft, INT32_MAX)), 3),
                    texts->getText(nameTid),
                    FormatTimeString(static_cast<int>(std::min<uint64_t>(jobSeconds, INT32_MAX)), 3));
    askToSpendGold(checkGold ? kLongerRent : kLongerRentServerJudged,
                   {.gold = int64_t{periods} * settings->getEmployGold(), .filledText = question}, [periods, onHired] {
                       sendHireWorker(periods);
                       if (onHired)
                           onHired();
                   });
}

/*
 * Keeps the gift packs on sale, the purchases still under way and the month cards, and decides
 * what the shop shows and in which order. The server's list fills the categories; those outside
 * their time window are dropped, and a timer repeats this when the next window ends. A limited
 * product is locked when its purchase starts, and the lock is saved in a file for each account
 * until it runs out or the purchase fails. The store's answer and the server's delivery may come
 * in either order, so the waiting box and m_deliveredAhead keep track of which came first. Methods
 * that touch the locks or the home level call readAccountFile first, so that they work on the
 * right account's data.
 */
#include "data/shop/CGiftPackManager.h"

#include "Engine/core/Clock.h"
#include "Engine/io/ContentLoaders.h"
#include "Engine/io/FileSystem.h"
#include "UI/city/main/CMainUI.h"
#include "UI/framework/messagebox/CMessageBoxConfirm.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/shop/gift/CGiftBuySuccess.h"
#include "UI/shop/gift/CGiftPackDetailUI.h"
#include "UI/shop/gift/CGiftPackUI.h"
#include "UI/shop/gift/GiftPackRules.h"
#include "app/analytics/CAfAppEvent.h"
#include "app/analytics/CFbAppEvent.h"
#include "app/host/PlatformImpl.h"
#include "base/Countdown.h"
#include "base/SSString.h"
#include "base/SSTimer.h"
#include "base/ServerStores.h"
#include "base/Tinyxml_loader.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/shop/CGiftPackConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CProductManager.h"
#include "net/MessageSubject.h"

#include <tinyxml.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <utility>

namespace {

/// A payment result that is told to the player by the store itself.
bool isSilentFailure(int result)
{
    return result == 3 || result == 5 || result == 6;
}

// Sale windows are measured on the server's clock; the locks of purchases use the device's
// calendar through calendarNow.
int64_t serverNow()
{
    return SSTimer::getServerTime();
}

uint64_t calendarNow()
{
    // A negative reading would become a huge unsigned number and make every saved lock look
    // expired.
    return static_cast<uint64_t>(std::max<int64_t>(engine::Clock::calendarSeconds(), 0));
}

std::string pathOf(const std::string& fileName)
{
    return engine::FileSystem::instance().writableDir() + fileName;
}

/// Of a category whose lengths are not negative; a sum beyond the range is taken as the range's end.
int64_t periodOf(const GiftPackCategoryConfig& category)
{
    // The limit is tested by subtraction because the sum itself could overflow, which is undefined
    // for signed numbers. With a gap of 300, any active time above the maximum less 300 gives the
    // maximum.
    return category.activeTime > std::numeric_limits<int64_t>::max() - category.gapTime
               ? std::numeric_limits<int64_t>::max()
               : category.activeTime + category.gapTime;
}

// 0 stands for an account that is not known yet; readAccountFile does nothing for it.
int64_t accountNow()
{
    const PlayerUser* const player = GetMainPlayer();
    return player ? player->getJovID() : 0;
}

// The loader calls getFileName for its side effect: asking for the name reads the account's file.
const engine::ContentLoaders::Registration giftPacks({
    .name = "the gift packs being bought",
    .file = [] { return pathOf(SSString("{1}_gitf_pack.tmp").format(accountNow()).AsStdString()); },
    .load = [] { CGiftPackManager::singleton()->getFileName(); },
});

} // namespace

CGiftPackManager::CGiftPackManager()
{
    CProductManager::singleton()->RegListener(this);
}

void CGiftPackManager::init()
{
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &CGiftPackManager::onMessAllConfig);
    hub->registerListener(this, &CGiftPackManager::onMessBuySuccess);
    hub->registerListener(this, &CGiftPackManager::onMonthMes);
    hub->registerListener(this, &CGiftPackManager::onCastlePop);
    m_buyingTimer = DelayCaller::create([this](int) { removeOutOfBuying(); });
    // removeOutOfDate arms the timer again for the window that ends next, so one callback serves
    // them one after another.
    m_windowEndTimer = DelayCaller::create([this](int) {
        removeOutOfDate();
        refreshUI();
    });
    // Has to follow the creation of the timers, since saved purchases make it start m_buyingTimer.
    readAccountFile();
}

// Resetting m_fileAccount makes the next readAccountFile load the file even if the same account
// returns. The categories stay until the server's next list replaces them.
void CGiftPackManager::OnGameReloaded()
{
    // The file stays as it is: the next account's name is taken, and its file read, once that account is known.
    m_buying.clear();
    m_popList.clear();
    m_monthCards.clear();
    m_deliveredAhead.clear();
    m_fileName.clear();
    m_fileAccount = 0;
}

// A start of 0 means no time limit. Otherwise the window repeats and is judged a minute ahead, so
// it both opens and closes 60 seconds early. With a start of 1000, 600 active and a gap of 300, it
// is active from 940 to 1539, closed from 1540 and active again from 1840.
bool CGiftPackManager::isGiftPackCategoryActive(const GiftPackCategoryConfig& category, int64_t now)
{
    if (category.startTime < 0 || category.activeTime < 0 || category.gapTime < 0)
        return false;
    if (category.startTime == 0)
        return true;
    const int64_t ahead = now + 60;
    const int64_t period = periodOf(category);
    // The period is tested before the remainder is taken, because lengths of 0 and 0 would divide
    // by zero.
    return ahead >= category.startTime && period > 0 && (ahead - category.startTime) % period < category.activeTime;
}

// Counts to the window's real end, without the minute's lead: in the example of start 1000, 600
// active and gap 300, the time 1300 leaves 300 seconds. 0 has several meanings: not active,
// without a time limit, or in the minute before a window really begins.
int64_t CGiftPackManager::getActiveRemainTime(const GiftPackCategoryConfig& category, int64_t now)
{
    if (!isGiftPackCategoryActive(category, now) || category.startTime == 0 || now < category.startTime)
        return 0;
    const int64_t period = periodOf(category);
    const int64_t remaining = category.activeTime - (now - category.startTime) % period;
    return remaining > 0 ? remaining : 0;
}

bool CGiftPackManager::isGiftPackCategoryActive(const GiftPackCategoryConfig& category) const
{
    return isGiftPackCategoryActive(category, serverNow());
}

int64_t CGiftPackManager::getActiveRemainTime(const GiftPackCategoryConfig& category) const
{
    return getActiveRemainTime(category, serverNow());
}

int64_t CGiftPackManager::getActiveRemainTime(uint32_t categoryId) const
{
    const GiftPackCategoryConfig* const category = getInfo(categoryId);
    return category ? getActiveRemainTime(*category) : 0;
}

void CGiftPackManager::onMessAllConfig(const CMSG_GIFTPACK_INFO& message)
{
    // The locks must belong to the current account before refreshUI lets the screens ask which
    // packs are pending.
    readAccountFile();
    m_categories.clear();
    m_shopOrder.clear();
    // If an id comes twice, the first category is kept.
    for (const GiftPackCategoryConfig& category : message.categories)
        m_categories.emplace(category.categoryId, category);
    removeOutOfDate();
    // Sorted by gold, with ties left in the server's order. getFirstGiftPack depends on this to
    // offer the cheapest pack.
    for (auto& [id, category] : m_categories) {
        std::stable_sort(category.packs.begin(), category.packs.end(),
                         [](const GiftPackConfig& a, const GiftPackConfig& b) { return a.gold < b.gold; });
    }
    refreshUI();
}

// Erases categories, so pointers from getInfo, getSmallGiftConfig or getInfoByPcId must not be
// kept across a call to this or to getAllInfo.
void CGiftPackManager::removeOutOfDate()
{
    const int64_t now = serverNow();
    std::erase_if(m_categories, [now](const auto& entry) { return !isGiftPackCategoryActive(entry.second, now); });
    armWindowEnd();
}

// Finds the nearest end: with 500 and 90 seconds left, the timer runs for 90. Categories without a
// limit, and those whose remaining time is 0, are passed over. An end beyond the watched span arms
// nothing; a later call picks it up once it is near enough.
void CGiftPackManager::armWindowEnd()
{
    const int64_t now = serverNow();
    int64_t soonest = 0;
    for (const auto& [id, category] : m_categories) {
        if (category.startTime == 0)
            continue;
        const int64_t remaining = getActiveRemainTime(category, now);
        if (remaining > 0 && (soonest == 0 || remaining < soonest))
            soonest = remaining;
    }
    if (soonest >= 1 && soonest < kWatchedWindowSeconds)
        m_windowEndTimer->start(static_cast<int>(soonest * 1000));
}

// More than a getter: it drops ended categories, re-arms the window timer and rebuilds the order.
// The reference is to a member that the next call clears and fills again.
const CGiftPackManager::ShopOrder& CGiftPackManager::getAllInfo()
{
    removeOutOfDate();
    m_shopOrder.clear();
    for (const auto& [id, category] : m_categories) {
        // A category whose packs are all being bought has nothing left to offer and is not listed.
        if (isGiftBigPackEmpty(category))
            continue;
        uint32_t key = category.sortValue;
        const GiftPackConfigInfo* const row = CGiftPackConfig::singleton()->getInfo(id);
        // A month card with plenty of time left is moved away from its usual place by the penalty;
        // it returns there once the time left is down to kMonthCardBackSeconds.
        if (row && row->Month && getLetfTime(id) > kMonthCardBackSeconds)
            key += kMonthCardSortPenalty;
        m_shopOrder.emplace(key, id);
    }
    return m_shopOrder;
}

const GiftPackCategoryConfig* CGiftPackManager::getInfo(uint32_t categoryId) const
{
    return findRow(m_categories, categoryId);
}

// Pack ids repeat across categories, so both ids are needed. The pointer leads into the category's
// vector and ends with any change to it, such as removePackById.
const GiftPackConfig* CGiftPackManager::getSmallGiftConfig(uint32_t categoryId, uint32_t packId) const
{
    const GiftPackCategoryConfig* const category = getInfo(categoryId);
    if (!category)
        return nullptr;
    const auto found = std::find_if(category->packs.begin(), category->packs.end(),
                                    [packId](const GiftPackConfig& pack) { return pack.packId == packId; });
    return found == category->packs.end() ? nullptr : &*found;
}

bool CGiftPackManager::isPackPending(const GiftPackConfig& pack) const
{
    // Purchases are locked under the product: a pack id is unique only inside its category.
    return isSmallGiftInBuying(static_cast<int>(pack.productId));
}

// Gives the cheapest pack that is not being bought. 0 means that the category is unknown or has
// nothing free.
uint32_t CGiftPackManager::getFirstGiftPack(uint32_t categoryId) const
{
    const GiftPackCategoryConfig* const category = getInfo(categoryId);
    if (!category)
        return 0;
    for (const GiftPackConfig& pack : category->packs) {
        if (!isPackPending(pack))
            return pack.packId;
    }
    return 0;
}

// Searches every pack and returns the first category that holds the product, which is how a store
// answer, knowing only the product, finds its way back.
const GiftPackCategoryConfig* CGiftPackManager::getInfoByPcId(uint32_t productId) const
{
    for (const auto& [id, category] : m_categories) {
        for (const GiftPackConfig& pack : category.packs) {
            if (pack.productId == productId)
                return &category;
        }
    }
    return nullptr;
}

// An inactive category answers false and not true. An active one without packs counts as empty, as
// does one whose packs are all locked.
bool CGiftPackManager::isGiftBigPackEmpty(const GiftPackCategoryConfig& category) const
{
    if (!isGiftPackCategoryActive(category))
        return false;
    return std::all_of(category.packs.begin(), category.packs.end(),
                       [this](const GiftPackConfig& pack) { return isPackPending(pack); });
}

void CGiftPackManager::removePackById(uint32_t categoryId, uint32_t packId)
{
    const auto category = m_categories.find(categoryId);
    if (category == m_categories.end())
        return;
    std::vector<GiftPackConfig>& packs = category->second.packs;
    const auto pack = std::find_if(packs.begin(), packs.end(),
                                   [packId](const GiftPackConfig& each) { return each.packId == packId; });
    if (pack != packs.end())
        packs.erase(pack);
    // An empty category goes with its last pack. The reference to its packs dies here, so nothing
    // may use it afterwards.
    if (packs.empty())
        m_categories.erase(category);
    refreshUI();
}

// The product alone identifies the purchase, so the category and the pack are ignored. The lock is
// set at once, before the store has answered; a failure takes it back through buyFail.
void CGiftPackManager::buySmallGiftPack(uint32_t, uint32_t, uint32_t productId)
{
    CProductManager::singleton()->buyProduct(static_cast<int32_t>(productId));
    okEvent(productId);
}

// Runs when the purchase starts and again when the store confirms it, which renews the lock's end.
// Only products of limited categories are locked; others can be bought again straight away.
void CGiftPackManager::okEvent(uint32_t productId)
{
    const GiftPackCategoryConfig* const category = getInfoByPcId(productId);
    if (!category || (category->flags & GiftPackCategoryConfig::Limited) == 0)
        return;
    addBuying(static_cast<int>(productId));
    DelayCaller::callOnce(
        this, [this] { refreshUI(); }, 1);
}

// 0 is success. Any failure first releases the lock and then, depending on the code, shows a fixed
// text, a text with the code in it, or nothing.
void CGiftPackManager::onBuyProduct(int result, int32_t productId)
{
    if (result == 0) {
        okEvent(static_cast<uint32_t>(productId));
        // The server may deliver before the store answers: then there is nothing left to wait for.
        if (!m_deliveredAhead.erase(productId))
            showWaitingBox();
    } else {
        buyFail(productId);
        if (result == 1) {
            showBox("msg_package_unablebuy");
        } else if (!isSilentFailure(result)) {
            const TextInfo& text = TextConfigManager::singleton()->getConfig("msg_package_error_txt");
            // The parameter keeps a pointer to the text, so the finished text is held in a member
            // that outlives this call.
            m_boxText = text;
            m_boxText.text = text.formFor(result).format(result);
            ConfirmParam param;
            param.content = &m_boxText;
            param.buttonText = TextConfigManager::singleton()->tryGetConfig("ui_msg_quit_btn");
            CMessageBoxMgr::singleton()->showConfirm(param, nullptr);
        }
    }
    refreshUI();
}

void CGiftPackManager::showWaitingBox()
{
    const TextConfigManager& texts = *TextConfigManager::singleton();
    ConfirmParam param;
    param.content = texts.tryGetConfig("msg_package_waiting");
    param.buttonText = texts.tryGetConfig("ui_msg_quit_btn");
    // The callback forgets the box once the player has answered it; otherwise show would later try
    // to close a box that is gone.
    m_waitingBox =
        CMessageBoxMgr::singleton()->showConfirm(param, [this](const eMessageBoxEvent&) { m_waitingBox = nullptr; });
}

void CGiftPackManager::showBox(const std::string& textId)
{
    CMessageBoxMgr::singleton()->showConfirm(textId, nullptr, "ui_msg_quit_btn");
}

void CGiftPackManager::addBuying(int productId)
{
    // Must come before the insertion: on a change of account it empties m_buying and would take
    // the new lock along.
    readAccountFile();
    const bool hadNone = m_buying.empty();
    m_buying[productId] =
        calendarNow() + static_cast<uint64_t>(std::max(CClientGlobalConfig::singleton()->BuyGoldTime, 0));
    saveLacolFile();
    // If other locks existed, the timer is already running, and removeOutOfBuying starts it again
    // for as long as any remain.
    if (hadNone)
        removeOutOfBuying();
}

// With no locks at all there is nothing to release, and the file is not written.
void CGiftPackManager::buyFail(int productId)
{
    readAccountFile();
    if (m_buying.empty())
        return;
    m_buying.erase(productId);
    saveLacolFile();
}

bool CGiftPackManager::isSmallGiftInBuying(int productId) const
{
    return m_buying.contains(productId);
}

void CGiftPackManager::removeOutOfBuying()
{
    const uint64_t now = calendarNow();
    // A lock whose end equals the current second still holds; it goes one second later.
    if (std::erase_if(m_buying, [now](const auto& entry) { return entry.second < now; }) > 0)
        saveLacolFile();
    // The timer waits for the latest end: with locks to 1000 and 1600 at the time 900, it runs for
    // 700 seconds, and the pass then clears both kinds. Locks that ended earlier also go whenever
    // this method runs sooner.
    if (!m_buying.empty()) {
        uint64_t latest = 0;
        for (const auto& [id, end] : m_buying)
            latest = std::max(latest, end);
        // Taking the smaller of the two keeps the unsigned difference from wrapping below 0. At
        // least 1 second avoids a timer of no length, and at most a day keeps the milliseconds,
        // 86,400,000, within an int.
        const uint64_t seconds = std::clamp<uint64_t>(latest - std::min(latest, now), 1, 86'400);
        m_buyingTimer->start(static_cast<int>(seconds * 1000));
    }
    refreshUI();
}

const ProductItem* CGiftPackManager::getItem(uint32_t productId) const
{
    return CProductManager::singleton()->getItem(static_cast<int32_t>(productId));
}

// One result is shown at a time and later ones queue in m_popList. True therefore means that the
// data was taken care of, not that it is on screen: it may be queued, or left out because the
// queue is full.
bool CGiftPackManager::show(const CGiftBuySuccessData& data)
{
    // What was on its way has come: the box that said so would stand over the delivery.
    if (CMessageBoxConfirm* const waiting = std::exchange(m_waitingBox, nullptr))
        waiting->closeDlg();
    if (CGiftBuySuccess::_getDialog()) {
        // A queue of results waits behind the one shown, each with no more rewards than a result shows.
        if (m_popList.size() >= kMostWaiting)
            return true;
        m_popList.push_back(data);
        keepTheFirst(m_popList.back().info.rewards, kMostRewardLines);
        keepTheFirst(m_popList.back().info.leagueRewards, kMostRewardLines);
        return true;
    }
    CGiftBuySuccess::showUI(false, data);
    // Asks for the dialog again, so the caller learns whether it really opened.
    return CGiftBuySuccess::_getDialog() != nullptr;
}

void CGiftPackManager::onMessBuySuccess(const CMSG_CHARGE_INFO& message)
{
    onBuySuccess(message);
}

void CGiftPackManager::onBuySuccess(const CMSG_CHARGE_INFO& info)
{
    const auto productId = static_cast<int32_t>(info.productId);
    // Without a waiting box the store has not confirmed yet, so the delivery is noted and
    // onBuyProduct then skips the box. This has to be checked before show, which clears
    // m_waitingBox.
    if (!m_waitingBox && takesRecord(m_deliveredAhead, productId, kMostWaiting))
        m_deliveredAhead.insert(productId);
    show({.type = GiftBuySuccessType::Purchase, .info = info});
}

bool CGiftPackManager::pop()
{
    return popById(static_cast<uint32_t>(CProductManager::singleton()->getFirstPopGiftPack()));
}

// Falls back to the first category in the shop's order if the wanted one is not on sale. False
// means that no offer could be made: nothing is on sale, the category has no table row, or its
// packs are all being bought.
bool CGiftPackManager::popById(uint32_t categoryId)
{
    // Called first because it drops ended categories; the pointers fetched below are then taken
    // from what remains.
    const ShopOrder& order = getAllInfo();
    if (!getInfo(categoryId) && !order.empty())
        categoryId = order.begin()->second;
    const GiftPackCategoryConfig* const category = getInfo(categoryId);
    if (!category || !CGiftPackConfig::singleton()->getInfo(categoryId))
        return false;
    const GiftPackConfig* const pack = getSmallGiftConfig(categoryId, getFirstGiftPack(categoryId));
    if (!pack)
        return false;

    // An offer is packed in the same form as a delivery, so that one dialog and one queue serve
    // both.
    return show({.type = GiftBuySuccessType::Offer, .info = CMSG_CHARGE_INFO::offerOf(categoryId, *pack)});
}

void CGiftPackManager::onCastlePop(const CMSG_GIFTPACK_POP& message)
{
    popById(message.categoryId);
}

// The seconds left are turned into an end on the local clock, so the card keeps counting down
// without further messages. A repeated message replaces the end.
void CGiftPackManager::onMonthMes(const CMSG_MONTH_CARD_INFO& message)
{
    const auto id = static_cast<int>(message.categoryId);
    if (!takesRecord(m_monthCards, id))
        return;
    m_monthCards[id] = {id, endAfterSeconds(message.secondsLeft)};
    refreshUI();
}

// A card that was never reported reads 0, the same as one that has run out, so it gets no penalty
// in getAllInfo.
int CGiftPackManager::getLetfTime(uint32_t categoryId) const
{
    const timeGiftData* const card = findRow(m_monthCards, static_cast<int>(categoryId));
    return card ? secondsUntil(card->endTime) : 0;
}

// Follows the category that leads the shop's order, and changes with it. 0 if nothing is on sale
// or the row is missing.
int CGiftPackManager::getCurrentEffectId()
{
    const ShopOrder& order = getAllInfo();
    const GiftPackConfigInfo* const row =
        order.empty() ? nullptr : CGiftPackConfig::singleton()->getInfo(order.begin()->second);
    return row ? row->EffectID : 0;
}

// The result says whether the leading category's row has a time to show. `remaining` is written
// whenever that row exists, even if the result is false, and is left alone otherwise.
bool CGiftPackManager::getCurrentTime(int64_t& remaining)
{
    const ShopOrder& order = getAllInfo();
    if (order.empty())
        return false;
    const GiftPackConfigInfo* const row = CGiftPackConfig::singleton()->getInfo(order.begin()->second);
    if (!row)
        return false;
    remaining = getActiveRemainTime(order.begin()->second);
    return row->Time > 0;
}

// The level is compared with the one in the account's file, so a level reported before a restart
// is not reported again. Reading the file first is essential, as the member may still belong to
// another account.
void CGiftPackManager::onUpdateLvl(int level)
{
    readAccountFile();
    if (level == m_homeLevel)
        return;
    m_homeLevel = level;
    CFbAppEvent::LevelAchievedForPlayer(level);
    PlatformImpl::onUpLevel(level);
    CAfAppEvent::singleton()->onTownLevelUp(level);
    saveLacolFile();
}

void CGiftPackManager::refreshUI()
{
    if (CGiftPackUI* const shop = CGiftPackUI::_getDialog())
        shop->refeshUI();
    if (CGiftPackDetailUI* const detail = CGiftPackDetailUI::_getDialog())
        detail->refeshUI();
    if (CMainUI* const main = CMainUI::_getDialog())
        main->showMallEffect();
}

// Asking for the name loads the file when the account has changed. The name is empty as long as no
// account is known.
const std::string& CGiftPackManager::getFileName()
{
    readAccountFile();
    return m_fileName;
}

// Cheap to call often: it returns at once unless the account is known and differs from the one
// loaded. The name is set before anything can save, and the level starts from 1 for an account
// without a file.
void CGiftPackManager::readAccountFile()
{
    const int64_t account = accountNow();
    if (account == 0 || account == m_fileAccount)
        return;
    // Another account: nothing of the last one's may be written into this one's file.
    m_fileAccount = account;
    m_fileName = SSString("{1}_gitf_pack.tmp").format(account).AsStdString();
    m_buying.clear();
    m_homeLevel = 1;
    openLacolFile();
    // Drops the locks that ran out while the game was closed and starts the timer for the rest.
    // addBuying counts on this when it finds locks already there.
    if (!m_buying.empty()) {
        removeOutOfBuying();
        saveLacolFile();
    }
}

// The attribute holds pairs such as "301,5000;302,5600;", which give product 301 locked until 5000
// and 302 until 5600. A piece without exactly one comma, such as "301" or "1,2,3", is skipped and
// the others are still read.
void CGiftPackManager::openLacolFile()
{
    if (m_fileName.empty())
        return;
    const auto document = Tinyxml_loader::loadOwnFile(pathOf(m_fileName));
    const TiXmlElement* const root = document ? document->RootElement() : nullptr;
    if (!root)
        return;
    std::stringstream pieces(root->Attribute("buying") ? root->Attribute("buying") : "");
    for (std::string piece; std::getline(pieces, piece, ';');) {
        const size_t comma = piece.find(',');
        if (piece.empty() || comma == std::string::npos || piece.find(',', comma + 1) != std::string::npos)
            continue;
        const int id = SSString::toInteger(piece.substr(0, comma).c_str());
        const auto end = static_cast<uint64_t>(std::strtoull(piece.c_str() + comma + 1, nullptr, 10));
        m_buying[id] = end;
    }
    // Without the attribute the level stays at the 1 set by readAccountFile.
    if (const char* const home = root->Attribute("home"))
        m_homeLevel = SSString::toInteger(home);
}

// Writes the whole file anew, in the form that openLacolFile reads, so the two must be changed
// together. Only numbers and separators go into the attributes, so nothing needs escaping. Without
// a known account there is no name, and nothing is written.
void CGiftPackManager::saveLacolFile()
{
    if (m_fileName.empty())
        return;
    std::string buying;
    for (const auto& [id, end] : m_buying)
        buying += std::to_string(id) + "," + std::to_string(end) + ";";
    engine::FileSystem::write(pathOf(m_fileName), "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
                                                  "<gift buying=\"" +
                                                      buying + "\" home=\"" + std::to_string(m_homeLevel) + "\" />\n");
}

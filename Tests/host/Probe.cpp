// The native side of check.Probe.

#include "Engine/platform/JavaHost.h"
#include "Engine/platform/Keyboard.h"
#include "Engine/render/Label.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scheduler.h"
#include "app/account/AuthManager.h"
#include "app/analytics/CAfAppCall.h"
#include "app/analytics/CFbAppEvent.h"
#include "app/host/DeviceID.h"
#include "app/host/HostCalls.h"
#include "app/host/InputBox.h"
#include "app/host/JavaProducts.h"
#include "app/host/OpenUrl.h"
#include "app/logic/CGameLogic.h"
#include "app/screens/LoginUI.h"
#include "app/screens/LogoUI.h"
#include "config/settings/CUrlConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CProductManager.h"

#include <algorithm>
#include <future>
#include <sstream>

using namespace engine;

namespace {

/// Passes calls on to the Java host and lists those that it did not take.
struct WatchedHost final : Host {
    // Hands the answer back unchanged, so the game behaves the same with or without the watcher.
    // An empty optional is what counts as not taken.
    std::optional<HostValue> call(const HostMethod& method, const std::vector<HostValue>& arguments) override
    {
        auto result = java->call(method, arguments);
        // An entry is the class, a dot, the name and the signature, ended by a space. A method
        // that is missed twice is listed twice.
        if (!result)
            missing += method.className + '.' + method.name + method.signature + ' ';
        return result;
    }

    // Not owned. startWatching sets it before it installs this host, because call() uses it
    // without a check for null.
    Host* java = nullptr;
    std::string missing;
};

// Global, because startWatching hands out its address, which is still in use long after that call
// has returned.
WatchedHost watchedHost;

/// The purchase results that reach the product manager, as "result:id ".
struct PurchaseWatch final : IProductListener {
    void onBuyProduct(int result, int32_t productId) override
    {
        // Appends, so the results stay in the order in which they came: result 0 for product 7
        // adds "0:7 ".
        results += std::to_string(result) + ':' + std::to_string(productId) + ' ';
    }

    std::string results;
};

PurchaseWatch purchaseWatch;
std::string lastInput;
std::string screensSeen;

/// Called in every frame, so that a slow asker misses nothing.
void noteScreen(float)
{
    // Login wins when both dialogs are open. With neither open the name is empty, which find()
    // locates at position 0, so nothing is added. A screen is noted once, in the order of first
    // sight.
    const char* screen = LoginUI::_getDialog() ? "login " : LogoUI::_getDialog() ? "logo " : "";
    if (screensSeen.find(screen) == std::string::npos)
        screensSeen += screen;
}

// Walks the tree depth first, a node's own text before that of its children, and joins the texts
// without a separator.
std::string labelsBelow(const Node& node)
{
    const auto* label = dynamic_cast<const Label*>(&node);
    std::string texts = label ? label->getString() : "";
    // The qualified call takes Node's own list of children, even where a derived class has a
    // getChildren of its own. The internal children follow.
    for (const auto* children : {&node.Node::getChildren(), &node.getInternalChildren()}) {
        for (const auto& child : *children)
            texts += labelsBelow(*child);
    }
    return texts;
}

/// Those that neither a login nor another question reaches.
void callEveryHostMethod()
{
    for (void (*call)() :
         {android_LoginByDeviceInfo, android_LoginByFacebook, android_LoginByWeChat, android_BindFaceBook,
          android_BindWeChat, android_switchLanguage, android_clearAcesskey, android_RequestProducts})
        call();
    for (bool (*ask)() : {android_loadDown_getDownloadFinished, android_loadDown_peekStateChanged,
                          android_loadDown_peekHasProgressInfo})
        ask();
    for (int (*ask)() :
         {android_loadDown_getProgressBarMax, android_loadDown_getProgressBarCurrent, android_loadDown_peekState})
        ask();
    android_LoginByGmail("player@example.com");
    android_BindGoogleEmails("second@example.com");
    android_BuyProduct(1, "1");
    android_InvokeHelper_getMainObbPath();
    DeviceID::getCountry();
    OpenUrl::open_url("http://localhost/page?key=secret");
    CAfAppCall::callSdkEvent("QJ_HERO_5");
    CFbAppEvent::SpentCredit(1, 2);
    CFbAppEvent::CompletedTutorial(1);
    CFbAppEvent::LevelAchievedForPlayer(2);
    CFbAppEvent::InitiateCheckout(1, "$0.99");
    CFbAppEvent::Purchase(1, "$0.99", "USD");
    CFbAppEvent::purchaseFailure(1, 2);
    showKeyboard(InputMode::SingleLine, ReturnType::Default);
    hideKeyboard();
}

void openInputBox()
{
    // The callback overwrites lastInput, so the question "input" answers with the latest box:
    // button 0 with the text "new" reads "0 new".
    PlatformShowSimpleInputBox("old", "Name", "", {"OK", "Cancel"}, [](int button, const std::string& text) {
        lastInput = std::to_string(button) + ' ' + text;
    });
}

void crash()
{
    // The pointer itself is volatile, so the compiler must read it at run time and cannot drop the
    // write because it knows the value.
    int* volatile nowhere = nullptr;
    *nowhere = 1;
}

std::string mails()
{
    std::string list;
    for (const std::string& mail : AuthManager::singleton()->getGoogleAcountLst())
        list += mail + ';';
    return list;
}

std::string clipboardRoundTrip()
{
    // The ë takes two bytes in UTF-8 and the castle four, which is a surrogate pair in Java's
    // strings, so both conversions are put to work.
    OpenUrl::setClipboard("Zoë 🏰");
    return OpenUrl::getClipboard();
}

/// What the product manager holds, as "id|price " by id.
std::string products()
{
    std::vector<std::string> entries;
    for (const auto& [id, item] : CProductManager::singleton()->getProducts())
        entries.push_back(std::to_string(id) + '|' + item.formattedPrice + ' ');
    // Sorts the texts, not the numbers, so "10|" comes before "2|". This makes the answer
    // independent of the container's order.
    std::sort(entries.begin(), entries.end());
    std::string text;
    for (const std::string& entry : entries)
        text += entry;
    return text;
}

// Looks for the "text " prefix first, then among the facts, then among the commands. A command
// answers with an empty string; a question found nowhere makes at() throw.
std::string answer(const std::string& question)
{
    static const std::map<std::string, std::function<void()>> commands = {
        {"call every host method", callEveryHostMethod},
        {"open input box", openInputBox},
        {"crash", crash},
        {"exit", [] { CGameLogic::singleton()->exitGame(); }},
    };
    // Functions rather than values, because the map is built once but must answer with the state
    // at the time of asking.
    static const std::map<std::string, std::function<std::string()>> facts = {
        {"screens", [] { return screensSeen; }},
        {"state", [] { return std::to_string(static_cast<int>(CGameLogic::singleton()->getGameState())); }},
        {"account", [] { return std::to_string(GetMainPlayer()->getJovID()) + ' ' + GetMainPlayer()->getAccount(); }},
        {"device", [] { return DeviceID::getDeviceID() + std::string(" ") + DeviceID::getDeviceInfo(); }},
        {"labels", [] { return labelsBelow(*Director::instance().getRunningScene()); }},
        {"missing methods", [] { return watchedHost.missing; }},
        {"input", [] { return lastInput; }},
        {"mails", mails},
        {"clipboard round trip", clipboardRoundTrip},
        {"products", products},
        {"purchases", [] { return purchaseWatch.results; }},
        {"translation", [] { return CUrlConfig::singleton()->getTranslationUrl(); }},
        {"screen",
         [] {
             const Size frame = Director::instance().getFrameSize();
             const Size design = Director::instance().getWinSize();
             std::ostringstream text;
             text << frame.width << 'x' << frame.height << ' ' << design.width << 'x' << design.height;
             return text.str();
         }},
    };
    if (const std::string prefix = "text "; question.starts_with(prefix))
        return TextConfigManager::singleton()->getText(question.substr(prefix.size())).AsStdString();
    if (facts.contains(question))
        return facts.at(question)();
    commands.at(question)();
    return {};
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_check_Probe_startWatching(JNIEnv*, jclass)
{
    // Notes the screen that is already up, without waiting for the first scheduled call.
    noteScreen(0);
    Scheduler::instance().schedule(&screensSeen, "screens", 0, noteScreen);
    // Taken before the install below; afterwards the current host could be the watcher itself,
    // which would then call itself without end.
    watchedHost.java = &Host::current();
    Host::install(&watchedHost);
    Scheduler::instance().performOnMainThread([] { CProductManager::singleton()->RegListener(&purchaseWatch); });
}

JNIEXPORT jstring JNICALL Java_check_Probe_ask(JNIEnv* env, jclass, jstring question)
{
    // The packaged task can only be moved, while a copyable function object needs copies, hence
    // the shared pointer. The question becomes a std::string here, as env and the Java reference
    // belong to the calling thread.
    const auto task = std::make_shared<std::packaged_task<std::string()>>(
        [text = jni::toString(env, question)] { return answer(text); });
    auto result = task->get_future();
    Scheduler::instance().performOnMainThread([task] { (*task)(); });
    // Blocks until the task has run on the main thread, so ask from another thread.
    return jni::toJava(env, result.get());
}

JNIEXPORT jstring JNICALL Java_check_Probe_describeProducts(JNIEnv* env, jclass, jobject list)
{
    // Runs on the calling thread and reads just the list it is given: one line per product, its
    // fields divided by '|'.
    std::ostringstream text;
    for (const ProductItem& item : readJavaProducts(env, list)) {
        text << item.id << '|' << item.title << '|' << item.point << '|' << item.freePoint << '|' << item.type << '|'
             << item.flag << '|' << item.selected << '|' << item.formattedPrice << '|' << item.currencyDisplay << '\n';
    }
    return jni::toJava(env, text.str());
}

} // extern "C"

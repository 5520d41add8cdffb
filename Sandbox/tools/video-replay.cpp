// Translates a battle record into the events of its video and prints them, one line per event, with a bar where the
// battle waits for a batch to be shown. No screen is involved: each batch counts as shown at once.

#include "Engine/io/FileSystem.h"
#include "Sandbox/SampleContent.h"
#include "battle/fight/CBattle.h"
#include "battle/record/BattleRecordPlayer.h"
#include "battle/tables/BattleEnv.h"
#include "battle/units/CFightSide.h"
#include "playback/events/PlaybackEvents.h"
#include "playback/worker/BattleInterface.h"

#include <filesystem>
#include <iostream>
#include <sstream>

using namespace playback;

namespace {

int fail(const std::string& message)
{
    std::cerr << "video-replay: " << message << '\n';
    return 1;
}

std::string idText(const Core::DancerID& id)
{
    return std::to_string(id.ownerId) + "/" + std::to_string(id.id) + "/" + std::to_string(id.queueId);
}

/// Writes a payload's fields; references are written as what they stand for, never as addresses.
class PayloadText {
public:
    explicit PayloadText(const battle::CBattle& battle) : m_battle(battle) {}

    template <class... Values>
    bool operator()(Values&... values)
    {
        (put(values), ...);
        return true;
    }
    std::string take() { return std::exchange(m_text, {}); }

private:
    void word(const std::string& text) { m_text += (m_text.empty() ? "" : " ") + text; }
    void put(const Unit* const& unit) { word(unit ? "unit " + idText(BattleInterface::getSessionID(unit)) : "none"); }
    void put(const battle::CFightSide* const& side)
    {
        word(side == nullptr ? "none" : side == m_battle.getSideOne().get() ? "side one" : "side two");
    }
    void put(const IdList* const& ids)
    {
        if (ids == nullptr)
            return word("none");
        IdList copy = *ids;
        put(copy);
    }
    void put(const Core::DancerID& id) { word(idText(id)); }
    template <class T>
    void put(std::vector<T>& list)
    {
        word("[" + std::to_string(list.size()));
        for (T& item : list)
            put(item);
        m_text += "]";
    }
    template <class T>
    requires std::is_arithmetic_v<T>
    void put(const T& value)
    {
        std::ostringstream out;
        out << +value;
        word(out.str());
    }
    template <class T>
    requires requires(T& value, PayloadText& io) { value.fields(io); }
    void put(T& record) { record.fields(*this); }

    const battle::CBattle& m_battle;
    std::string m_text;
};

template <class Payload>
std::string describe(const battle::CBattle& battle, const Core::DataStream& stream)
{
    Payload payload = readPayload<Payload>(&stream);
    PayloadText text(battle);
    payload.fields(text);
    return text.take();
}

/// The payload as the event's traits read it, so that a new event prints with its fields as it is named.
std::string describe(uint32_t eventId, const battle::CBattle& battle, const Core::DataStream& stream)
{
    std::string text;
    if (!visitEvent(eventId, [&]<uint32_t Event>() { text = describe<PayloadOf<Event>>(battle, stream); }))
        text = "(unknown event)";
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return fail("usage: video-replay FILE");
    const std::string path = argv[1];
    const auto text = engine::FileSystem::readFile(std::filesystem::absolute(path).string());
    if (!text)
        return fail("cannot read " + path);
    sandbox::mountSampleContent();
    if (!battle::BattleEnv::instance().isLoaded())
        return fail("the battle tables did not load");
    battle::BattleRecordPlayer player;
    if (player.init(*text) == 0)
        return fail(path + " is not a battle record of a known version");

    // No player and no roster: the born positions keep the battle's order, and nobody plays the defender.
    BattleInterface translator;
    const battle::CBattle& battle = *player.getBattle();
    translator.setCallbackFunction(
        [&](const Core::DancerID& target, uint32_t eventId, const Core::DataStream& p, uint8_t) {
            std::cout << eventId << " to " << idText(target) << ": " << describe(eventId, battle, p) << '\n';
        });
    translator.setWaitFunctions([] { std::cout << "|\n"; }, {});
    translator.onBegin();
    player.play(&translator);
    std::cout << "== rounds: " << battle.getRound() << '\n';
    return 0;
}

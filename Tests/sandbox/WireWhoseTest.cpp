#include "Engine/core/Clock.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/Mail.h"
#include "Sandbox/server/features/WorldMap.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/league.h"
#include "net/messages/leagueMembers.h"
#include "net/messages/login.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace sandbox {
namespace {

/// The sweep's accounts: each row's two are new, from addresses of their own, so that no row meets what another
/// left and the minute's new accounts of one address stay within what it may make.
constexpr int64_t kFirstAccount = 40'001;
constexpr uint8_t kSendersHost = 2;
constexpr uint8_t kNamedHost = 3;

/// What a player's own resources are set to before another names him, each a value no sample holds, so that an
/// answer carrying one of them carries his.
constexpr AttributeNumber kPrivateResources[] = {AttributeNumber::Gold, AttributeNumber::Food, AttributeNumber::Wood,
                                                 AttributeNumber::Iron, AttributeNumber::Silver};

/// The frames of a login, by id, in the order each id came.
using LoginAnswer = std::map<uint16_t, std::vector<Frame>>;

/// What differs between two sets of kept states of one account, by name; a state made only in `after` differs when
/// it is not at the sample's values.
std::vector<std::string> differing(const std::map<std::string_view, std::string>& before,
                                   const std::map<std::string_view, std::string>& after)
{
    std::vector<std::string> names;
    for (const auto& [name, body] : after) {
        const auto was = before.find(name);
        if (was != before.end() ? was->second != body : keptKinds().at(name).sample() != body)
            names.emplace_back(name);
    }
    return names;
}

std::string joined(const std::vector<std::string>& names)
{
    std::ostringstream out;
    for (const std::string& name : names)
        out << (out.tellp() > 0 ? ", " : "") << name;
    return out.str();
}

class WireWhose : public SandboxWire {
protected:
    /// A connection of a new account, logged in from 127.0.0.`host`; the restart at the end leaves it out, as the
    /// sweep's accounts are many and their states are what the sweep compares.
    std::unique_ptr<WireClient> logInFrom(uint8_t host, int64_t account)
    {
        auto client = connect(host);
        EXPECT_TRUE(client->logIn(account, keyOf(account))) << "account " << account << " could not log in";
        return client;
    }

    /// The sample league lets a newcomer in at once, at its lowest rank.
    static void joinTheSampleLeague(WireClient& client)
    {
        CMSG_APPLY_ENTER_LEAGUE apply;
        apply.leagueId = kSampleLeagueId;
        client.send(apply);
        ASSERT_TRUE(client.await<CMSG_NOTIFY_OWNER_LEAGUE_INFO>());
    }

    /// What a login of the account is answered, on a connection closed after it.
    LoginAnswer loginAnswer(int64_t account)
    {
        auto client = logInFrom(kNamedHost, account);
        client->drain(3);
        LoginAnswer answer;
        for (const Frame& frame : client->taken())
            answer[frameId(frame)].push_back(frame);
        return answer;
    }

    /// The ids whose frames differ between two logins with nothing done between them: what every login changes.
    std::set<uint16_t> changingAtEveryLogin(int64_t account)
    {
        const LoginAnswer first = loginAnswer(account);
        const LoginAnswer second = loginAnswer(account);
        std::set<uint16_t> changing;
        for (const auto& [id, frames] : second)
            if (!first.contains(id) || first.at(id) != frames)
                changing.insert(id);
        for (const auto& [id, frames] : first)
            if (!second.contains(id))
                changing.insert(id);
        return changing;
    }

    Named named(int64_t account)
    {
        Player& player = *server.knownPlayer(account);
        Named other;
        other.accountId = account;
        other.leagueId = isInSampleLeague(player) ? server.state<SampleLeague>().info.id : 0;
        other.name = player.state<Lord>().name;
        other.x = player.state<CastleTile>().x;
        other.y = player.state<CastleTile>().y;
        return other;
    }

    /// Gives the account's resources and bag values that no sample holds and a mail of his own, and answers them with
    /// his key, as the byte patterns they would take in a frame.
    std::vector<std::string> plantPrivate(int64_t account, int row)
    {
        Player& player = *server.knownPlayer(account);
        std::vector<int64_t> values;
        int each = 0;
        for (const AttributeNumber number : kPrivateResources) {
            const int64_t value = 1'234'560'000 + row * 64 + each++;
            setAttribute(player, number, value);
            values.push_back(value);
        }
        for (auto& [item, count] : player.state<Bag>().counts) {
            count = 1'345'670'000 + row * 1'024 + each++;
            values.push_back(count);
        }
        std::vector<std::string> patterns;
        for (const int64_t value : values) {
            const auto narrow = static_cast<int32_t>(value);
            patterns.emplace_back(reinterpret_cast<const char*>(&narrow), sizeof narrow);
            patterns.emplace_back(reinterpret_cast<const char*>(&value), sizeof value);
            patterns.push_back(std::to_string(value));
        }
        MailInfo letter;
        letter.type = MailType::SystemNotice;
        letter.title = "For lord " + std::to_string(account) + " alone";
        letter.content = "What lord " + std::to_string(account) + " alone may read";
        addMail(player, letter);
        patterns.push_back(letter.title);
        patterns.push_back(letter.content);
        patterns.push_back(keyOf(account));
        return patterns;
    }

    /// One row of the sweep: a new account sends the request naming another new one, as a member of his league when
    /// `fellow`.
    void sweep(uint16_t id, const ReachProbe& reach, bool fellow)
    {
        SCOPED_TRACE("request " + std::to_string(id) + (fellow ? ", of a fellow member" : ""));
        // A minute's new accounts of one address are bounded: a row a second keeps within them.
        engine::Clock::advanceMillis(1'000);
        const int64_t a = m_nextAccount++;
        const int64_t b = m_nextAccount++;
        auto sender = logInFrom(kSendersHost, a);
        if (fellow)
            joinTheSampleLeague(*sender);
        joinTheSampleLeague(*logInFrom(kNamedHost, b));
        std::vector<std::string> privateOfB = plantPrivate(b, m_row++);
        const LoginAnswer answeredBefore = loginAnswer(b);
        for (const Frame& ticket : answeredBefore.at(CMSG_LOGIN_RETURN::kId))
            privateOfB.push_back(CMSG_LOGIN_RETURN::fromFrame(ticket.data()).token);
        const auto keptBefore = server.knownPlayer(b)->keptBodies();

        sender->drain(3);
        sender->forget();
        sender->sendBytes(reach.frame(named(b)));
        sender->drain(8);

        const std::vector<std::string> changed = differing(keptBefore, server.knownPlayer(b)->keptBodies());
        std::vector<std::string> unlooked;
        for (const std::string& name : changed)
            if (std::ranges::find(reach.changes, name) == reach.changes.end())
                unlooked.push_back(name);
        EXPECT_TRUE(unlooked.empty()) << "request " << id << " changed the named account's " << joined(unlooked);

        for (const Frame& frame : sender->taken())
            for (const std::string& pattern : privateOfB)
                EXPECT_EQ(frame.find(pattern), std::string::npos)
                    << "request " << id << " was answered with the named account's own data in message "
                    << frameId(frame);

        // The sender stays online until B has logged in again, as he was for the login before.
        if (!reach.acts && !(reach.seen && fellow)) {
            for (const auto& [message, frames] : loginAnswer(b)) {
                if (m_changingAtEveryLogin.contains(message))
                    continue;
                const auto was = answeredBefore.find(message);
                EXPECT_TRUE(was != answeredBefore.end() && was->second == frames)
                    << "request " << id << " changed what the named account's login is answered in message " << message;
            }
        }
        sender.reset();
        for (const auto& [host, each] : {std::pair(kSendersHost, a), std::pair(kNamedHost, b)}) {
            auto own = logInFrom(host, each);
            own->send(CMSG_EXIT_LEAGUE{});
            own->drain(3);
        }
    }

    int64_t m_nextAccount = kFirstAccount;
    int m_row = 0;
    std::set<uint16_t> m_changingAtEveryLogin;
};

// The sweep goes through every request the server answers, as its registry holds them with what each says it
// reaches of other accounts. For each, a new account A sends it, naming a new account B wherever it names a player,
// league, castle or account: once from outside B's league, once as a member of it at its lowest rank. B's kept states
// and what B's login is answered stay as they were, but for what the request says it does to him or shows his league,
// and nothing A is answered carries what is B's alone.
TEST_F(WireWhose, NoRequestTouchesOrShowsWhatIsAnotherAccountsOwn)
{
    const auto& reaches = server.reaches();
    ASSERT_GT(reaches.size(), 100u);
    EXPECT_TRUE(reaches.at(CMSG_KICK_MEMBER::kId).names) << "a kick names the member it kicks";

    const int64_t control = m_nextAccount++;
    logInFrom(kNamedHost, control);
    m_changingAtEveryLogin = changingAtEveryLogin(control);
    for (const bool fellow : {false, true})
        for (const auto& [id, reach] : reaches)
            sweep(id, reach, fellow);
}

} // namespace
} // namespace sandbox

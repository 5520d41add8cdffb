#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// Stands in for the host's store in journeys, as the Java host's store (`sandbox.Store`) does in `./run`: it charges a
/// purchase, tells the game server of it over HTTP with the server's secret, and tells the game the result only once
/// the server has answered. A purchase is paid once the server has delivered and kept it; one that the server refuses,
/// or that it has not kept after every try, has its charge given back and is refused to the game.
class JourneyStore {
public:
    /// What the store tells the game, as `host_events::buyProductResult` hears it.
    static constexpr int kPaid = 0;
    /// The server turned the purchase down, and the charge was given back.
    static constexpr int kRefused = 1;
    /// The server answered no try, and the charge was given back.
    static constexpr int kNotDelivered = 2;
    /// How often the store tells a server that has never answered of one purchase before it gives the charge back.
    /// Once the server has heard of it, the store tells again, a try a frame, until it is kept.
    static constexpr int kTries = 4;

    /// One purchase of the store's books.
    struct Entry {
        std::string purchase;
        int64_t product = 0;
        bool givenBack = false;
        /// The server's reason, when it refused.
        std::string refused;
        int tellings = 0;
        bool heard = false;
    };

    /// Where and as whom the store tells of purchases: the server's web address, its secret and the account.
    std::function<std::string()> address;
    std::function<std::string()> secret;
    std::function<std::string()> account;

    /// Charges for the product and tells the server; `answer` hears the result once it is known.
    void buy(int64_t product, std::function<void(int result, int64_t product)> answer);

    std::vector<Entry> ledger;
    /// The charges that stand: taken and not given back.
    int charged() const;

private:
    void tell(size_t entry, std::function<void(int, int64_t)> answer);
};

/*
 * Enters a purchase in the ledger, posts it to the server's /store/paid as a form, and turns the
 * HTTP response into a verdict that either settles the sale or sends the same purchase again.
 * Retries and replies carry the entry's index rather than a reference, because a later buy() can
 * grow the vector and move its entries. The callback holds the store's own pointer, so the store
 * has to outlive its open requests.
 */
#include "Tests/support/game/JourneyStore.h"

#include "Engine/platform/HttpClient.h"

#include <json/json.h>

#include <algorithm>
#include <utility>

namespace {

/// What the server's answer asks of the store, as the host's store reads it: 200 once the purchase is delivered and
/// kept; any other 4xx but 408 and 429 a refusal, its reason in "refused"; anything else, no answer among it, and the
/// store tells again.
enum class Verdict { Kept, Refused, TellAgain };

Verdict verdictOf(const engine::HttpResponse& response, std::string& refused)
{
    if (response.status == 200)
        return Verdict::Kept;
    // A status of 0 lands here as well as a 204, a 302 or a 503.
    if (response.status < 400 || response.status >= 500 || response.status == 408 || response.status == 429)
        return Verdict::TellAgain;
    Json::Value body;
    // A body that is not a JSON object with a text in "refused" leaves the reason as it was; the
    // verdict is a refusal all the same.
    if (Json::Reader().parse(response.body, body) && body.isObject() && body.get("refused", Json::Value()).isString())
        refused = body["refused"].asString();
    return Verdict::Refused;
}

} // namespace

void JourneyStore::buy(int64_t product, std::function<void(int, int64_t)> answer)
{
    Entry& sale = ledger.emplace_back();
    // The size is read after the entry was added, so the first purchase is "journey-1".
    sale.purchase = "journey-" + std::to_string(ledger.size());
    sale.product = product;
    tell(ledger.size() - 1, std::move(answer));
}

int JourneyStore::charged() const
{
    return static_cast<int>(std::ranges::count(ledger, false, &Entry::givenBack));
}

void JourneyStore::tell(size_t entry, std::function<void(int, int64_t)> answer)
{
    Entry& sale = ledger[entry];
    ++sale.tellings;
    engine::HttpRequest request;
    request.url = address() + "/store/paid";
    request.headers = {"Content-Type: application/x-www-form-urlencoded"};
    request.body = "account=" + account() + "&product=" + std::to_string(sale.product) + "&purchase=" + sale.purchase +
                   "&secret=" + secret();
    request.connectTimeoutSeconds = 3;
    request.readTimeoutSeconds = 10;
    engine::HttpClient::instance().send(request, [this, entry, answer](const engine::HttpResponse& response) {
        Entry& told = ledger[entry];
        switch (verdictOf(response, told.refused)) {
        case Verdict::Kept:
            return answer(kPaid, told.product);
        case Verdict::Refused:
            told.givenBack = true;
            return answer(kRefused, told.product);
        case Verdict::TellAgain:
            told.heard |= response.status != 0;
            // With no reply at all, tellings 1 to 3 lead to another try and the fourth gives the
            // charge back.
            if (told.heard || told.tellings < kTries)
                return tell(entry, answer);
            told.givenBack = true;
            return answer(kNotDelivered, told.product);
        }
    });
}

#include "data/hero/HeroUploader.h"

#include <boost/lockfree/queue.hpp>
#include <curl/curl.h>

#include <atomic>
#include <thread>

namespace {

constexpr long kTimeoutSeconds = 15;

size_t discardReply(char*, size_t size, size_t count, void*)
{
    return size * count;
}

bool addPart(curl_mime* form, const char* name, const std::string& contents, const char* fileName = nullptr)
{
    curl_mimepart* const part = curl_mime_addpart(form);
    return part && curl_mime_name(part, name) == CURLE_OK &&
           curl_mime_data(part, contents.data(), contents.size()) == CURLE_OK &&
           curl_mime_filename(part, fileName) == CURLE_OK;
}

} // namespace

struct HeroUploader::Shared {
    boost::lockfree::queue<PostWebHeroInfo*, boost::lockfree::capacity<kCapacity>> queue;
    /// Only the thread that has set this takes from the queue.
    std::atomic<bool> hasWorker = false;
};

HeroUploader::HeroUploader() : m_shared(std::make_unique<Shared>())
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HeroUploader::~HeroUploader() = default;

HeroUploader& HeroUploader::instance()
{
    static HeroUploader* const uploader = new HeroUploader;
    return *uploader;
}

bool HeroUploader::upload(PostWebHeroInfo record)
{
    auto* const queued = new PostWebHeroInfo(std::move(record));
    if (!m_shared->queue.push(queued)) {
        delete queued;
        return false;
    }
    if (claimWorker())
        std::thread(&HeroUploader::postHeroInfo, this).detach();
    return true;
}

bool HeroUploader::isIdle() const
{
    return m_shared->queue.empty() && !m_shared->hasWorker;
}

bool HeroUploader::claimWorker()
{
    return !m_shared->hasWorker.exchange(true);
}

void HeroUploader::postHeroInfo()
{
    // A record pushed just before the flag is lowered starts no worker, so this one looks once more afterwards.
    do {
        for (PostWebHeroInfo* next = nullptr; m_shared->queue.pop(next);)
            posSynce(*std::unique_ptr<PostWebHeroInfo>(next));
        m_shared->hasWorker = false;
    } while (!m_shared->queue.empty() && claimWorker());
}

void HeroUploader::posSynce(const PostWebHeroInfo& record)
{
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    if (!transfer)
        return;
    const std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form(curl_mime_init(transfer.get()), curl_mime_free);
    if (!addPart(form.get(), "g_id", record.gameId) ||
        !addPart(form.get(), "video", record.json, record.fileName.c_str()))
        return;

    const auto set = [&](CURLoption option, auto value) {
        return curl_easy_setopt(transfer.get(), option, value) == CURLE_OK;
    };
    if (set(CURLOPT_URL, record.endpoint.c_str()) && set(CURLOPT_TIMEOUT, kTimeoutSeconds) &&
        set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_WRITEFUNCTION, discardReply) && set(CURLOPT_MIMEPOST, form.get()))
        curl_easy_perform(transfer.get());
}

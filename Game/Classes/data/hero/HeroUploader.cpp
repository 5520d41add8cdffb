/*
 * Posts queued records as multipart forms with libcurl on a detached thread. A caller's upload
 * puts a record in the lock-free queue and then raises a counter, and the raise from 0 starts the
 * worker. The worker takes a record, posts it and lowers the counter, until that is back at 0. The
 * outcome of a post is not reported to anyone, and a failed one is not repeated.
 */
#include "data/hero/HeroUploader.h"

#include <boost/lockfree/queue.hpp>
#include <curl/curl.h>

#include <atomic>
#include <thread>

namespace {

constexpr long kTimeoutSeconds = 15;

// Without a write function libcurl prints the reply to standard output. The full size has to be
// returned, since any other number makes libcurl abort the transfer.
size_t discardReply(char*, size_t size, size_t count, void*)
{
    return size * count;
}

// With a null fileName the part goes out as a plain field; with a name it goes out as a file.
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
    /// Records queued and not yet posted. Whoever raises it from 0 starts the one worker, which ends when it has
    /// brought it back to 0; so a record can never wait without a worker.
    std::atomic<size_t> pending = 0;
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
    // The queue can hold only trivially copyable elements, hence a raw pointer. It belongs to the
    // queue once pushed; if the push fails, it is deleted here.
    auto* const queued = new PostWebHeroInfo(std::move(record));
    if (!m_shared->queue.push(queued)) {
        delete queued;
        return false;
    }
    // fetch_add returns the count before the raise: of two quick uploads the first sees 0 and
    // starts the thread, the second sees 1 and leaves its record to that thread.
    if (m_shared->pending.fetch_add(1) == 0)
        std::thread(&HeroUploader::postHeroInfo, this).detach();
    return true;
}

bool HeroUploader::isIdle() const
{
    return m_shared->pending == 0;
}

void HeroUploader::postHeroInfo()
{
    // Each count was raised after its record went in, so a count above 0 always finds a record.
    do {
        PostWebHeroInfo* next = nullptr;
        while (!m_shared->queue.pop(next))
            std::this_thread::yield();
        // The unique_ptr frees the record however the post ends. The count drops after the post,
        // so isIdle stays false while one is running.
        posSynce(*std::unique_ptr<PostWebHeroInfo>(next));
    } while (m_shared->pending.fetch_sub(1) > 1);
}

void HeroUploader::posSynce(const PostWebHeroInfo& record)
{
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    if (!transfer)
        return;
    const std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form(curl_mime_init(transfer.get()), curl_mime_free);
    if (!addPart(form.get(), "g_id", record.gameId) || !addPart(form.get(), "signed_key", record.accessKey) ||
        !addPart(form.get(), "video", record.json, record.fileName.c_str()))
        return;

    const auto set = [&](CURLoption option, auto value) {
        return curl_easy_setopt(transfer.get(), option, value) == CURLE_OK;
    };
    // The chain stops at the first option that is refused, and then nothing is sent.
    // CURLOPT_NOSIGNAL keeps libcurl from using signals for its timeouts, which do not mix with
    // threads.
    if (set(CURLOPT_URL, record.endpoint.c_str()) && set(CURLOPT_TIMEOUT, kTimeoutSeconds) &&
        set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_WRITEFUNCTION, discardReply) && set(CURLOPT_MIMEPOST, form.get()))
        curl_easy_perform(transfer.get());
}

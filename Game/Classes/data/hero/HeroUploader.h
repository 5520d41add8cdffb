#pragma once

#include <memory>
#include <string>

/// One upload, with all that the worker needs: it reads no other state of the game.
struct PostWebHeroInfo {
    std::string fileName;
    std::string json;
    std::string endpoint;
    std::string gameId;
    /// The uploader's own access key, by which the service knows that the file is his to post.
    std::string accessKey;
};

/// Posts hero snapshots, in order and once each, from a thread that runs only while there are any.
class HeroUploader {
public:
    /// Uploads that may wait behind the one being posted.
    static constexpr size_t kCapacity = 1'024;

    /// Never destroyed, since the program may end in the middle of a post.
    static HeroUploader& instance();

    /// Never blocks. False when the queue is full and the upload is dropped.
    bool upload(PostWebHeroInfo record);
    /// Whether every upload has been tried.
    bool isIdle() const;

private:
    struct Shared;

    HeroUploader();
    ~HeroUploader();

    void postHeroInfo();
    static void posSynce(const PostWebHeroInfo& record);

    std::unique_ptr<Shared> m_shared;
};

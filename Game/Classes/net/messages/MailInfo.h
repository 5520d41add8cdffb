#pragma once

#include "base/JsonDocument.h"
#include "config/enums/MailType.h"
#include "net/WireFields.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The bits of a mail's `flag`.
enum class MailFlagType : uint32_t { Read = 1, Favorite = 2, AccessoryCollected = 4 };

enum class MailOperationType : uint32_t {
    None = 0,
    Read = 1,
    Favorite = 2,
    CancelFavorite = 3,
    Share = 4,
    CollectAccessory = 5,
    Delete = 6,
};

/// One attachment.
struct MailAccessory {
    /// Every kind but these two is a resource.
    static constexpr uint32_t kItem = 2;
    static constexpr uint32_t kHero = 3;

    uint32_t kind = 0;
    uint32_t id = 0;
    uint32_t count = 0;

    void fields(auto& io) { io(kind, id, count); }
    bool operator==(const MailAccessory&) const = default;
};

/// A mail's content parsed once for every reader of the mail and of its copies: `CMail` starts it when the mail
/// arrives, and the first reading parses it (`readMailBody`), so that a mailbox of stored mails parses only those it
/// shows. Each reading keeps its own state. It follows from the content, so it takes no part in comparing mails, and
/// it is neither sent nor stored.
struct MailBody {
    std::shared_ptr<std::optional<base::ParsedJson>> parsed;

    bool operator==(const MailBody&) const { return true; }
};

/// One mail, as the server sends it and the device stores it.
struct MailInfo {
    uint64_t id = 0;
    uint64_t senderID = 0;
    std::string senderName;
    uint64_t receiverID = 0;
    MailType type = MailType::None;
    uint32_t flag = 0;
    std::string title;
    /// JSON for reports and system mail.
    std::string content;
    std::vector<MailAccessory> accessory;
    /// Seconds on the server's clock.
    uint64_t time = 0;
    /// Started again by whoever changes `content` (`shareMailBody`).
    MailBody body;

    void fields(auto& io)
    {
        io(id, senderID, senderName, receiverID, type, flag, title, content, listOf<uint8_t>(accessory), time);
    }
    bool operator==(const MailInfo&) const = default;
};

inline bool isMailFlag(const MailInfo& mail, MailFlagType flag)
{
    return (mail.flag & static_cast<uint32_t>(flag)) != 0;
}

inline void setMailFlag(MailInfo& mail, MailFlagType flag, bool isSet = true)
{
    const auto bit = static_cast<uint32_t>(flag);
    mail.flag = isSet ? mail.flag | bit : mail.flag & ~bit;
}

/// The type of the group that a mail belongs to: all kinds of system mail share one.
inline MailType analyzeMailType(MailType type)
{
    return type >= MailType::FirstSystemKind && type <= MailType::LastSystemKind ? MailType::System : type;
}

#pragma once

#include <cstdint>
#include <vector>

struct MailAccessory;

/// A resource attached to a system mail: a common icon id, which is the resource's type.
struct MailNoticeResourceData {
    int32_t id = 0;
    int32_t count = 0;
};

/// An item attached to a system mail: an item id, or an equipment id whose thousands name the equipment.
struct MailNoticeItemData {
    int32_t id = 0;
    int32_t count = 0;
};

struct MailNoticeHeroData {
    int32_t id = 0;
    int32_t star = 0;
    int32_t level = 0;
    int32_t count = 0;
};

/// A system mail's attachments sorted by kind, each kind in the mail's order.
struct MailNoticeGiftData {
    std::vector<MailNoticeResourceData> resources;
    std::vector<MailNoticeItemData> items;
    std::vector<MailNoticeHeroData> heroes;
};

/// Sorts attachments into the gift list, leaving out those whose id the tables do not know. A hero is shown as a new
/// one: one star, level 1.
MailNoticeGiftData sortNoticeGifts(const std::vector<MailAccessory>& attachments);

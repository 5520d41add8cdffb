#pragma once

#include "config/Table.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

enum class NoticeGetType : int32_t { None = 0, Item = 1, Hero = 2 };

struct Stu_NoticeGet {
    NoticeGetType ID = NoticeGetType::None;
    std::string ContentTid;
    std::vector<int> ThingID;
};

/// The items and heroes that are rare enough to be announced when somebody gets one.
class NoctiveGetConfig : public Table<NoctiveGetConfig> {
public:
    NoctiveGetConfig() { loadConfig(); }

    const Stu_NoticeGet* getNoctiveConfigByID(NoticeGetType kind) const { return findRow(m_notices, kind); }

private:
    void loadConfig();

    std::map<NoticeGetType, Stu_NoticeGet> m_notices;
};

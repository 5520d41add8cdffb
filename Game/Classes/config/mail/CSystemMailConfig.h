#pragma once

#include "base/SSString.h"
#include "config/Table.h"

#include <string>
#include <unordered_map>
#include <vector>

struct SysMailInfo {
    int accessoryShow = 0;
    std::string titleTid;
    std::string mainTid;
};

/// The texts of system mail. Such a mail carries only its type and two lists of raw arguments.
class CSystemMailConfig : public Table<CSystemMailConfig> {
public:
    CSystemMailConfig() { loadConfig(); }

    /// Never null: an unknown type gives an empty row.
    const SysMailInfo* getSysMailInfo(int type) const { return &findRowOrEmpty(m_mails, type); }

    /// Appends what fills the title's "{1}", "{2}" ..., with ids turned into names. Nothing when
    /// `raw` has too few ','-separated parts for the type.
    static void getTitleArg(int type, const SSString& raw, std::vector<SSString>& out);
    /// The same for the body.
    static void getContentArg(int type, const SSString& raw, std::vector<SSString>& out);

private:
    void loadConfig();

    std::unordered_map<int, SysMailInfo> m_mails;
};

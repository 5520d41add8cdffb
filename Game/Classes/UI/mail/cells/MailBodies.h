#pragma once

#include "base/JsonDocument.h"
#include "data/mail/CMail.h"

/// Reads a report body into its record. A body is an object: any other JSON, like a value of the wrong type, makes
/// the whole body unreadable, and leaves `record` as it was.
template <class Record>
bool loadReportBody(const MailInfo& mail, Record& record)
{
    const base::JsonDocument document = readMailBody(mail);
    base::JsonReader root = document.root();
    if (!document.isParsed() || !root.isObject())
        return false;
    Record read{};
    read.load(root);
    if (document.hasMismatch())
        return false;
    record = std::move(read);
    return true;
}

#pragma once

/// The dominions' official places.
class CDominionMemberManager {
public:
    static CDominionMemberManager* singleton();
};

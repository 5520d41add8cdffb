#pragma once

/// What is known of the dominions.
class DominionInfomationManager {
public:
    static DominionInfomationManager* singleton();
};

#pragma once

/// The details of battle reports.
class CBattleReport {
public:
    static CBattleReport* singleton();
};

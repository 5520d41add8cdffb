#pragma once

#include "config/Table.h"

#include <map>
#include <string>

struct MainTipsData {
    int NoteType = 0;
    int NotePriority = 0;
    std::string NoteTid;
};

/// The quick notes of the main screen, which remind the player of something to do.
class CMainTipsConfig : public Table<CMainTipsConfig> {
public:
    CMainTipsConfig() { init(); }

    const MainTipsData* getData(int noteType) const { return findRow(m_notes, noteType); }

    std::map<int, const MainTipsData*> notesByPriority;
    /// The town-hall level from which notes are shown.
    int BuildOpenLv = 0;

private:
    void init();

    std::map<int, MainTipsData> m_notes;
};

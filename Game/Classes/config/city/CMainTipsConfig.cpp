#include "config/city/CMainTipsConfig.h"

#include "config/TableReader.h"

void CMainTipsConfig::init()
{
    const TableFile file("resource/xml/quick_note.xml");
    BuildOpenLv = file.root().integer("BuildOpenLv");
    MainTipsData note; // A row repeats what it leaves out from the row before it.
    for (const TableRow row : file.rows()) {
        row.read("NoteType", note.NoteType);
        row.read("NotePriority", note.NotePriority);
        row.read("NoteTid", note.NoteTid);
        m_notes[note.NoteType] = note;
        notesByPriority[note.NotePriority] = &m_notes[note.NoteType];
    }
}

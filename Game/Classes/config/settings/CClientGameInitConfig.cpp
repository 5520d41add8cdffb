/*
 * Reads the screen's pad ratio from XML while the table is constructed.
 */
#include "config/settings/CClientGameInitConfig.h"

#include "config/TableReader.h"

void CClientGameInitConfig::init()
{
    const TableFile file("resource/xml/gameinit.xml");
    file.root().child("screen").read("pad_ratio", padRatio);
}

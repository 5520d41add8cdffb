/*
 * Cuts the server numbers into consecutive pages, the last possibly shorter.
 */
#include "map/server/ServerMapPages.h"

#include <algorithm>

std::vector<CServerMapUIData> serverMapPages(int perPage, int servers)
{
    perPage = std::max(perPage, 1);
    const int span = perPage + 1;
    std::vector<CServerMapUIData> pages;
    // With 9 per page and 20 servers the pages are 1-10 and 11-20; page 3 would start at 21 and
    // ends the loop.
    for (int page = 1; page <= servers / perPage + 1; ++page) {
        const int first = (page - 1) * span + 1;
        const int last = std::min(page * span, servers);
        if (first > last)
            break;
        pages.push_back({first, last, page});
    }
    return pages;
}

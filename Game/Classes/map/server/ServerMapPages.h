#pragma once

#include "map/server/CServerMapUIData.h"

#include <vector>

/// The pages of the server map for `servers` kingdoms, `perPage` per page by the table (at least 1). A page spans
/// perPage + 1 server numbers, as the map has that many slots; a page whose first server lies beyond the last
/// kingdom holds none and is left out.
std::vector<CServerMapUIData> serverMapPages(int perPage, int servers);

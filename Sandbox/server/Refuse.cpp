#include "Sandbox/server/Refuse.h"

#include "Engine/core/Log.h"
#include "Sandbox/server/Player.h"

namespace sandbox {
void refuse(const Player& player, std::string_view why)
{
    engine::log("sandbox server: refused a request of player %lld: %.*s", static_cast<long long>(player.accountId()),
                static_cast<int>(why.size()), why.data());
}

} // namespace sandbox

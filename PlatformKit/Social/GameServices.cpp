// The game services' answer on a system without them.
#include "PlatformKit/Social/GameServices.h"

#include "PlatformKit/RunLoop/RunLoop.h"

namespace plat
{
void GameServices::request(std::function<void(const std::string& error)> completion)
{
    if (!completion)
        return;
    if (RunLoop* loop = RunLoop::main())
        loop->post([completion = std::move(completion)] { completion(kUnavailableError); });
    else
        completion(kUnavailableError);
}
} // namespace plat

// Whether the game services exist, and their answer where they do not.
#include "PlatformKit/Social/GameServices.h"

#include "PlatformKit/RunLoop/RunLoop.h"
#include "PlatformKit/Social/LocalGameService.h"

namespace plat
{
bool GameServices::available() { return LocalGameService::shared() != nullptr; }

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

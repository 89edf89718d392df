// The platform's game services (players, friends, achievements, scores and
// leaderboards). The service is the machine's local one (LocalGameService)
// when its description file exists; without it the local player is absent,
// and every request a caller still makes completes with an error on the
// main run loop's next pass, so nothing waits for an answer that never
// comes.
#pragma once

#include <functional>
#include <string>

namespace plat
{
class GameServices
{
public:
    // Whether the service (its local player) exists here.
    static bool available();

    // Completes the request with the service's error on the next pass of the
    // main run loop; at once when there is no main loop.
    static void request(std::function<void(const std::string& error)> completion);

    static constexpr const char* kUnavailableError = "game services are not available on this system";
};
} // namespace plat

// The location manager fed by pushed fixes.
#include "PlatformKit/Input/LocationManager.h"

#include "PlatformKit/RunLoop/RunLoop.h"

#include <chrono>

namespace plat
{
namespace LocationManagerDetail
{
// Hands pushed fixes, headings and failures to the delegate of the manager made last. The state is
// shared by the whole process and has no lock, so it relies on staying on the main thread. A fixed
// position takes the same path as a pushed fix, through pushLocation.
LocationManager* g_Current = nullptr;
bool g_ServicesEnabled = false;
bool g_HeadingAvailable = false;
std::optional<LocationFix> g_FixedPosition;
} // namespace LocationManagerDetail

LocationManager::LocationManager() { LocationManagerDetail::g_Current = this; }

LocationManager::~LocationManager()
{
    // An older manager that goes away must not unhook a newer one. When the current one goes, no
    // earlier manager takes its place.
    if (LocationManagerDetail::g_Current == this)
        LocationManagerDetail::g_Current = nullptr;
}

void LocationManager::setServicesEnabled(bool enabled) { LocationManagerDetail::g_ServicesEnabled = enabled; }
bool LocationManager::servicesEnabled() { return LocationManagerDetail::g_ServicesEnabled; }
void LocationManager::setHeadingAvailable(bool available) { LocationManagerDetail::g_HeadingAvailable = available; }
bool LocationManager::headingAvailable() { return LocationManagerDetail::g_HeadingAvailable; }
void LocationManager::setFixedPosition(std::optional<LocationFix> fix) { LocationManagerDetail::g_FixedPosition = fix; }

void LocationManager::startUpdatingLocation()
{
    // Set before the early return, so pushed fixes get through without a fixed position too.
    m_UpdatingLocation = true;
    RunLoop* loop = RunLoop::main();
    if (!LocationManagerDetail::g_FixedPosition || loop == nullptr)
        return;
    // Posted so that the delegate is not called from inside this method. The lambda captures no
    // manager: by the time it runs, this one may be gone or stopped, and pushLocation checks that
    // afresh.
    loop->post([] {
        if (LocationManagerDetail::g_FixedPosition)
        {
            LocationFix fix = *LocationManagerDetail::g_FixedPosition;
            // Stamps the copy with the time of delivery; the stored position stays as configured.
            fix.timestamp = wallTime();
            pushLocation(fix);
        }
    });
}

LocationManager* LocationManager::current() { return LocationManagerDetail::g_Current; }

bool LocationManager::pushLocation(const LocationFix& fix)
{
    LocationManager* m = LocationManagerDetail::g_Current;
    if (m == nullptr || m->m_Delegate == nullptr || !m->m_UpdatingLocation)
        return false;
    // The delegate gets the address of the caller's fix and must copy what it wants to keep.
    m->m_Delegate->didUpdateLocation(&fix);
    return true;
}

bool LocationManager::pushHeading(const HeadingReading& reading)
{
    LocationManager* m = LocationManagerDetail::g_Current;
    if (m == nullptr || m->m_Delegate == nullptr || !m->m_UpdatingHeading)
        return false;
    m->m_Delegate->didUpdateHeading(reading);
    return true;
}

bool LocationManager::pushFailure(const std::string& error)
{
    LocationManager* m = LocationManagerDetail::g_Current;
    if (m == nullptr || m->m_Delegate == nullptr || !(m->m_UpdatingLocation || m->m_UpdatingHeading))
        return false;
    m->m_Delegate->didFail(error);
    return true;
}

double LocationManager::wallTime()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}
} // namespace plat

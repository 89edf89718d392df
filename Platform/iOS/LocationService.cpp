// The location manager and heading updates of the player layer.
#include "Platform/iOS/LocationService.h"

#include "Platform/iOS/MotionSensors.h"
#include "Platform/iOS/PlayerShellDelegate.h"
#include "PlatformKit/Input/LocationManager.h"

#include <cmath>
#include <memory>

namespace LocationServiceDetail
{
// The platform's one-kilometre accuracy and the default update distance.
constexpr float kDefaultAccuracy = 1000;
constexpr float kDefaultDistanceFilter = 500;

// Both statuses follow the same path: a start sets 1, a delivered fix or heading sets 2,
// DeliverLocationError sets 3, and a stop from 2 returns to 0.
int g_LocationStatus = 0;
int g_HeadingStatus = 0;
// These two are only remembered here. They reach the manager in StartLocationUpdates, so a change
// made while the status is 2 waits until updates are stopped and started again.
float g_DesiredAccuracy = kDefaultAccuracy;
float g_DistanceFilter = kDefaultDistanceFilter;
LocationRecord g_LastLocation;
HeadingRecord g_Heading;

// Without a shell the answer is 1, the orientation for which CompensateHeading adds no offset.
int ContentOrientation()
{
    PlayerShellDelegate* shell = GetPlayerShellDelegate();
    return shell != nullptr ? shell->gameViewContentOrientation() : 1;
}
// The manager's delegate: hands fixes, readings and failures on.
class LocationServiceDelegate final : public plat::LocationManagerDelegate
{
public:
    void didUpdateLocation(const plat::LocationFix* fix) override
    {
        // A null fix is still delivered: the record keeps its default values and the status
        // becomes 2 all the same.
        LocationRecord record;
        if (fix != nullptr)
        {
            record.timestamp = fix->timestamp;
            record.latitude = static_cast<float>(fix->latitude);
            record.longitude = static_cast<float>(fix->longitude);
            record.altitude = static_cast<float>(fix->altitude);
            record.horizontalAccuracy = static_cast<float>(fix->horizontalAccuracy);
            record.verticalAccuracy = static_cast<float>(fix->verticalAccuracy);
        }
        DeliverLocation(record);
    }
    void didUpdateHeading(const plat::HeadingReading& r) override
    {
        DeliverHeading(r.magneticHeading, r.trueHeading,
                       SensorVector3{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.z)}, r.timestamp);
    }
    // The platform's calibration screen is never shown.
    bool shouldDisplayHeadingCalibration() override { return false; }
    void didFail(const std::string&) override { DeliverLocationError(); }
};

// Made together on first use and kept until the service is reset.
std::unique_ptr<LocationServiceDelegate> g_Delegate;
// Declared after g_Delegate so that it is destroyed first at exit. The manager holds a plain
// pointer to the delegate, which must not outlive its target.
std::unique_ptr<plat::LocationManager> g_Manager;
} // namespace LocationServiceDetail

// The delegate is attached before the manager is handed out, so a caller cannot start updates
// whose reports have nowhere to go.
plat::LocationManager& GetLocationManager()
{
    using namespace LocationServiceDetail;
    if (!g_Manager)
    {
        g_Delegate = std::make_unique<LocationServiceDelegate>();
        g_Manager = std::make_unique<plat::LocationManager>();
        g_Manager->setDelegate(g_Delegate.get());
    }
    return *g_Manager;
}

// Both switches are static members of the platform's manager, so setting them does not create the
// manager.
void SetLocationPlatformSupport(bool userAllowsLocation, bool hasHeadingSensor)
{
    plat::LocationManager::setServicesEnabled(userAllowsLocation);
    plat::LocationManager::setHeadingAvailable(hasHeadingSensor);
}

bool IsLocationServiceEnabledByUser() { return plat::LocationManager::servicesEnabled(); }
int GetLocationStatus() { return LocationServiceDetail::g_LocationStatus; }
LocationRecord GetLastLocation() { return LocationServiceDetail::g_LastLocation; }
void SetDesiredAccuracy(float metres) { LocationServiceDetail::g_DesiredAccuracy = metres; }
void SetDistanceFilter(float metres) { LocationServiceDetail::g_DistanceFilter = metres; }
float GetDesiredAccuracy() { return LocationServiceDetail::g_DesiredAccuracy; }
float GetDistanceFilter() { return LocationServiceDetail::g_DistanceFilter; }

void StartLocationUpdates()
{
    if (LocationServiceDetail::g_LocationStatus == 2)
        return;
    // A start while initializing or failed asks and starts again.
    plat::LocationManager& manager = GetLocationManager();
    manager.requestWhenInUseAuthorization();
    // Accuracy and distance are set before the updates start, so that the first fixes already
    // follow them.
    manager.setDesiredAccuracy(LocationServiceDetail::g_DesiredAccuracy);
    manager.setDistanceFilter(LocationServiceDetail::g_DistanceFilter);
    manager.startUpdatingLocation();
    LocationServiceDetail::g_LocationStatus = 1;
}

// A stop before the first fix (or after a failure) leaves the platform's
// updates running; the next fix makes the status 2 again.
void StopLocationUpdates()
{
    if (LocationServiceDetail::g_LocationStatus != 2)
        return;
    GetLocationManager().stopUpdatingLocation();
    LocationServiceDetail::g_LocationStatus = 0;
}

int GetHeadingStatus() { return LocationServiceDetail::g_HeadingStatus; }
HeadingRecord GetHeadingRecord() { return LocationServiceDetail::g_Heading; }
bool IsCompassRunning() { return LocationServiceDetail::g_HeadingStatus == 2; }

// A request without a heading sensor is dropped and leaves the status as it was. Switching off
// acts only in status 2, so while the status is 1 or 3 it changes nothing. Switching on from 1 or
// 3 starts the updates again.
void SetCompassEnabled(bool enabled)
{
    if (enabled)
    {
        if (LocationServiceDetail::g_HeadingStatus == 2 || !plat::LocationManager::headingAvailable())
            return;
        GetLocationManager().startUpdatingHeading();
        LocationServiceDetail::g_HeadingStatus = 1;
    }
    else if (LocationServiceDetail::g_HeadingStatus == 2)
    {
        GetLocationManager().stopUpdatingHeading();
        LocationServiceDetail::g_HeadingStatus = 0;
    }
}

// The fix replaces the previous one whole and no history is kept. The status becomes 2 whatever it
// was before, which is also how the service leaves status 3.
void DeliverLocation(const LocationRecord& fix)
{
    LocationServiceDetail::g_LocationStatus = 2;
    LocationServiceDetail::g_LastLocation = fix;
}

// Turns a compass heading by the angle of the content orientation and wraps it into one circle.
// For example, 350 degrees in orientation 4 gives 350 + 360 - 90 = 620, which wraps to 260.
float CompensateHeading(float heading, int contentOrientation)
{
    float offset = 0;
    switch (contentOrientation)
    {
        case 2: offset = -180; break;
        case 3: offset = -270; break;
        case 4: offset = -90; break;
        default: break;
    }
    // fmod keeps the sign of its first argument, so the added 360 is what keeps the result from
    // going negative. Heading 30 in orientation 3 gives 30 + 360 - 270 = 120, while without it the
    // result would be -240.
    return std::fmod(heading + 360.0f + offset, 360.0f);
}

// Uses the same compensation switch as the motion sensors, so headings and sensor vectors are
// always in the same frame.
void DeliverHeading(double magneticHeading, double trueHeading, SensorVector3 raw, double timestamp)
{
    float magnetic = static_cast<float>(magneticHeading);
    float geographic = static_cast<float>(trueHeading);
    if (IsCompensatingSensors())
    {
        // Read once, so that both headings and the raw vector are turned for the same orientation.
        const int orientation = LocationServiceDetail::ContentOrientation();
        magnetic = CompensateHeading(magnetic, orientation);
        geographic = CompensateHeading(geographic, orientation);
        raw = CompensateVector(raw, orientation);
    }
    LocationServiceDetail::g_HeadingStatus = 2;
    LocationServiceDetail::g_Heading.magneticHeading = magnetic;
    LocationServiceDetail::g_Heading.trueHeading = geographic;
    LocationServiceDetail::g_Heading.raw = raw;
    LocationServiceDetail::g_Heading.timestamp = timestamp;
}

// The report does not say which of the two services failed, so both statuses go to 3, even that of
// a service never started. The last fix and heading are kept.
void DeliverLocationError()
{
    LocationServiceDetail::g_LocationStatus = 3;
    LocationServiceDetail::g_HeadingStatus = 3;
}

void ResetLocationService()
{
    using namespace LocationServiceDetail;
    // The platform switches are static and would survive the manager, so they are turned off
    // separately.
    SetLocationPlatformSupport(false, false);
    // The manager goes before the delegate it points to.
    g_Manager.reset();
    g_Delegate.reset();
    g_LocationStatus = g_HeadingStatus = 0;
    g_DesiredAccuracy = kDefaultAccuracy;
    g_DistanceFilter = kDefaultDistanceFilter;
    LocationServiceDetail::g_LastLocation = {};
    LocationServiceDetail::g_Heading = {};
}

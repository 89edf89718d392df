// The location manager as the platform offers it: location and heading
// updates started and stopped on request, with fixes, readings and failures
// handed to a delegate on the main thread. This system has no positioning
// hardware: the fixes come from the scripted timeline (headless) or from a
// configured fixed position (windowed), pushed on the main thread. Whether
// location services are enabled and whether a heading sensor exists are
// switches set by the source that feeds the manager.
#pragma once

#include <optional>
#include <string>

namespace plat
{
struct LocationFix
{
    double timestamp = 0; // seconds since 1970 (UTC)
    double latitude = 0, longitude = 0, altitude = 0;
    double horizontalAccuracy = 0, verticalAccuracy = 0;
};

struct HeadingReading
{
    double magneticHeading = 0, trueHeading = 0; // degrees
    double x = 0, y = 0, z = 0;                  // the geomagnetic vector
    double timestamp = 0;                        // seconds since 1970 (UTC)
};

class LocationManagerDelegate
{
public:
    virtual ~LocationManagerDelegate() = default;
    // `fix` is null for an update without a location.
    virtual void didUpdateLocation(const LocationFix* fix) = 0;
    virtual void didUpdateHeading(const HeadingReading& reading) = 0;
    virtual bool shouldDisplayHeadingCalibration() { return false; }
    virtual void didFail(const std::string& error) = 0;
};

class LocationManager
{
public:
    LocationManager();
    ~LocationManager();
    LocationManager(const LocationManager&) = delete;
    LocationManager& operator=(const LocationManager&) = delete;

    static void setServicesEnabled(bool enabled);
    static bool servicesEnabled();
    static void setHeadingAvailable(bool available);
    static bool headingAvailable();
    // The position a windowed run reports (no hardware to ask); none: only
    // pushed fixes arrive.
    static void setFixedPosition(std::optional<LocationFix> fix);

    void setDelegate(LocationManagerDelegate* delegate) { m_Delegate = delegate; }
    void requestWhenInUseAuthorization() { ++m_AuthorizationRequests; }
    int authorizationRequests() const { return m_AuthorizationRequests; }
    void setDesiredAccuracy(double metres) { m_DesiredAccuracy = metres; }
    double desiredAccuracy() const { return m_DesiredAccuracy; }
    void setDistanceFilter(double metres) { m_DistanceFilter = metres; }
    double distanceFilter() const { return m_DistanceFilter; }

    // With a fixed position, the fix follows on the main run loop's next pass.
    void startUpdatingLocation();
    void stopUpdatingLocation() { m_UpdatingLocation = false; }
    bool updatingLocation() const { return m_UpdatingLocation; }
    void startUpdatingHeading() { m_UpdatingHeading = true; }
    void stopUpdatingHeading() { m_UpdatingHeading = false; }
    bool updatingHeading() const { return m_UpdatingHeading; }

    // The feeding side (main thread). A fix reaches the delegate while
    // location updates run, a reading while heading updates run; a failure
    // while either runs. Answers whether it was delivered.
    static bool pushLocation(const LocationFix& fix);
    static bool pushHeading(const HeadingReading& reading);
    static bool pushFailure(const std::string& error);

    // The manager the feeding side reaches (the last one made).
    static LocationManager* current();

    // Seconds since 1970 now, for stamping pushed fixes.
    static double wallTime();

private:
    LocationManagerDelegate* m_Delegate = nullptr;
    int m_AuthorizationRequests = 0;
    double m_DesiredAccuracy = 1000;
    double m_DistanceFilter = -1; // none
    bool m_UpdatingLocation = false;
    bool m_UpdatingHeading = false;
};
} // namespace plat

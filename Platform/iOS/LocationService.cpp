// The location manager and heading updates of the player layer.
#include "Platform/iOS/LocationService.h"

#include "Classes/NuvraAppController.h"
#include "Platform/iOS/MotionSensors.h"

#include <cmath>

namespace LocationServiceDetail
{
bool g_UserAllows = false;
bool g_HasHeading = false;
bool g_ManagerCreated = false;
int g_LocationStatus = 0;
int g_HeadingStatus = 0;
float g_DesiredAccuracy = 10;
float g_DistanceFilter = 10;
LocationRecord g_LastLocation;
HeadingRecord g_Heading;

int ContentOrientation()
{
    NuvraAppController* controller = GetAppController();
    return controller != nullptr && controller->nuvraView() != nullptr ? controller->nuvraView()->contentOrientation() : 1;
}
} // namespace LocationServiceDetail


void SetLocationPlatformSupport(bool userAllowsLocation, bool hasHeadingSensor)
{
    LocationServiceDetail::g_UserAllows = userAllowsLocation;
    LocationServiceDetail::g_HasHeading = hasHeadingSensor;
}

bool IsLocationServiceEnabledByUser() { return LocationServiceDetail::g_UserAllows; }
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
    // The manager and its delegate are made once and kept; the when-in-use
    // request is made with the first start.
    LocationServiceDetail::g_ManagerCreated = true;
    LocationServiceDetail::g_LocationStatus = 1;
}

void StopLocationUpdates()
{
    if (LocationServiceDetail::g_LocationStatus == 2)
        LocationServiceDetail::g_LocationStatus = 0;
}

int GetHeadingStatus() { return LocationServiceDetail::g_HeadingStatus; }
HeadingRecord GetHeadingRecord() { return LocationServiceDetail::g_Heading; }
bool IsCompassRunning() { return LocationServiceDetail::g_HeadingStatus == 2; }

void SetCompassEnabled(bool enabled)
{
    if (enabled && LocationServiceDetail::g_HasHeading && LocationServiceDetail::g_HeadingStatus != 2)
        LocationServiceDetail::g_HeadingStatus = 1;
    else if (!enabled && LocationServiceDetail::g_HeadingStatus == 2)
        LocationServiceDetail::g_HeadingStatus = 0;
}

void DeliverLocation(const LocationRecord& fix)
{
    LocationServiceDetail::g_LocationStatus = 2;
    LocationServiceDetail::g_LastLocation = fix;
}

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
    return std::fmod(heading + 360.0f + offset, 360.0f);
}

void DeliverHeading(double magneticHeading, double trueHeading, SensorVector3 raw, double timestamp)
{
    float magnetic = static_cast<float>(magneticHeading);
    float geographic = static_cast<float>(trueHeading);
    if (IsCompensatingSensors())
    {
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

void DeliverLocationError()
{
    LocationServiceDetail::g_LocationStatus = 3;
    LocationServiceDetail::g_HeadingStatus = 3;
}

void ResetLocationService()
{
    LocationServiceDetail::g_UserAllows = LocationServiceDetail::g_HasHeading = LocationServiceDetail::g_ManagerCreated = false;
    LocationServiceDetail::g_LocationStatus = LocationServiceDetail::g_HeadingStatus = 0;
    LocationServiceDetail::g_DesiredAccuracy = LocationServiceDetail::g_DistanceFilter = 10;
    LocationServiceDetail::g_LastLocation = {};
    LocationServiceDetail::g_Heading = {};
}

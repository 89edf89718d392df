// The device's location and heading: the location manager started and
// stopped by the scripts, and the delegate reports that move its two status
// values (0 stopped, 1 initializing, 2 running, 3 failed) and replace the last
// fix and heading. The platform's answers (location allowed, heading sensor
// present) are switches of the platform's location manager; this system has
// no positioning hardware, so both start off. Main thread only.
#pragma once

#include "Runtime/Core/Platform/ScriptInputServices.h"

namespace plat
{
class LocationManager;
}

// The location manager with this layer's delegate, made on first use.
plat::LocationManager& GetLocationManager();

void SetLocationPlatformSupport(bool userAllowsLocation, bool hasHeadingSensor);
bool IsLocationServiceEnabledByUser();

int GetLocationStatus();
LocationRecord GetLastLocation();
void SetDesiredAccuracy(float metres);
void SetDistanceFilter(float metres);
float GetDesiredAccuracy();
float GetDistanceFilter();
// Requests updates (status 1) unless they are running already.
void StartLocationUpdates();
// Only running updates stop (status 0).
void StopLocationUpdates();

int GetHeadingStatus();
HeadingRecord GetHeadingRecord();
bool IsCompassRunning();
void SetCompassEnabled(bool enabled);

// The delegate's reports. A heading is turned to the content orientation
// while compensation is on.
void DeliverLocation(const LocationRecord& fix);
void DeliverHeading(double magneticHeading, double trueHeading, SensorVector3 raw, double timestamp);
void DeliverLocationError();
// A heading in degrees turned for a content orientation (1-4).
float CompensateHeading(float heading, int contentOrientation);

// Back to the start-up state (shutdown, tests).
void ResetLocationService();

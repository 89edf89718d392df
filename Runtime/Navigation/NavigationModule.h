// The navigation module's one registration: it enters the module table,
// whose class-recording step registers the module's classes in order.
#pragma once

void RegisterNavigationModule();

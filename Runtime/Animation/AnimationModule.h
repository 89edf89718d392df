// The animation module's one registration: it enters the module table,
// whose class-recording step registers the module's classes in order, and
// connects clips to the states that play them.
#pragma once

void RegisterAnimationModule();

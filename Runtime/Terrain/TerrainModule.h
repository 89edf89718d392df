// The terrain module's one registration: it enters the module table, whose
// class-recording step registers the module's classes.
#pragma once

void RegisterTerrainModule();

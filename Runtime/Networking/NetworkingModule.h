// The multiplayer networking module: the network manager (class 149, slot 13)
// and network views (class 148). Start-up calls the registration once, before
// the engine registers its classes.
#pragma once

void RegisterNetworkingModule();

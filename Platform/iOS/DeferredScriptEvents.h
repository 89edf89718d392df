// Platform events that must reach the scripts as managed static calls: each
// report only sets a latch, and the player loop calls the method once per
// frame, in a fixed order, however often the event was reported.
#pragma once

void NotifyDisplaysUpdated();
void NotifyBannerClicked();
void NotifyBannerLoaded();
void NotifyInterstitialLoaded();
void DispatchDeferredScriptEvents();

// The audio module: registers the audio classes and installs the module
// interface the core and the player loop call.
#pragma once

void RegisterAudioModule();

// The font, text and GUI element classes of the GUI module.
#pragma once

// Records the classes with the class registry (tests call it directly).
void RecordTextClasses();
// Records the classes at engine start and installs the camera's GUI layer
// step (once).
void RegisterTextModule();

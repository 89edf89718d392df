// Registration of 3D physics with the engine: its stored classes (the
// physics manager, colliders, rigid bodies) in one module-table entry.
// Start-up and the data build call it once before the classes are
// registered; later calls do nothing.
#pragma once

void RegisterPhysicsModule();

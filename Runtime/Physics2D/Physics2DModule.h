// Registration of 2D physics with the engine: its stored classes (the
// settings, bodies, colliders and materials) in one module-table entry.
// Start-up and the data build call it once before the classes are
// registered; later calls do nothing.
#pragma once

void RegisterPhysics2DModule();

// The particle module's one registration: it enters the module table, whose
// class-recording step registers the particle classes, and hands the
// per-frame particle steps to the frame (after Update, before the
// renderers, and first in every renderer update).
#pragma once

void RegisterParticlesModule();
// The class-recording step alone.
void RegisterParticleClasses();

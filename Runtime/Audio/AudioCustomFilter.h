// Script audio filters: a behaviour whose script has "OnAudioFilterRead"
// gets a kit user unit that hands each mixed block to the script on the
// mixer thread, attached to the script domain for the call. Each block length
// has its own pinned managed float array, made once and freed at close.
#pragma once

#include "PlatformKit/Audio/AudioKit.h"

class Component;

// The script filter unit of a component that is a behaviour with one (made
// when create is set and the script can filter); null otherwise.
plat::audio::DSP* GetScriptFilterDSP(Component* component, bool create);
void ReleaseScriptFilter(Component* component);
class AudioCustomFilter;
class MonoBehaviour;
// A new script filter for the behaviour, its unit made at once (null when
// the kit is not running); the unit of a filter.
AudioCustomFilter* CreateScriptFilter(MonoBehaviour& behaviour);
plat::audio::DSP* GetScriptFilterUnit(AudioCustomFilter* filter);
class AudioSource;
// The source that plays a script filter's unit as its sound (null: none);
// a filter that goes away first tells that source to forget the unit.
void SetScriptFilterPlayingSource(plat::audio::DSP* unit, AudioSource* source);
// The kit's mixer-thread hooks: the lasting attach ends before the thread.
void InstallScriptFilterThreadHooks(plat::audio::System& system);
// Every behaviour that owns a filter re-applies its bypass (after a reload).
void RebypassScriptFilters();
// Frees the pinned managed buffers (the kit is closed by then).
void FreeScriptFilterBuffers();

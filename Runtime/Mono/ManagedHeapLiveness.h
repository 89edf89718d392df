// The managed heap liveness walker: which managed objects are reachable from
// a root object or from the static fields of the loaded classes, reported in
// batches to the engine. The engine's unused-asset pass uses it so that
// assets only scripts still reference stay loaded.
//
// liveness_begin takes a snapshot of the heap's reference graph: it runs a
// full collection and, with the world still stopped after it, walks every
// live object and its references into a buffer that was allocated before
// (nothing is allocated while other threads are suspended). The walks then
// follow that graph. Objects move only in a collection, so the snapshot's
// addresses stay right until the next one; liveness_is_consistent says
// whether one happened since the snapshot, in which case what was reported
// must not be relied on.
//
// Reported objects are those of the filter class (or of a class derived
// from it; every object when there is no filter) and those whose class
// carries the native-asset-references flag; the latter come with bit 0 of
// their pointer set. Every object is reported at most once between begin and
// end; a walk's root is scanned but reported only when something reached
// refers to it.
#pragma once

#include <cstdint>

struct _MonoClass;
struct _MonoObject;
struct HeapWalkState;

// values: count (1 to 64) object pointers, valid only during the call. The
// callback must not allocate managed objects.
typedef void (*LivenessReportCallback)(void** values, int count, void* userData);

// Follows the vtables the runtime makes, so that a walk finds the static
// fields without loading any class itself. Called once the runtime has
// started, before other assemblies load; a walker installed later looks at
// every class of every loaded assembly instead.
void liveness_install();
// Null when the runtime cannot walk its heap.
HeapWalkState* liveness_begin(_MonoClass* filter, int expectedCount, LivenessReportCallback callback, void* userData);
void liveness_walk_from_root(_MonoObject* root, HeapWalkState* state);
// The static fields of every class outside the core library.
void liveness_walk_statics(HeapWalkState* state);
// False when a collection ran since the snapshot (objects may have moved).
bool liveness_is_consistent(HeapWalkState* state);
void liveness_end(HeapWalkState* state);
// Marks the class as holding native asset references (for the life of the
// runtime).
void liveness_set_class_flag(_MonoClass* klass);
bool liveness_has_class_flag(_MonoClass* klass);

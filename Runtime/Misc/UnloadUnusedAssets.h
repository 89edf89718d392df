// The engine's mark-and-sweep pass over its own objects: every registered
// object that neither the scene, the global managers, an asset bundle, an
// object marked never to be unloaded nor (with scripts) the managed heap
// still reaches is unloaded, and serialized files left without loaded
// objects are closed. An asset unloaded so can be loaded again from its file.
#pragma once

struct _MonoObject;
struct HeapWalkState;

// Main thread only. includeScripts walks the managed heap from every script
// instance, running coroutine and static field. When the heap cannot be
// walked consistently (a collection on another thread moved objects during
// the pass), nothing is unloaded: an asset a script holds must never go.
void CollectUnusedAssets(bool includeScripts);

// Queues the pass on the preload manager: it runs as the operation's
// main-thread part while the loading thread waits. The caller holds one
// reference.
class PreloadManagerOperation;
PreloadManagerOperation* CreateUnloadUnusedAssetsOperation();

// Marks the object's managed class as holding native asset references: the
// pass reads the native object held in its first field.
void RegisterClassForAssetScan(_MonoObject* object);

// The liveness walker's report callback of the pass.
void OnLiveManagedObjects(void** values, int count, void* passState);

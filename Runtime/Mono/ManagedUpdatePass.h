// The update passes' managed loop: instead of one call into managed code per
// script component, the behaviour managers hand each stretch of script
// components to one managed call (NuvraEngine.BehaviourPassLoop.Run), which
// calls the scripts' Update, LateUpdate or FixedUpdate in list order.
//
// Each list keeps a mirror on the managed side: at a member's index its
// script instance and a delegate of its per-frame method, made when the
// member joins the list (or the list is squeezed) and cleared when it leaves.
// The loop reads the engine's list itself as it goes, so a member removed
// during the pass is skipped as before; a member it cannot call plainly (a
// first call that runs Start, an instance that no longer points back, a
// GameObject whose active state is not settled active, a native behaviour, a
// method that returns something) goes back to the pass, which calls it the
// way it always did. What a call throws is reported against its component as
// a single call's exception is, and the others still run.
//
// Main thread only. Without the engine assembly's loop (or once the runtime
// stops) the passes call every member themselves.
#pragma once

// Installs the runner into the behaviour managers; uninstalling drops every
// mirror first. Both are idempotent.
void InstallManagedUpdatePass();
void UninstallManagedUpdatePass();
// Drops every mirror and the loop's managed methods (the scripts reload or
// the runtime stops); the next pass makes them again when it can.
void DropManagedUpdatePassMirrors();

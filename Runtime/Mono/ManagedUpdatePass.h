// The update passes' managed loop: instead of one call into managed code per
// script component, the behaviour managers hand each stretch of a list to
// one managed call (NuvraEngine.Object.RunBehaviourPass), which calls the
// scripts' Update, LateUpdate or FixedUpdate in list order.
//
// Each list keeps a mirror on the managed side: at a member's index its
// script instance and a delegate of its per-frame method. A member gets one
// when it joins the list, or at a later pass, once its Start has run (the
// flag never goes back); the entry is cleared when the member leaves and
// every entry is made again when the list is squeezed. The loop reads the
// engine's list itself as it goes, so a member removed during the pass is
// skipped as before. A member without an entry (a script's first call, which
// runs Start; a native behaviour; a method with a result) or whose instance
// no longer points back at it goes back to the pass, which calls it the way
// it always did. What a call throws is reported against its component as a
// single call's exception is, and the others still run.
//
// The loop does not look at the GameObjects: outside an activation walk a
// listed behaviour's GameObject is active (GameObject::IsActivationUnderWay),
// and a pass that runs inside a walk calls every member itself.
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

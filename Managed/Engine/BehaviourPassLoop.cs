// The managed half of the update passes: the engine enters RunBehaviourPass
// once for a stretch of script components, and it calls each script's
// per-frame method (Update, LateUpdate or FixedUpdate) in list order, where
// the engine would otherwise cross into managed code once per component.
//
// The loop reads the engine's own list as it goes, so that a member removed
// earlier in the pass (disabled, destroyed, moved out of the list) is
// skipped just as the engine's pass skips it. The engine hands over only
// members whose Start already ran, and only while no activation walk is
// under way, so every listed member belongs to an active GameObject. A
// member without a delegate, or whose instance no longer points back at it,
// goes back to the engine, which handles that member itself and enters the
// loop again after it. What a call throws goes back to the engine as well,
// which reports it against the component exactly as it reports a single
// call, and the loop goes on with the next member.
//
// Written for the runtime as it runs this assembly (without inlining): the
// loop makes no call but the script's own.
using System;
using System.Reflection;
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    public partial class Object
    {
        // Filled by the engine for each entry; the layout is the engine's.
        [StructLayout(LayoutKind.Sequential)]
        private unsafe struct BehaviourPassFrame
        {
            // Where the engine keeps the address of the list's first slot
            // (a slot starts with its behaviour); a call may grow the list
            // and so move its slots.
            public byte** slots;
            public int begin;
            public int end;
            // Out: the member handed back (end when none), or the one whose
            // call threw.
            public int at;
            // Out: the instance id of the component whose call threw.
            public int contextInstanceID;
            public int slotSize;
        }

        // targets and calls hold, at a member's index, its script instance
        // and the delegate of its per-frame method (null where the engine
        // calls the member itself).
        private static unsafe Exception RunBehaviourPass(IntPtr framePointer, Object[] targets, Action[] calls)
        {
            BehaviourPassFrame* frame = (BehaviourPassFrame*)framePointer;
            int end = frame->end;
            if (end > targets.Length)
                end = targets.Length;
            if (end > calls.Length)
                end = calls.Length;
            int slotSize = frame->slotSize;
            byte** slots = frame->slots;
            for (int i = frame->begin; i < end; ++i)
            {
                byte* behaviour = *(byte**)(*slots + i * slotSize);
                if (behaviour == null)
                    continue;
                Action call = calls[i];
                Object target = targets[i];
                if (call == null || (object)target == null || (byte*)target.m_CachedPtr != behaviour)
                {
                    frame->at = i;
                    return null;
                }
                // The member's index is all a call leaves behind; the
                // component's id is read only when the call threw, from its
                // target, which stays in place when the call takes the member
                // out of the list.
                frame->at = i;
                try
                {
                    call();
                }
                catch (Exception exception)
                {
                    Object thrower = targets[frame->at];
                    frame->contextInstanceID = (object)thrower != null ? thrower.m_InstanceID : 0;
                    return exception;
                }
            }
            frame->at = end;
            return null;
        }

        // The delegate that calls method on target; null when the method
        // cannot be bound so (the engine then calls it itself).
        private static Action MakeBehaviourPassCall(Object target, MethodInfo method)
        {
            if ((object)target == null || method == null)
                return null;
            return Delegate.CreateDelegate(typeof(Action), target, method, false) as Action;
        }
    }
}

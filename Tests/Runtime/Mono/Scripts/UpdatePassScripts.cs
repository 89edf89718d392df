// Script components for the tests of the update passes' order and their add
// and remove rules: actors that act on other components from inside a pass
// (through a test hook), a pass run from inside OnDisable, and a probe of
// the path its Update was called on.
using System;
using System.Diagnostics;
using System.Runtime.CompilerServices;
using NuvraEngine;

namespace NuvraTests
{
    // Records its label at Start and at each Update, then lets the test act
    // (add, disable, destroy other components), then throws when told to.
    public class PassActor : MonoBehaviour
    {
        public string label = "";
        public bool throws;

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void Act(PassActor actor);

        void Start() { Recorder.s_Log += label + ".Start "; }

        void Update()
        {
            Recorder.s_Log += label + " ";
            Act(this);
            if (throws)
                throw new InvalidOperationException("actor " + label + " failed on purpose");
        }
    }

    // An Update with a result, which the engine calls itself, in its turn.
    public class ValuedUpdate : MonoBehaviour
    {
        int Update()
        {
            Recorder.s_Log += "valued ";
            return 1;
        }
    }

    // Runs an Update pass from inside its OnDisable.
    public class PassInDisable : MonoBehaviour
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void RunUpdatePass();

        void OnDisable()
        {
            Recorder.s_Log += "PassInDisable.OnDisable ";
            RunUpdatePass();
        }
    }

    // Records whether the engine's managed update loop called its Update.
    public class LoopProbe : MonoBehaviour
    {
        void Update()
        {
            bool fromLoop = false;
            foreach (StackFrame frame in new StackTrace().GetFrames())
            {
                if (frame.GetMethod() != null && frame.GetMethod().Name == "RunBehaviourPass")
                    fromLoop = true;
            }
            Recorder.s_Log += fromLoop ? "loop " : "single ";
        }
    }
}

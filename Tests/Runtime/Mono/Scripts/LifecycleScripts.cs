// Script components that record their life-cycle calls in one shared text,
// so native tests can check the order of Awake, OnEnable, Start, the update
// passes, OnDisable and OnDestroy.
using System;
using System.Runtime.CompilerServices;
using NuvraEngine;

namespace NuvraTests
{
    public class Recorder : MonoBehaviour
    {
        public static string s_Log = "";
        public static void Clear() { s_Log = ""; }
        public static string Text() { return s_Log; }
        protected void Record(string what) { s_Log += GetType().Name + "." + what + " "; }

        void Awake() { Record("Awake"); }
        void OnEnable() { Record("OnEnable"); }
        void Start() { Record("Start"); }
        void Update() { Record("Update"); }
        void LateUpdate() { Record("LateUpdate"); }
        void FixedUpdate() { Record("FixedUpdate"); }
        void OnDisable() { Record("OnDisable"); }
        void OnDestroy() { Record("OnDestroy"); }
        void OnApplicationPause(bool paused) { Record("Pause(" + paused + ")"); }
        void OnJointBreak(float force) { Record("JointBreak(" + force + ")"); }
    }

    public class ThrowingUpdate : Recorder
    {
        void Update() { Record("Update"); throw new InvalidOperationException("update failed on purpose"); }
    }

    // Destroys its own GameObject at once in its second Update, then throws.
    public class DestroyingThrower : Recorder
    {
        int m_Updates;

        void Update()
        {
            Record("Update");
            if (++m_Updates < 2)
                return;
            DestroyImmediate(gameObject);
            throw new InvalidOperationException("thrown after destroying itself");
        }
    }

    public class ThrowingAwake : Recorder
    {
        void Awake() { Record("Awake"); throw new InvalidOperationException("awake failed on purpose"); }
    }

    public class SelfDestroyer : Recorder
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void DestroyOwnGameObject(SelfDestroyer behaviour);

        void Update()
        {
            Record("Update");
            DestroyOwnGameObject(this);
            Record(ReferenceEquals(this, null) ? "Live" : "AfterDestroy");
        }
    }

    public class Converting : Recorder
    {
        public void TakesFloat(float value) { Record("TakesFloat(" + value + ")"); }
        public void TakesString(string value) { Record("TakesString(" + value + ")"); }
        public void TakesTwo(int a, int b) { Record("TakesTwo"); }
        public void TakesInt(int value) { Record("TakesInt(" + value + ")"); }

        // Doubles a message hands to an int parameter, the awkward ones included.
        public void SendDoublesToTakesInt()
        {
            foreach (double value in new double[] { 2.9, -2.9, double.NaN, 1e10, -1e10, double.PositiveInfinity, double.NegativeInfinity })
                SendMessage("TakesInt", value);
        }
    }
}

namespace NuvraTests
{
    public class DestroyAgain : Recorder
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void DestroyOwnGameObject(DestroyAgain behaviour);

        void OnDestroy()
        {
            Record("OnDestroy");
            DestroyOwnGameObject(this);
        }
    }

    public class ScriptableRecorder : ScriptableObject
    {
        void Record(string what) { Recorder.s_Log += "ScriptableRecorder." + what + " "; }
        void Awake() { Record("Awake"); }
        void OnEnable() { Record("OnEnable"); }
        void OnDisable() { Record("OnDisable"); }
        void OnDestroy() { Record("OnDestroy"); }
    }
}

namespace NuvraTests
{
    public class EarlyRecorder : Recorder
    {
        void Update() { Record("Update"); }
    }

    public class HitReceiver : Recorder
    {
        void OnControllerColliderHit(Recorder hit) { Record("Hit(" + hit.GetType().Name + ")"); }
    }

    public class NotARecorder
    {
    }

    public class RenderRecorder : MonoBehaviour
    {
        void Start() { Recorder.s_Log += "Start "; }
        void OnRenderObject() { Recorder.s_Log += "OnRenderObject "; }
    }

    [RequiredComponents(typeof(Recorder))]
    public class NeedsRecorder : MonoBehaviour
    {
    }

    [RequiredComponents(typeof(Recorder))]
    [RequiredComponents(typeof(RenderRecorder), typeof(NeedsRecorder))]
    public class NeedsMore : NeedsRecorder
    {
    }
}

namespace NuvraTests
{
    // Destroys its own GameObject at once in the step DestroyIn names.
    public class ImmediateDestroyer : Recorder
    {
        static string s_Step = "";
        public static void DestroyIn(string step) { s_Step = step; }

        void Step(string name)
        {
            Record(name);
            if (name == s_Step)
                DestroyImmediate(gameObject);
        }

        void Awake() { Step("Awake"); }
        void OnEnable() { Step("OnEnable"); }
        void Start() { Step("Start"); }
        void Update() { Step("Update"); }
        void OnDisable() { Step("OnDisable"); }
        void OnDestroy() { Record("OnDestroy"); }
    }
}

namespace NuvraTests
{
    // A scriptable object that destroys itself at once in the step it is made for.
    public class ImmediateScriptable : ScriptableObject
    {
        static string s_Step = "";

        public static bool CreateDestroyingIn(string step)
        {
            s_Step = step;
            return CreateInstance<ImmediateScriptable>() == null;
        }

        void Step(string name)
        {
            Recorder.s_Log += "ImmediateScriptable." + name + " ";
            if (name == s_Step)
                DestroyImmediate(this);
        }

        void Awake() { Step("Awake"); }
        void OnEnable() { Step("OnEnable"); }
        void OnDestroy() { Recorder.s_Log += "ImmediateScriptable.OnDestroy "; }
    }
}

namespace NuvraTests
{
    // Destroys, inside its Update, the GameObject the test named as victim.
    public class VictimDestroyer : Recorder
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void DestroyVictim();

        void Update()
        {
            Record("Update");
            DestroyVictim();
        }
    }
}

// What the animator reports about a layer (its state, its transition, the
// clips blended in it) and the weights of a target match. The records are
// filled by the engine in these field orders; their members only read the
// fields and compare name hashes.
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    [StructLayout(LayoutKind.Sequential)]
    public struct AnimatorStateInfo
    {
        private int m_Name;
        private int m_Path;
        private float m_NormalizedTime;
        private float m_Length;
        private int m_Tag;
        private int m_Loop;

        // The state's name or its path.
        public bool IsName(string name)
        {
            int hash = Animator.StringToHash(name);
            return hash == m_Name || hash == m_Path;
        }

        public int pathHash { get { return m_Path; } }
        public float normalizedTime { get { return m_NormalizedTime; } }
        public float length { get { return m_Length; } }
        public int tagHash { get { return m_Tag; } }
        public bool IsTag(string tag) { return Animator.StringToHash(tag) == m_Tag; }
        public bool loop { get { return m_Loop != 0; } }
    }

    [StructLayout(LayoutKind.Sequential)]
    public struct AnimatorTransitionInfo
    {
        private int m_Name;
        private int m_UserName;
        private float m_NormalizedTime;

        public bool IsName(string name) { return Animator.StringToHash(name) == m_Name; }
        public bool IsUserName(string name) { return Animator.StringToHash(name) == m_UserName; }
        public int nameHash { get { return m_Name; } }
        public int userNameHash { get { return m_UserName; } }
        public float normalizedTime { get { return m_NormalizedTime; } }
    }

    // A clip blended in a layer's state and its weight; instance id 0 names
    // no clip.
    [StructLayout(LayoutKind.Sequential)]
    public struct AnimationInfo
    {
        private int m_ClipInstanceID;
        private float m_Weight;

        public AnimationClip clip
        {
            // The engine makes no class test; an id of another kind of object reads null.
            get { return m_ClipInstanceID != 0 ? ClipInstanceToScriptingObject(m_ClipInstanceID) as AnimationClip : null; }
        }
        public float weight { get { return m_Weight; } }

        [MethodImpl(MethodImplOptions.InternalCall)] private static extern Object ClipInstanceToScriptingObject(int instanceID);
    }

    [StructLayout(LayoutKind.Sequential)]
    public struct MatchTargetWeightMask
    {
        private Vector3 m_PositionWeights;
        private float m_RotationWeight;

        public MatchTargetWeightMask(Vector3 positionWeights, float rotationWeight)
        {
            m_PositionWeights = positionWeights;
            m_RotationWeight = rotationWeight;
        }

        public Vector3 positionWeights { get { return m_PositionWeights; } set { m_PositionWeights = value; } }
        public float rotationWeight { get { return m_RotationWeight; } set { m_RotationWeight = value; } }
    }
}

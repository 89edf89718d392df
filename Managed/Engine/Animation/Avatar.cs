// Avatars and the human body model: the avatar asset's queries, the static
// tables of the 54 human bones and 92 muscles, the description a script
// fills to build an avatar from a hierarchy, the builder, and the switch of
// an animated hierarchy to and from its optimised form.
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    public sealed class Avatar : Object
    {
        public Avatar()
        {
        }

        public extern bool isValid { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public extern bool isHuman { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        // Limits in degrees.
        [MethodImpl(MethodImplOptions.InternalCall)] public extern void SetMuscleMinMax(int muscleId, float min, float max);
        // 0 arm twist, 1 forearm twist, 2 upper leg twist, 3 leg twist, 4 arm
        // stretch, 5 leg stretch, 6 feet spacing.
        [MethodImpl(MethodImplOptions.InternalCall)] public extern void SetParameter(int parameterId, float value);
        [MethodImpl(MethodImplOptions.InternalCall)] public extern float GetAxisLength(int humanId);
        [MethodImpl(MethodImplOptions.InternalCall)] public extern Quaternion GetPreRotation(int humanId);
        [MethodImpl(MethodImplOptions.InternalCall)] public extern Quaternion GetPostRotation(int humanId);
        [MethodImpl(MethodImplOptions.InternalCall)] public extern Vector3 GetLimitSign(int humanId);

        public Quaternion GetZYPostQ(int humanId, Quaternion parentQ, Quaternion q) { return INTERNAL_CALL_GetZYPostQ(this, humanId, ref parentQ, ref q); }
        [MethodImpl(MethodImplOptions.InternalCall)] private static extern Quaternion INTERNAL_CALL_GetZYPostQ(Avatar self, int humanId, ref Quaternion parentQ, ref Quaternion q);
        public Quaternion GetZYRoll(int humanId, Vector3 uvw) { return INTERNAL_CALL_GetZYRoll(this, humanId, ref uvw); }
        [MethodImpl(MethodImplOptions.InternalCall)] private static extern Quaternion INTERNAL_CALL_GetZYRoll(Avatar self, int humanId, ref Vector3 uvw);
    }

    public sealed class HumanTrait
    {
        public static extern int MuscleCount { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public static extern string[] MuscleName { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public static extern int BoneCount { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public static extern string[] BoneName { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public static extern int RequiredBoneCount { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern int MuscleFromBone(int i, int dofIndex);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern int BoneFromMuscle(int i);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern bool RequiredBone(int i);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern bool HasCollider(Avatar avatar, int i);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern float GetMuscleDefaultMin(int i);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern float GetMuscleDefaultMax(int i);
    }

    [StructLayout(LayoutKind.Sequential)]
    public struct HumanLimit
    {
        private Vector3 m_Min;
        private Vector3 m_Max;
        private Vector3 m_Center;
        private float m_AxisLength;
        private int m_UseDefaultValues;

        public bool useDefaultValues { get { return m_UseDefaultValues != 0; } set { m_UseDefaultValues = value ? 1 : 0; } }
        public Vector3 min { get { return m_Min; } set { m_Min = value; } }
        public Vector3 max { get { return m_Max; } set { m_Max = value; } }
        public Vector3 center { get { return m_Center; } set { m_Center = value; } }
        public float axisLength { get { return m_AxisLength; } set { m_AxisLength = value; } }
    }

    [StructLayout(LayoutKind.Sequential)]
    public struct HumanBone
    {
        private string m_BoneName;
        private string m_HumanName;
        public HumanLimit limit;

        public string boneName { get { return m_BoneName; } set { m_BoneName = value; } }
        public string humanName { get { return m_HumanName; } set { m_HumanName = value; } }
    }

    [StructLayout(LayoutKind.Sequential)]
    public struct SkeletonBone
    {
        public string name;
        public Vector3 position;
        public Quaternion rotation;
        public Vector3 scale;
        public int transformModified;
    }

    [StructLayout(LayoutKind.Sequential)]
    public struct HumanDescription
    {
        public HumanBone[] human;
        public SkeletonBone[] skeleton;
        private float m_ArmTwist;
        private float m_ForeArmTwist;
        private float m_UpperLegTwist;
        private float m_LegTwist;
        private float m_ArmStretch;
        private float m_LegStretch;
        private float m_FeetSpacing;

        public float armTwist { get { return m_ArmTwist; } set { m_ArmTwist = value; } }
        public float foreArmTwist { get { return m_ForeArmTwist; } set { m_ForeArmTwist = value; } }
        public float upperLegTwist { get { return m_UpperLegTwist; } set { m_UpperLegTwist = value; } }
        public float legTwist { get { return m_LegTwist; } set { m_LegTwist = value; } }
        public float armStretch { get { return m_ArmStretch; } set { m_ArmStretch = value; } }
        public float legStretch { get { return m_LegStretch; } set { m_LegStretch = value; } }
        public float feetSpacing { get { return m_FeetSpacing; } set { m_FeetSpacing = value; } }
    }

    public sealed class AvatarBuilder
    {
        // A build the hierarchy or the description does not allow logs why and
        // returns an avatar whose isValid is false.
        public static Avatar BuildHumanAvatar(GameObject go, HumanDescription monoHumanDescription)
        {
            return INTERNAL_CALL_BuildHumanAvatar(go, ref monoHumanDescription);
        }
        [MethodImpl(MethodImplOptions.InternalCall)] private static extern Avatar INTERNAL_CALL_BuildHumanAvatar(GameObject go, ref HumanDescription monoHumanDescription);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern Avatar BuildGenericAvatar(GameObject go, string rootMotionTransformName);
    }

    public sealed class AnimatorUtility
    {
        // Moves every Transform under the avatar root directly under it and
        // destroys the objects that serve nothing; the exposed ones stay.
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void OptimizeTransformHierarchy(GameObject go, string[] exposedTransforms);
        // Rebuilds the hierarchy from the avatar's skeleton and default pose.
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void DeoptimizeTransformHierarchy(GameObject go);
    }
}

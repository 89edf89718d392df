// A T-posed 24-bone human rig built under a Transform, and the human
// description the avatar builder takes for it.
using NuvraEngine;

namespace NuvraAnimatorFixture
{
    public static class TPoseRig
    {
        // Global positions of the T pose, per human bone (Hips first).
        private static readonly float[] kJoints = {
            0, 1.0f, 0,  -0.1f, 0.95f, 0,  0.1f, 0.95f, 0,  -0.1f, 0.52f, 0.01f,  0.1f, 0.52f, 0.01f,
            -0.1f, 0.08f, 0,  0.1f, 0.08f, 0,  0, 1.1f, 0,  0, 1.3f, 0,  0, 1.5f, 0,  0, 1.6f, 0,
            -0.05f, 1.45f, 0,  0.05f, 1.45f, 0,  -0.18f, 1.45f, 0,  0.18f, 1.45f, 0,  -0.45f, 1.45f, -0.01f,
            0.45f, 1.45f, -0.01f,  -0.7f, 1.45f, 0,  0.7f, 1.45f, 0,  -0.1f, 0.02f, 0.13f,  0.1f, 0.02f, 0.13f,
            -0.03f, 1.7f, 0.08f,  0.03f, 1.7f, 0.08f,  0, 1.6f, 0.05f };
        private static readonly int[] kParents = { -1, 0, 0, 1, 2, 3, 4, 0, 7, 8, 9, 8, 8, 11, 12, 13, 14, 15, 16, 5, 6, 10, 10, 10 };

        // The bones under root, by human bone (Hips first).
        public static Transform[] Build(Transform root)
        {
            Transform[] bones = new Transform[24];
            for (int bone = 0; bone < 24; ++bone)
            {
                GameObject node = new GameObject(HumanTrait.BoneName[bone]);
                Transform parent = kParents[bone] >= 0 ? bones[kParents[bone]] : root;
                node.transform.parent = parent;
                node.transform.localPosition = Joint(bone) - (kParents[bone] >= 0 ? Joint(kParents[bone]) : Vector3.zero);
                bones[bone] = node.transform;
            }
            return bones;
        }

        private static Vector3 Joint(int bone)
        {
            return new Vector3(kJoints[3 * bone], kJoints[3 * bone + 1], kJoints[3 * bone + 2]);
        }

        public static HumanDescription Describe(GameObject owner)
        {
            HumanDescription description = new HumanDescription();
            description.human = new HumanBone[24];
            for (int bone = 0; bone < 24; ++bone)
            {
                description.human[bone].boneName = HumanTrait.BoneName[bone];
                description.human[bone].humanName = HumanTrait.BoneName[bone];
                description.human[bone].limit.useDefaultValues = true;
            }
            Transform[] all = owner.GetComponentsInChildren<Transform>(true);
            description.skeleton = new SkeletonBone[all.Length];
            for (int i = 0; i < all.Length; ++i)
            {
                description.skeleton[i].name = all[i].name;
                description.skeleton[i].position = all[i].localPosition;
                description.skeleton[i].rotation = all[i].localRotation;
                description.skeleton[i].scale = all[i].localScale;
            }
            description.armStretch = 0.05f;
            description.legStretch = 0.05f;
            return description;
        }
    }
}

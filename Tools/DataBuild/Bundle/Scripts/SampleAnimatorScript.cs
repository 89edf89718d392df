// Drives the animated walker from a script, one step per frame: the
// animator is switched off so that only this script advances it (Update
// with a quarter second), and each frame logs one line beginning with
// "AnimatorScript <frame>": parameters set by name with and without
// damping, jumps by name, a trigger, an override controller swapping one
// clip, clips sampled onto objects, avatars built from hierarchies and the
// hierarchy optimised and rebuilt. The first frame also logs what the
// scripting surface answers without advancing anything.
using System;
using System.Globalization;
using System.Text;
using NuvraEngine;

namespace NuvraSample
{
    public class SampleAnimatorScript : MonoBehaviour
    {
        private const float kStep = 0.25f;
        private int frame;
        private Animator animator;
        private AnimatorOverrideController overrides;
        private float startX;

        void Start()
        {
            animator = GetComponent<Animator>();
            animator.enabled = false;
            startX = transform.position.x;
        }

        void Update()
        {
            ++frame;
            if (frame == 1)
            {
                animator.Update(0.0f);
                Surface();
                Records();
                Overrides();
                Traits();
                Builders();
                animator.Play("Locomotion", 0, 0.0f);
            }
            Step();
        }

        // One scripted step, then what the animator shows (while playing
        // back, the step only moves on from the seek).
        private void Step()
        {
            string note = "";
            switch (frame)
            {
                case 2:
                    animator.SetFloat("Speed", 0.0f);
                    animator.SetFloat("Speed", 1.0f, 0.5f, 0.1f);
                    note = " damped " + F(animator.GetFloat("Speed"));
                    break;
                case 3:
                    animator.SetFloat("Speed", 0.25f);
                    break;
                case 5:
                    animator.Play("Rest");
                    note = " play Rest";
                    break;
                case 7:
                    animator.SetTrigger("Go");
                    animator.ResetTrigger("Go");
                    note = " trigger set and reset";
                    break;
                case 8:
                    animator.SetTrigger("Go");
                    note = " trigger";
                    break;
                case 10:
                    overrides = new AnimatorOverrideController();
                    overrides.runtimeAnimatorController = animator.runtimeAnimatorController;
                    overrides["Walk"] = overrides.clips[1].originalClip;
                    animator.runtimeAnimatorController = overrides;
                    note = " override Walk with Run";
                    break;
                case 12:
                    animator.Play("Locomotion", -1, 0.5f);
                    note = " play Locomotion at 0.5";
                    break;
                case 13:
                    animator.Play("Locomotion");
                    note = " play Locomotion again";
                    break;
                case 14:
                    Sampling();
                    return;
                case 15:
                    Optimising();
                    return;
                case 16:
                    animator.StartRecording(0);
                    note = " recording";
                    break;
                case 19:
                    animator.StopRecording();
                    animator.StartPlayback();
                    animator.playbackTime = 1.5f * kStep;
                    note = " playback at " + F(animator.playbackTime) + " of " + F(animator.recorderStartTime) + ".." + F(animator.recorderStopTime);
                    break;
                case 21:
                    animator.StopPlayback();
                    note = " stopped " + F(animator.playbackTime);
                    break;
            }
            animator.Update(kStep);
            AnimatorStateInfo state = animator.GetCurrentAnimatorStateInfo(0);
            string name = state.IsName("Locomotion") ? "Locomotion" : state.IsName("Rest") ? "Rest" : "?";
            Log(name + " time " + F(state.normalizedTime) + " transition " + animator.IsInTransition(0) + " arm " + F(Arm().localPosition.x)
                + " root " + F(transform.position.x - startX) + " light " + F(GetComponent<Light>().intensity) + note);
        }

        private Transform Arm()
        {
            return transform.Find("Hips/Arm");
        }

        private void Surface()
        {
            Log("hash empty " + Animator.StringToHash("") + " null " + Animator.StringToHash(null) + " abc "
                + Animator.StringToHash("abc").ToString("X8") + " non-ASCII "
                + (Animator.StringToHash("L\u00e4ufer") == Crc32("L\u00e4ufer") ? "utf8" : "other") + " Speed "
                + (Animator.StringToHash("Speed") == Crc32("Speed")));
            Log("layers " + animator.layerCount + " " + animator.GetLayerName(0) + "," + animator.GetLayerName(1) + " weights "
                + F(animator.GetLayerWeight(0)) + "," + F(animator.GetLayerWeight(1)));
            float before = animator.GetFloat("Speed");
            animator.SetFloat("Nowhere", 1.0f);
            animator.SetBool("Speed", true);
            Log("parameters Speed " + F(before) + " unknown " + F(animator.GetFloat("Nowhere")) + " bool on float " + F(animator.GetFloat("Speed"))
                + " curve " + animator.IsParameterControlledByCurve("Nowhere") + " by hash " + F(animator.GetFloat(Animator.StringToHash("Speed"))));
            animator.SetVector("Speed", new Vector3(1, 2, 3));
            Vector3 vector = animator.GetVector("Speed");
            Quaternion rotation = animator.GetQuaternion("Speed");
            animator.recorderStartTime = 5.0f;
            Log("nothing vector " + F(vector.x) + "," + F(vector.y) + "," + F(vector.z) + " rotation w " + F(rotation.w) + " recorder start "
                + F(animator.recorderStartTime) + " controlled " + animator.IsControlled(transform));
            animator.animatePhysics = true;
            string physics = ((int)animator.updateMode).ToString();
            animator.updateMode = AnimatorUpdateMode.UnscaledTime;
            physics += "," + animator.animatePhysics;
            animator.updateMode = AnimatorUpdateMode.Normal;
            Log("animatePhysics " + physics + " human " + animator.isHuman + " root motion " + animator.hasRootMotion + " optimizable "
                + animator.isOptimizable + " hierarchy " + animator.hasTransformHierarchy + " avatar root " + animator.avatarRoot.name
                + " stats " + animator.GetStats().Split('\n').Length);
            animator.Play("Nowhere");
        }

        private void Records()
        {
            AnimatorStateInfo next = animator.GetNextAnimatorStateInfo(0);
            AnimatorTransitionInfo transition = animator.GetAnimatorTransitionInfo(0);
            AnimationInfo blank = new AnimationInfo();
            MatchTargetWeightMask mask = new MatchTargetWeightMask(new Vector3(1, 0, 1), 0.5f);
            AnimationInfo[] clips = animator.GetCurrentAnimationClipState(0);
            string listed = "";
            foreach (AnimationInfo info in clips)
                listed += (info.clip != null ? info.clip.name : "null") + ":" + F(info.weight) + ",";
            Log("records next " + next.IsName("") + "," + next.IsName(null) + "," + next.loop + "," + F(next.length) + " transition "
                + transition.IsName("") + "," + F(transition.normalizedTime) + " blank " + (blank.clip == null) + "," + F(blank.weight)
                + " mask " + F(mask.positionWeights.x) + F(mask.positionWeights.y) + F(mask.positionWeights.z) + "," + F(mask.rotationWeight)
                + " clips " + listed + " none " + animator.GetNextAnimationClipState(0).Length);
        }

        private void Overrides()
        {
            AnimatorOverrideController fresh = new AnimatorOverrideController();
            string text = "overrides fresh " + fresh.clips.Length + "," + (fresh["Walk"] == null);
            fresh.runtimeAnimatorController = animator.runtimeAnimatorController;
            OverrideClipPair[] pairs = fresh.clips;
            AnimationClip walk = pairs[0].originalClip;
            AnimationClip run = pairs[1].originalClip;
            text += " originals " + pairs.Length + " " + walk.name + "," + run.name + " unset " + (fresh[walk] == null);
            fresh[walk] = run;
            pairs = fresh.clips;
            text += " set " + fresh[walk].name + " pair " + pairs[0].originalClip.name + ">" + pairs[0].overrideClip.name;
            fresh[walk] = null;
            pairs = fresh.clips;
            text += " cleared " + fresh[walk].name + " pair " + (pairs[0].overrideClip == null) + " by name " + fresh["Walk"].name
                + " null " + (fresh[(string)null] == null) + "," + (fresh[(AnimationClip)null] == null);
            fresh.clips = fresh.clips;
            fresh["Nowhere"] = run;
            text += " unknown " + (fresh["Nowhere"] == null);
            Log(text);
        }

        private void Traits()
        {
            string[] muscles = HumanTrait.MuscleName;
            string[] bones = HumanTrait.BoneName;
            Log("traits " + HumanTrait.MuscleCount + "," + muscles.Length + " " + HumanTrait.BoneCount + "," + bones.Length + " " + bones[0] + ","
                + bones[53] + " required " + HumanTrait.RequiredBoneCount + "," + HumanTrait.RequiredBone(10) + "," + HumanTrait.RequiredBone(8)
                + " fresh arrays " + (HumanTrait.BoneName != bones) + " muscle " + HumanTrait.MuscleFromBone(19, 2) + "," + HumanTrait.BoneFromMuscle(92)
                + " range " + F(HumanTrait.GetMuscleDefaultMin(92)));
        }

        // A small rig of the 15 required bones, each a child of its human
        // parent bone, below an optional top object.
        private GameObject Rig(string topName, bool withChest)
        {
            GameObject top = topName != null ? new GameObject(topName) : null;
            Transform[] made = new Transform[24];
            for (int bone = 0; bone < 24; ++bone)
            {
                if (!HumanTrait.RequiredBone(bone) && !(withChest && (bone == 8 || bone == 9)))
                    continue;
                GameObject node = new GameObject(HumanTrait.BoneName[bone]);
                int parent = ParentBone(bone, withChest);
                if (parent >= 0 && made[parent] != null)
                    node.transform.parent = made[parent];
                else if (top != null)
                    node.transform.parent = top.transform;
                node.transform.localPosition = new Vector3((bone % 3) * 0.1f, 0.3f + 0.01f * bone, (bone % 2) * 0.05f);
                made[bone] = node.transform;
            }
            return top != null ? top : made[0].gameObject;
        }

        private static int ParentBone(int bone, bool withChest)
        {
            // Hips 0; legs 1-6; spine 7, chest 8, neck 9, head 10; arms 13-18 from the chest (or the spine).
            int[] parents = { -1, 0, 0, 1, 2, 3, 4, 0, 7, 8, 9, 8, 8, 11, 12, 13, 14, 15, 16, 5, 6, 10, 10, 10 };
            int parent = parents[bone];
            if (!withChest)
            {
                if (bone == 10)
                    return 7;
                if (bone == 13 || bone == 14)
                    return 7;
            }
            else if (bone == 13 || bone == 14)
                return 8;
            return parent;
        }

        private static HumanDescription Describe(GameObject rig, string[] leaveOut)
        {
            HumanDescription description = new HumanDescription();
            int count = 0;
            for (int bone = 0; bone < 24; ++bone)
                if (HumanTrait.RequiredBone(bone))
                    ++count;
            description.human = new HumanBone[count];
            int k = 0;
            for (int bone = 0; bone < 24; ++bone)
            {
                if (!HumanTrait.RequiredBone(bone))
                    continue;
                description.human[k].boneName = HumanTrait.BoneName[bone];
                description.human[k].humanName = HumanTrait.BoneName[bone];
                description.human[k].limit.useDefaultValues = true;
                ++k;
            }
            Transform[] all = rig.GetComponentsInChildren<Transform>(true);
            int kept = 0;
            foreach (Transform t in all)
                if (Array.IndexOf(leaveOut, t.name) < 0)
                    ++kept;
            description.skeleton = new SkeletonBone[kept];
            k = 0;
            foreach (Transform t in all)
            {
                if (Array.IndexOf(leaveOut, t.name) >= 0)
                    continue;
                description.skeleton[k].name = t.name;
                description.skeleton[k].position = t.localPosition;
                description.skeleton[k].rotation = t.localRotation;
                description.skeleton[k].scale = t.localScale;
                ++k;
            }
            description.legStretch = 0.25f;
            return description;
        }

        private void Builders()
        {
            Avatar generic = AvatarBuilder.BuildGenericAvatar(gameObject, "Hips");
            Avatar unknown = AvatarBuilder.BuildGenericAvatar(gameObject, "Nowhere");
            Avatar empty = AvatarBuilder.BuildHumanAvatar(gameObject, new HumanDescription());
            Log("generic " + generic.isValid + "," + generic.isHuman + " unknown root " + unknown.isValid + " empty human " + empty.isValid);

            GameObject solo = Rig(null, false);
            Avatar noParent = AvatarBuilder.BuildHumanAvatar(solo, Describe(solo, new string[0]));
            GameObject rig = Rig("Rig", false);
            Avatar human = AvatarBuilder.BuildHumanAvatar(rig, Describe(rig, new string[0]));
            Avatar parentLeftOut = AvatarBuilder.BuildHumanAvatar(rig, Describe(rig, new string[] { "Rig" }));
            HumanDescription twice = Describe(rig, new string[0]);
            twice.human[1].boneName = twice.human[2].boneName;
            Avatar duplicate = AvatarBuilder.BuildHumanAvatar(rig, twice);
            GameObject chested = Rig("Chested", true);
            Avatar gap = AvatarBuilder.BuildHumanAvatar(chested, Describe(chested, new string[] { "Chest" }));
            Log("human no parent " + noParent.isValid + " built " + human.isValid + "," + human.isHuman + " collider "
                + HumanTrait.HasCollider(human, 24) + " parent left out " + parentLeftOut.isValid + " duplicate " + duplicate.isValid
                + " gap " + gap.isValid);
            Animator rigAnimator = rig.AddComponent<Animator>();
            rigAnimator.avatar = human;
            Transform foot = rigAnimator.GetBoneTransform(HumanBodyBones.LeftFoot);
            Log("human bones " + rigAnimator.isHuman + " " + (foot != null ? foot.name + "<" + foot.parent.name : "none") + " chest "
                + (rigAnimator.GetBoneTransform(HumanBodyBones.Chest) == null) + " is bone " + rigAnimator.IsBoneTransform(foot) + ","
                + rigAnimator.IsBoneTransform(rig.transform) + " axis " + (human.GetAxisLength((int)HumanBodyBones.LeftUpperLeg) > 0)
                + " no axes " + F(human.GetAxisLength((int)HumanBodyBones.Chest)));
            Destroy(solo);
            Destroy(rig);
            Destroy(chested);

            // The animator plays through the avatar built from its own hierarchy.
            animator.avatar = generic;
            Log("avatar built " + (animator.avatar == generic) + " root motion " + animator.hasRootMotion);
            animator.avatar = null;
            string cleared = (animator.avatar == null).ToString();
            animator.avatar = generic;
            Log("avatar cleared " + cleared + " again " + (animator.avatar == generic));
        }

        private void Sampling()
        {
            GameObject prop = new GameObject("Prop");
            AnimationClip slide = new AnimationClip();
            slide.SetCurve("", typeof(Transform), "localPosition.x", AnimationCurve.Linear(0, 0, 1, 4));
            slide.SetCurve("", typeof(Transform), "localScale.x", new AnimationCurve(new Keyframe(0, 7)));
            prop.SampleAnimation(slide, 0.5f);
            float propX = prop.transform.localPosition.x;
            float propY = prop.transform.localScale.x;
            AnimationClip wave = overrides.clips[3].originalClip;
            gameObject.SampleAnimation(wave, 0.0f);
            Log("sampled prop " + F(propX) + "," + F(propY) + " walker arm " + F(Arm().localPosition.x) + " with " + wave.name);
            AnimatorUtility.DeoptimizeTransformHierarchy(prop);
            Destroy(prop);
        }

        private void Optimising()
        {
            AnimatorUtility.DeoptimizeTransformHierarchy(gameObject);
            string text = "optimise never " + animator.hasTransformHierarchy;
            AnimatorUtility.OptimizeTransformHierarchy(gameObject, new string[] { "Hips/Arm" });
            text += " optimised " + animator.hasTransformHierarchy + " hips " + (transform.Find("Hips") != null) + " arm " + (transform.Find("Arm") != null);
            AnimatorUtility.OptimizeTransformHierarchy(gameObject, null);
            text += " twice " + (transform.Find("Arm") != null);
            AnimatorUtility.DeoptimizeTransformHierarchy(gameObject);
            Transform hips = transform.Find("Hips");
            text += " rebuilt " + animator.hasTransformHierarchy + " " + (hips != null ? F(hips.localPosition.y) : "none") + " arm " + (Arm() != null);
            Log(text);
        }

        private void Log(string text)
        {
            Debug.Log("AnimatorScript " + frame + " " + text);
        }

        private static string F(float value)
        {
            return value.ToString("F4", CultureInfo.InvariantCulture);
        }

        // The CRC-32 of the UTF-8 bytes, worked out here on its own.
        private static int Crc32(string text)
        {
            uint crc = 0xFFFFFFFF;
            foreach (byte b in Encoding.UTF8.GetBytes(text))
            {
                crc ^= b;
                for (int k = 0; k < 8; ++k)
                    crc = (crc & 1) != 0 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
            }
            return (int)~crc;
        }
    }
}

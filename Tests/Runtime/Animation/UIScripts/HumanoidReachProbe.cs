// Sits on a humanoid whose animator plays a clip of arm and spine muscles.
// At start it builds a T-posed 24-bone rig under its object, makes a human
// avatar of it and gives it to the animator. From "OnAnimatorIK" it reaches
// the left hand for a target from frame 10 (the weight rising to 1 over ten
// frames), looks at it from frame 25, and from frame 40 lifts the body by
// 0.1. Each frame logs "AnimatorHuman <frame> ..." with the body, the left
// hand's bone and its goal, the head's forward and the pivot.
using System;
using System.Globalization;
using System.Text;
using NuvraEngine;

namespace NuvraAnimatorFixture
{
    public class HumanoidReachProbe : MonoBehaviour
    {
        private static readonly Vector3 kTarget = new Vector3(-0.3f, 1.2f, 0.35f);

        private int frame;
        private Animator animator;
        private Transform[] bones;
        private string ik = "";

        void Start()
        {
            animator = GetComponent<Animator>();
            bones = TPoseRig.Build(transform);
            Avatar avatar = AvatarBuilder.BuildHumanAvatar(gameObject, TPoseRig.Describe(gameObject));
            animator.avatar = avatar;
            Debug.Log("AnimatorHuman built " + avatar.isValid + "," + avatar.isHuman + " animator human " + animator.isHuman + " scale "
                + F(animator.humanScale) + " goal before any pass " + V(animator.GetIKPosition(AvatarIKGoal.LeftHand)));
        }

        void Update()
        {
            ++frame;
            ik = "";
        }

        void OnAnimatorIK(int layer)
        {
            ik = " ik " + layer + " goal " + V(animator.GetIKPosition(AvatarIKGoal.LeftHand));
            if (frame >= 10)
            {
                float weight = Math.Min(1.0f, (frame - 9) * 0.1f);
                animator.SetIKPosition(AvatarIKGoal.LeftHand, kTarget);
                animator.SetIKPositionWeight(AvatarIKGoal.LeftHand, weight);
                ik += " reach " + F(animator.GetIKPositionWeight(AvatarIKGoal.LeftHand));
            }
            if (frame >= 25)
            {
                animator.SetLookAtPosition(kTarget);
                animator.SetLookAtWeight(1.0f, 0.2f, 1.0f, 0.0f, 0.5f);
                ik += " look";
            }
            if (frame >= 40)
            {
                animator.bodyPosition = animator.bodyPosition + new Vector3(0, 0.1f, 0);
                ik += " lift";
            }
            if (frame == 2)
            {
                // A fifth goal does not exist.
                animator.GetIKPosition((AvatarIKGoal)4);
            }
        }

        void LateUpdate()
        {
            if (frame > 50 || frame % 5 != 0 && frame != 1 && frame != 10 && frame != 11)
                return;
            Transform hand = bones[17];
            Transform head = bones[10];
            StringBuilder line = new StringBuilder("AnimatorHuman " + frame);
            line.Append(ik);
            line.Append(" body " + V(animator.bodyPosition));
            line.Append(" hand " + V(hand.position));
            line.Append(" to target " + F(Vector3.Distance(hand.position, kTarget)));
            line.Append(" head forward " + V(head.rotation * Vector3.forward));
            line.Append(" pivot " + V(animator.pivotPosition));
            Debug.Log(line.ToString());
        }

        private static string F(float value)
        {
            return value.ToString("0.000", CultureInfo.InvariantCulture);
        }

        private static string V(Vector3 v)
        {
            return "(" + F(v.x) + " " + F(v.y) + " " + F(v.z) + ")";
        }
    }
}

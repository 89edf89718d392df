// Script-side callers of the Animator's overloads for the engine-hosted
// tests: each member is called on an animator without a native object, so
// what reaches the engine is only what the overload passes on (the test
// replaces the internal calls with recording ones).
using NuvraEngine;

namespace NuvraTests
{
    public static class AnimatorScriptCalls
    {
        public static void Overloads()
        {
            Animator a = new Animator();
            a.Play("Walk");
            a.Play("Walk", 1);
            a.Play("Walk", 1, 0.5f);
            a.Play(7);
            a.Play(7, 2);
            a.CrossFade("Walk", 0.25f);
            a.CrossFade("Walk", 0.25f, 1);
            a.CrossFade("Walk", 0.25f, 1, 0.75f);
            a.CrossFade(7, 0.25f);
            a.CrossFade(7, 0.25f, 2);
            a.ForceNormalizedTime(0.5f);
            a.SetLookAtWeight(0.5f);
            a.SetLookAtWeight(0.5f, 0.25f);
            a.SetLookAtWeight(0.5f, 0.25f, 0.75f);
            a.SetLookAtWeight(0.5f, 0.25f, 0.75f, 0.125f);
            a.MatchTarget(new Vector3(1, 2, 3), new Quaternion(0, 0, 0, 1), AvatarTarget.LeftHand, new MatchTargetWeightMask(new Vector3(1, 0, 1), 0.5f), 0.25f);
            a.InterruptMatchTarget();
            a.animatePhysics = true;
            a.animatePhysics = false;
            a.SetFloat("Speed", 1.0f);
            a.SetFloat(5, 1.0f);
            a.SetFloat("Speed", 1.0f, 0.5f, 0.125f);
            a.SetFloat(5, 1.0f, 0.5f, 0.125f);
            a.SetBool("Go", true);
            a.SetInteger(5, 3);
            a.SetTrigger("Go");
            a.SetTrigger(5);
            a.ResetTrigger("Go");
            a.ResetTrigger(5);
            a.GetFloat("Speed");
            a.GetInteger(5);
            a.IsParameterControlledByCurve("Speed");
            a.SetIKPosition(AvatarIKGoal.RightHand, new Vector3(4, 5, 6));
            a.SetVector("Speed", new Vector3(1, 2, 3));
            a.SetQuaternion(5, new Quaternion(0, 0, 0, 1));
        }

        public static string Hashes()
        {
            return Animator.StringToHash("Walk") + "," + Animator.StringToHash("") + "," + Animator.StringToHash(null);
        }

        // What a destroyed animator answers.
        public static string Destroyed(Animator animator)
        {
            string text = animator.IsControlled(null).ToString();
            try
            {
                animator.Play("Walk");
                text += ",none";
            }
            catch (System.Exception e)
            {
                text += "," + e.GetType().Name + ":" + e.Message;
            }
            return text;
        }

        public static void LookAt(Animator animator, float weight)
        {
            animator.SetLookAtWeight(weight);
        }

        public static string Avatars(Animator animator, Avatar avatar)
        {
            animator.avatar = avatar;
            return (animator.avatar == null).ToString();
        }
    }
}

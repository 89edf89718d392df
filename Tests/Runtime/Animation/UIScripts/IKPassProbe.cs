// Sits on a humanoid whose controller has three layers, the first and the
// last asking for an IK pass. At start it builds a T-posed rig under its
// object and gives the animator a human avatar of it. For the first four
// frames each "OnAnimatorIK" logs "AnimatorHuman pass <frame> <object>
// <layer>": the animators of a frame take each layer's pass in turn.
using NuvraEngine;

namespace NuvraAnimatorFixture
{
    public class IKPassProbe : MonoBehaviour
    {
        private Animator animator;

        void Start()
        {
            animator = GetComponent<Animator>();
            TPoseRig.Build(transform);
            animator.avatar = AvatarBuilder.BuildHumanAvatar(gameObject, TPoseRig.Describe(gameObject));
        }

        void OnAnimatorIK(int layer)
        {
            if (Time.frameCount <= 4)
                Debug.Log("AnimatorHuman pass " + Time.frameCount + " " + gameObject.name + " " + layer);
        }
    }
}

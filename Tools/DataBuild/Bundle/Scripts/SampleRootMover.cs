// Sits on an animated root and takes its root motion over: the animator
// sends "OnAnimatorMove" instead of moving the root, and this script moves
// it by the animator's delta itself. Each frame it logs, numbered, the
// delta, the root's x, layer 0's state and its normalized time as
// "AnimatorMove <frame> ...".
using System.Globalization;
using NuvraEngine;

namespace NuvraSample
{
    public class SampleRootMover : MonoBehaviour
    {
        private int frame;
        private Animator animator;

        void Start()
        {
            animator = GetComponent<Animator>();
        }

        void OnAnimatorMove()
        {
            ++frame;
            Vector3 delta = animator.deltaPosition;
            transform.position = transform.position + delta;
            AnimatorStateInfo state = animator.GetCurrentAnimatorStateInfo(0);
            string name = state.IsName("Locomotion") ? "Locomotion" : state.IsName("Rest") ? "Rest" : "?";
            Debug.Log("AnimatorMove " + frame + " delta " + F(delta.x) + " root " + F(transform.position.x) + " " + name + " "
                + "hash " + Animator.StringToHash("Base." + name) + " path " + state.pathHash + " time " + F(state.normalizedTime) + " transition " + animator.IsInTransition(0));
        }

        private static string F(float value)
        {
            return value.ToString("F4", CultureInfo.InvariantCulture);
        }
    }
}

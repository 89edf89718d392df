// Sits on an animated root and logs, after the animator's pass of each
// frame, the x of the root's grandchild (the animated "Arm" below "Hips"),
// the root's speed along x (its move this frame over the frame's time) and
// the root's name, so a run of the player shows the animator writing the
// hierarchy and moving the root by its root motion.
using NuvraEngine;

namespace NuvraSample
{
    public class SampleAnimatorProbe : MonoBehaviour
    {
        private int frame;
        private float lastX;

        void Start()
        {
            lastX = transform.position.x;
        }

        void LateUpdate()
        {
            ++frame;
            float x = transform.position.x;
            float dt = Time.deltaTime;
            float speed = dt > 0.0f ? (x - lastX) / dt : 0.0f;
            lastX = x;
            Transform arm = transform.Find("Hips/Arm");
            float armX = arm != null ? arm.localPosition.x : -1.0f;
            Debug.Log("SampleAnimatorProbe frame " + frame + " arm " + Describe(armX) + " speed " + Describe(speed) + " " + name);
        }

        private static string Describe(float value)
        {
            return value.ToString("F2", System.Globalization.CultureInfo.InvariantCulture);
        }
    }
}

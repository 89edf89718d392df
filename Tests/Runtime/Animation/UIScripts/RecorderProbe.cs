// Sits on the walker (its override layer holds Arm half way to Wave's 5).
// Records the animator from frame 3 to frame 8, logging layer 0's normalized time and
// the recorded frame's time each frame; then plays the recording back:
// frame 10 seeks halfway between the second and the third recorded frame,
// which restores the second and lets the next update advance by the half
// step; the frames after it stand still until frame 13 stops the playback.
// Frame 15 cross-fades from Locomotion (Arm at 3.25 with the override) to
// Rest (2.5) over one second and frame 19 interrupts it with a cross-fade
// back: Arm goes on from where the layer was rather than jumping back. Each frame logs
// "AnimatorScript recorder <frame> ...".
using System.Globalization;
using NuvraEngine;

namespace NuvraAnimatorFixture
{
    public class RecorderProbe : MonoBehaviour
    {
        private int frame;
        private Animator animator;
        private Transform arm;
        private string note = "";
        private float recorded = -1;
        private float[] frameTimes = new float[6];

        void Start()
        {
            animator = GetComponent<Animator>();
            arm = transform.FindChild("Hips").FindChild("Arm");
        }

        void Update()
        {
            ++frame;
            note = "";
            if (frame == 3)
            {
                animator.StartRecording(0);
                note = " record";
            }
            if (frame >= 3 && frame <= 8)
            {
                recorded = recorded < 0 ? 0 : recorded + Time.deltaTime;
                frameTimes[frame - 3] = recorded;
                note += " at " + F(recorded);
            }
            if (frame == 9)
            {
                animator.StopRecording();
                animator.StartPlayback();
                note = " playback from " + F(animator.recorderStartTime) + " to " + F(animator.recorderStopTime);
            }
            if (frame == 10)
            {
                animator.playbackTime = 0.5f * (frameTimes[1] + frameTimes[2]);
                note = " seek " + F(animator.playbackTime) + " half step " + F(0.5f * (frameTimes[2] - frameTimes[1]));
            }
            if (frame == 13)
            {
                animator.StopPlayback();
                note = " stopped " + F(animator.playbackTime);
            }
            if (frame == 15)
            {
                animator.CrossFade(Animator.StringToHash("Rest"), 1, 0, 0);
                note = " to Rest";
            }
            if (frame == 19)
            {
                animator.CrossFade(Animator.StringToHash("Locomotion"), 1, 0, 0);
                note = " back to Locomotion";
            }
        }

        void LateUpdate()
        {
            if (frame > 30)
                return;
            AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
            Debug.Log("AnimatorScript recorder " + frame + note + " dt " + F(Time.deltaTime) + " time " + F(info.normalizedTime) + " arm "
                + F(arm.localPosition.x) + " transition " + animator.IsInTransition(0) + " playback " + F(animator.playbackTime));
        }

        private static string F(float value)
        {
            return value.ToString("0.0000", CultureInfo.InvariantCulture);
        }
    }
}

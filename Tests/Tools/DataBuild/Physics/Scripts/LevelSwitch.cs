// In level 0: loads the 2D level (index 1) once the touch timeline of level
// 0 is over. From then on every frame advances the clock by the same step,
// so the 2D level's fall takes the same frames in every run however long
// the frames take to draw.
using NuvraEngine;

namespace NuvraPhysicsTests
{
    public class LevelSwitch : MonoBehaviour
    {
        public const int kSwitchFrame = 20;

        void Update()
        {
            if (Time.frameCount != kSwitchFrame)
                return;
            Time.captureFramerate = 50;
            Application.LoadLevel(1);
        }
    }
}

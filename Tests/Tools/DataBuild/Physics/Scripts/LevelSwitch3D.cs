// In the 2D level: loads the 3D step level (index 2) at frame 110, after the
// 2D level's own run (100 frames) is over.
using NuvraEngine;

namespace NuvraPhysicsTests
{
    public class LevelSwitch3D : MonoBehaviour
    {
        public const int kSwitchFrame = 110;

        void Update()
        {
            if (Time.frameCount == kSwitchFrame)
                Application.LoadLevel(2);
        }
    }
}

// Logs what a skinned renderer posed by an Animator shows: its bone list
// and its bounds, which follow the animator's pose.
using NuvraEngine;

namespace NuvraSkinnedTests
{
    public class SkinProbe : MonoBehaviour
    {
        int frame;

        static string F(float v) { return v.ToString("F3"); }

        void Update()
        {
            frame++;
            if (frame > 4 && frame != 20)
                return;
            SkinnedMeshRenderer skin = GetComponent<SkinnedMeshRenderer>();
            Animator animator = GetComponent<Animator>();
            Bounds b = skin.bounds;
            Debug.Log("skin: frame " + frame + ", bones " + skin.bones.Length + ", animator " + (animator != null && animator.enabled) +
                ", center (" + F(b.center.x) + ", " + F(b.center.y) + "), extents (" + F(b.extents.x) + ", " + F(b.extents.y) + ")");
        }
    }
}

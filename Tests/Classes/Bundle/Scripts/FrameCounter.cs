// The shell tests' frame counter: every frame it stores the frame number in
// the player preferences without saving them, so only the shell's own saves
// (pause, termination) put it in the preferences file. From frame 3 on each
// frame takes a while, so a signal is likely to arrive inside one.
using System.Threading;
using NuvraEngine;

namespace ShellTest
{
    public class FrameCounter : MonoBehaviour
    {
        private int frame;

        void Update()
        {
            ++frame;
            PlayerPrefs.SetInt("ShellTest.Frames", frame);
            Debug.Log("FrameCounter frame " + frame);
            if (frame >= 3)
                Thread.Sleep(50);
        }
    }
}

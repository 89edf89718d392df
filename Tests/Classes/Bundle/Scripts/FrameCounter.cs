// The shell tests' frame counter: every frame it stores the frame number in
// the player preferences without saving them, so only the shell's own saves
// (pause, termination) put it in the preferences file. From frame 3 on each
// frame takes a while, so a signal is likely to arrive inside one. What the
// scripts read of touches, the mouse made from them and acceleration goes to
// "ShellTest.Input", one entry a change.
using System.Threading;
using NuvraEngine;

namespace ShellTest
{
    public class FrameCounter : MonoBehaviour
    {
        private int frame;
        private string input = "";

        void Update()
        {
            ++frame;
            for (int i = 0; i < Input.touchCount; ++i)
            {
                Touch touch = Input.GetTouch(i);
                if (touch.phase == TouchStage.Began || touch.phase == TouchStage.Ended)
                    input += "touch " + touch.touchId + " " + touch.phase + " " + touch.position + ";";
            }
            if (Input.GetMouseButtonDown(0))
                input += "mouse down " + Input.mousePosition + ";";
            if (Input.GetMouseButtonUp(0))
                input += "mouse up;";
            if (Input.acceleration != Vector3.zero && input.IndexOf("acceleration") < 0)
                input += "acceleration " + Input.acceleration + ";";
            PlayerPrefs.SetString("ShellTest.Input", input);
            PlayerPrefs.SetInt("ShellTest.Frames", frame);
            Debug.Log("FrameCounter frame " + frame);
            if (frame >= 3)
                Thread.Sleep(50);
        }
    }
}

// The shell tests' frame counter: every frame it stores the frame number in
// the player preferences without saving them, so only the shell's own saves
// (pause, termination) put it in the preferences file. From frame 3 on each
// frame takes a while, so a signal is likely to arrive inside one. What the
// scripts read of touches, the mouse made from them and acceleration goes to
// "ShellTest.Input", one entry a change. Once a remote notification has
// arrived the counter registers for more and schedules a local notification
// that is already due; what it then reads of both received lists and of the
// registration goes to "ShellTest.Notifications". The presses and releases
// that its OnGUI sees go to "ShellTest.GUI" as type and x, "away" for a
// position far outside the screen.
using System;
using System.Threading;
using NuvraEngine;

namespace ShellTest
{
    public class FrameCounter : MonoBehaviour
    {
        private int frame;
        private string input = "";
        private bool notified;
        private string gui = "";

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
            ReadNotifications();
            PlayerPrefs.SetInt("ShellTest.Frames", frame);
            Debug.Log("FrameCounter frame " + frame);
            if (frame >= 3)
                Thread.Sleep(50);
        }

        void OnGUI()
        {
            Event current = Event.current;
            if (current.type != EventType.MouseDown && current.type != EventType.MouseUp)
                return;
            float x = current.mousePosition.x;
            gui += (int)current.type + " " + (x > 1e30f ? "away" : x.ToString()) + ";";
            PlayerPrefs.SetString("ShellTest.GUI", gui);
        }

        void ReadNotifications()
        {
            if (!notified && NotificationServices.remoteNotificationCount > 0)
            {
                notified = true;
                NotificationServices.RegisterForRemoteNotificationTypes(RemoteNotificationType.Alert);
                LocalNotification due = new LocalNotification();
                due.alertBody = "Stamina is full";
                due.fireDate = DateTime.UtcNow.AddMinutes(-1);
                NotificationServices.ScheduleLocalNotification(due);
            }
            if (!notified)
                return;
            RemoteNotification remote = NotificationServices.GetRemoteNotification(0);
            string text = remote.alertBody + " " + remote.applicationIconBadgeNumber + " " + remote.userInfo["guild"] + "|";
            foreach (LocalNotification local in NotificationServices.localNotifications)
                text += local.alertBody + ";";
            PlayerPrefs.SetString("ShellTest.Notifications", text + "|" + NotificationServices.registrationError);
        }
    }
}

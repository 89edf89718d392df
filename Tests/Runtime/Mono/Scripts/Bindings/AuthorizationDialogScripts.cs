// Script-side callers for the user-authorization dialog tests.
using System.Reflection;
using NuvraEngine;

namespace NuvraTests
{
    public static class AuthorizationDialogCalls
    {
        public static string Request(int mode)
        {
            return Application.RequestUserAuthorization((UserAuthorization)mode).isDone + "|" + Screen.width + "x" + Screen.height;
        }

        public static string WindowRect(object dialog)
        {
            FieldInfo field = dialog.GetType().GetField("windowRect", BindingFlags.Instance | BindingFlags.NonPublic);
            Rect r = (Rect)field.GetValue(dialog);
            return r.x + "," + r.y + "," + r.width + "," + r.height;
        }
    }
}

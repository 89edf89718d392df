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

        public static int SkinCount()
        {
            return Resources.FindObjectsOfTypeAll(typeof(GUISkin)).Length;
        }

        // Runs the dialog's OnGUI under a skin of the caller's own: whether
        // that skin is current again afterwards.
        public static bool KeepsTheCallersSkin(object dialog)
        {
            GUISkin mine = ScriptableObject.CreateInstance<GUISkin>();
            GUI.skin = mine;
            MethodInfo onGUI = dialog.GetType().GetMethod("OnGUI", BindingFlags.Instance | BindingFlags.NonPublic);
            onGUI.Invoke(dialog, null);
            bool kept = GUI.skin == mine;
            GUI.skin = null;
            Object.DestroyImmediate(mine);
            return kept;
        }
    }
}

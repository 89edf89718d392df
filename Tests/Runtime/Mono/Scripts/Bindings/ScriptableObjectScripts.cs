// Script-side callers of ScriptableObject for the native binding tests.
using System;
using NuvraEngine;
using Object = NuvraEngine.Object;

namespace NuvraTests
{
    public static class ScriptableObjectCalls
    {
        // SetDirty on a live instance, then on the same one destroyed.
        public static string SetDirtyLiveAndDestroyed()
        {
            PlainScriptable live = ScriptableObject.CreateInstance<PlainScriptable>();
            live.SetDirty();
            string text = (live != null ? "live" : "null") + "|";
            Object.DestroyImmediate(live);
            try
            {
                live.SetDirty();
                text += "dirty";
            }
            catch (NullReferenceException e)
            {
                text += "NullReferenceException:" + e.Message;
            }
            return text;
        }
    }
}

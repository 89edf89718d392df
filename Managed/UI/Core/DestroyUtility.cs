// Destroying engine objects the way that suits play mode and the editor.
namespace NuvraEngine.UI
{
    public static class DestroyUtility
    {
        // While playing a game object leaves its parent at once and is
        // destroyed at the end of the frame.
        public static void DestroyDetached(Object target)
        {
            if (target == null)
                return;
            if (Application.isPlaying)
            {
                GameObject gameObject = target as GameObject;
                if (gameObject != null)
                    gameObject.transform.parent = null;
                Object.Destroy(target);
            }
            else
                Object.DestroyImmediate(target);
        }

        public static void DestroyNowInEditor(Object target)
        {
            if (target == null)
                return;
            if (Application.isEditor)
                Object.DestroyImmediate(target);
            else
                Object.Destroy(target);
        }
    }
}

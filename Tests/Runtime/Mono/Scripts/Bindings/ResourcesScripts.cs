// Script-side callers of Resources for the native Resources tests.
using NuvraEngine;

namespace NuvraTests
{
    public static class ResourcesCalls
    {
        private static bool Holds(Object[] objects, Object target)
        {
            foreach (Object candidate in objects)
            {
                if (ReferenceEquals(candidate, target))
                    return true;
            }
            return false;
        }

        // "all|through Object|typed|including assets" for a game object that
        // is hidden from saving.
        public static string FindsHiddenObjects()
        {
            GameObject hidden = new GameObject("hidden probe");
            hidden.hideFlags = HideFlags.DontSave;
            return Holds(Resources.FindObjectsOfTypeAll(typeof(GameObject)), hidden) + "|"
                + Holds(Object.FindObjectsOfTypeAll(typeof(GameObject)), hidden) + "|"
                + Holds(Resources.FindObjectsOfTypeAll<GameObject>(), hidden) + "|"
                + Holds(Object.FindObjectsOfTypeIncludingAssets(typeof(GameObject)), hidden);
        }

        public static bool AssetAtPathIsNull()
        {
            return Resources.LoadAssetAtPath("Assets/anything.prefab", typeof(Object)) == null
                && Resources.LoadAssetAtPath<GameObject>("Assets/anything.prefab") == null;
        }
    }
}

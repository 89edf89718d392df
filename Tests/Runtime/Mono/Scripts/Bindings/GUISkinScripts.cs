// Script-side callers for the GUI skin tests.
using NuvraEngine;

namespace NuvraTests
{
    public static class GUISkinCalls
    {
        // Styles converted from names: without a current skin, in a skin
        // (case ignored, custom styles included) and for a missing name; a
        // style's name set to null reads "".
        public static string StylesByName()
        {
            GUIStyle noSkin = "button";
            GUISkin skin = ScriptableObject.CreateInstance<GUISkin>();
            GUIStyle custom = new GUIStyle();
            custom.name = "heading";
            skin.customStyles = new[] { custom };
            GUI.skin = skin;
            GUIStyle button = "BUTTON";
            GUIStyle heading = "Heading";
            GUIStyle missing = "nothing";
            // The shared error style stands in for both missing ones.
            string text = (noSkin.name == "" && noSkin == missing) + "|" + (button == skin.button) + "|" + (heading == custom) +
                "|" + (missing != skin.label) + "|" + (skin.FindStyle("nothing") == null) + "|" + button;
            GUIStyle unnamed = new GUIStyle();
            unnamed.name = null;
            GUI.skin = null;
            Object.DestroyImmediate(skin);
            return text + "|" + (unnamed.name == "");
        }
    }
}

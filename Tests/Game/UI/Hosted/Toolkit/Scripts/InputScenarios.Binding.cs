// Member bindings: the hosted checks convert between a component's fields;
// in the timeline a binding writes the hover tip's fade into a label.
using NuvraEngine;

namespace ToolkitTest
{
    // Fields and a property a binding can name.
    public class BoundValues : MonoBehaviour
    {
        public int count;
        public float level;
        public string text;
        public string Text { get { return text; } set { text = value; } }
    }

    public partial class InputScenarios
    {
        private UITextLabel fadeLabel;

        private void BindingChecks()
        {
            GameObject go = Plain("Bound");
            BoundValues a = go.AddComponent<BoundValues>();
            BoundValues b = go.AddComponent<BoundValues>();
            UIMemberReference count = new UIMemberReference(b, "count");
            object[,] ints = { { "12", 12 }, { 2.5f, 2 }, { 3.5f, 4 }, { "twelve", 4 } };
            for (int i = 0; i < ints.GetLength(0); ++i)
            {
                bool ok = count.SetValue(ints[i, 0]);
                Check(b.count == (int)ints[i, 1] && ok == (i < 3), ints[i, 0] + " written to an int gives " + ints[i, 1] + ", not " + b.count);
            }

            // A float bound to a text property, every frame.
            UIMemberBinding binding = go.AddComponent<UIMemberBinding>();
            binding.source = new UIMemberReference(a, "level");
            binding.target = new UIMemberReference(b, "Text");
            a.level = 0.25f;
            binding.Synchronize();
            Check(b.text == "0.25", "a float bound to a text property writes its invariant text, not " + b.text);

            // Both ways: nothing between different types; the source wins.
            binding.direction = UIMemberBinding.BindingDirection.BothWays;
            b.text = "kept";
            binding.Synchronize();
            Check(b.text == "kept", "both ways between a float and a text does nothing");
            binding.source = new UIMemberReference(a, "count");
            binding.target = new UIMemberReference(b, "count");
            a.count = 5;
            binding.Synchronize();
            b.count = 9;
            binding.Synchronize();
            Check(a.count == 9 && b.count == 9, "both ways, a changed target flows back to the source");
            a.count = 1;
            b.count = 2;
            binding.Synchronize();
            Check(a.count == 1 && b.count == 1, "both ways, the source wins when both changed");
            NuvraEngine.Object.Destroy(binding);

            // Equality, the shared hash and cached look-ups.
            UIMemberReference same = new UIMemberReference(b, "count");
            Check(same.Equals(count) && same.GetHashCode() == new UIMemberReference().GetHashCode() && new UIMemberReference().Equals(null),
                  "two references to one member are equal and every reference hashes alike");
            count.Assign(b, "level");
            count.SetValue(7);
            Check(b.count == 7 && b.level == 0f, "an assigned name waits for the cached member to be dropped");
            count.ForgetLookup();
            count.SetValue("1.5");
            Check(b.level == 1.5f, "after forgetting, the new name is used");

            // Names from data reach the script's members only.
            string[] engineMembers = { "enabled", "name", "useGUILayout", "tag" };
            for (int i = 0; i < engineMembers.Length; ++i)
            {
                UIMemberReference r = new UIMemberReference(a, engineMembers[i]);
                Check(!r.Lookup() && !r.SetValue(engineMembers[i] == "enabled" ? (object)false : "x") && a.enabled && go.name == "Bound",
                      "the engine's own member " + engineMembers[i] + " is out of reach");
            }
            NuvraEngine.Object.Destroy(go);
        }

        // A label that a binding keeps showing the hover tip's fade.
        private void BuildFadeLabel()
        {
            fadeLabel = UIToolkitUtil.CreateWidget<UITextLabel>(root.gameObject);
            fadeLabel.name = "FadeLabel";
            fadeLabel.bitmapFont = font;
            fadeLabel.overflowMode = UITextLabel.Overflow.GrowBoth;
            fadeLabel.depth = 40;
            fadeLabel.cachedTransform.localPosition = new Vector3(-200f, -420f, 0f);
            UIMemberBinding binding = fadeLabel.gameObject.AddComponent<UIMemberBinding>();
            binding.source = new UIMemberReference(tip, "currentAlpha");
            binding.target = new UIMemberReference(fadeLabel, "text");
        }

        private void ReportFadeLabel()
        {
            Say("fade label " + (fadeLabel.text == tip.currentAlpha.ToString(System.Globalization.CultureInfo.InvariantCulture) ? "follows" : "does not follow") + " the tip at " + fadeLabel.text);
        }
    }
}

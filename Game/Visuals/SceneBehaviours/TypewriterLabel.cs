// Types a text into its label one visible character at a time. A markup
// tag between square brackets is held back and shown whole when its
// closing bracket comes, so colour codes never show half-typed.
using System;
using System.Collections;
using NuvraEngine;

public class TypewriterLabel : MonoBehaviour
{
    public const float CharacterDelay = 0.055f;
    public const string TypeRoutineName = "TypeRoutine";

    public UITextLabel label;
    public string fullText = "";
    // Whether the routine has a character still to show.
    [NonSerialized] private bool running;

    // True while the shown label is still typing its text in: what it
    // shows then is not yet what it says.
    public bool Typing { get { return running && label != null && gameObject.activeInHierarchy; } }

    // Whether any shown label under the root is still typing.
    public static bool AnyTyping(GameObject root)
    {
        if (root == null) return false;
        foreach (TypewriterLabel t in root.GetComponentsInChildren<TypewriterLabel>())
            if (t.Typing) return true;
        return false;
    }

    public void SetText(string text)
    {
        fullText = text ?? "";
        Restart();
    }

    public string GetText() { return fullText; }

    public void Restart()
    {
        if (label == null) label = GetComponent<UITextLabel>();
        if (label == null) return;
        StopAllCoroutines();
        label.text = "";
        running = true;
        StartCoroutine(TypeRoutineName);
    }

    public IEnumerator TypeRoutine()
    {
        string pending = "";
        bool visible = true;
        foreach (char c in fullText ?? "")
        {
            if (c == '[') visible = false;
            else if (c == ']') visible = true;
            if (visible)
            {
                label.text = label.text + pending + c;
                pending = "";
                yield return new WaitForSeconds(CharacterDelay);
            }
            else pending += c;
        }
        running = false;
    }
}

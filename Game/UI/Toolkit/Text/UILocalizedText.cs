// Writes the text of a language-table key into the widget beside it: into a
// label, into the default text of the text input that shows that label, or,
// on a sprite, as its sprite name. It follows the active language.
using NuvraEngine;

public class UILocalizedText : MonoBehaviour
{
    // The key; when empty, the label's own text becomes the key on first use.
    public string key;
    [System.NonSerialized] private bool started;

    public string value
    {
        set
        {
            if (string.IsNullOrEmpty(value)) return;
            UIWidget w = GetComponent<UIWidget>();
            UITextLabel lbl = w as UITextLabel;
            UIAtlasSprite sprite = w as UIAtlasSprite;
            if (lbl != null)
            {
                UITextInput input = UIToolkitUtil.FindUpwards<UITextInput>(gameObject);
                if (input != null && input.label == lbl) input.defaultText = value;
                else lbl.text = value;
            }
            else if (sprite != null)
            {
                sprite.spriteName = value;
                sprite.MakePixelPerfect();
            }
        }
    }

    public void Localise()
    {
        if (string.IsNullOrEmpty(key))
        {
            UITextLabel lbl = GetComponent<UITextLabel>();
            if (lbl != null) key = lbl.text;
        }
        if (!string.IsNullOrEmpty(key)) value = UILanguageTable.Translate(key);
    }

    // The language table's change broadcast.
    private void OnLanguageChanged()
    {
        if (started) Localise();
    }

    private void OnEnable()
    {
        if (started) Localise();
    }

    private void Start()
    {
        started = true;
        Localise();
    }
}

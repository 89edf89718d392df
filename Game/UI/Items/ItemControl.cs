// The least shape of a list's item control: a button that keeps the entry
// it shows and writes the entry's name into its name label where its prefab
// has one. The item controls of the typed lists derive from it until they
// show more.
using NuvraEngine;

public class ItemControl : ButtonBase
{
    public UITextLabel nameLabel;

    protected void ShowName(string text)
    {
        if (nameLabel != null) nameLabel.text = text ?? "";
    }
}

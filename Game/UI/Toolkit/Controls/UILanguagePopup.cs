// Turns the option popup beside it into the language chooser: its items are
// the language table's names, its value the active language, and a pick
// switches the language.
using NuvraEngine;

public class UILanguagePopup : MonoBehaviour
{
    [System.NonSerialized] public UIOptionPopup popup;

    private void Start()
    {
        popup = GetComponent<UIOptionPopup>();
        if (popup == null) return;
        string[] names = UILanguageTable.languageNames;
        if (names != null)
        {
            popup.items.Clear();
            popup.items.AddRange(names);
            popup.value = UILanguageTable.activeLanguage;
        }
        // Hooked after the first value, which must not be written back.
        UIEventCallback.Add(popup.changeCallbacks, OnSelectionChanged);
    }

    private void OnSelectionChanged()
    {
        if (UIOptionPopup.current != null) UILanguageTable.activeLanguage = UIOptionPopup.current.value;
    }
}

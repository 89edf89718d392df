// A choice among a list of strings, reported through change callbacks with
// the popup as current. For now this holds the value and its report only:
// the drop-down list that lets the player pick an item is not built yet.
using System.Collections.Generic;
using NuvraEngine;

public class UIOptionPopup : UIControlBase
{
    public delegate void SelectionChanged(string item);

    public static UIOptionPopup current;

    public List<string> items = new List<string>();
    public List<UIEventCallback> changeCallbacks = new List<UIEventCallback>();
    [SerializeField] protected string selectedItem;
    public SelectionChanged selectionChangedHandler;
    // The items are text keys, shown translated.
    public bool isLocalized;

    public string value
    {
        get { return selectedItem; }
        set
        {
            selectedItem = value;
            if (selectedItem != null) NotifyChange();
        }
    }

    public string selection
    {
        get { return value; }
        set { this.value = value; }
    }

    // Runs the handler and the change callbacks with this popup as current.
    // A change made from inside them is stored but not reported again, and
    // the popup that was current before is current again afterwards, even
    // when a callback throws.
    public void NotifyChange()
    {
        if (current == this) return;
        UIOptionPopup before = current;
        current = this;
        try
        {
            if (selectionChangedHandler != null) selectionChangedHandler(selectedItem);
            if (UIEventCallback.IsValid(changeCallbacks)) UIEventCallback.Execute(changeCallbacks);
        }
        finally
        {
            current = before;
        }
    }

    // Text keys follow the active language.
    private void OnLanguageChanged()
    {
        if (isLocalized) NotifyChange();
    }

    private void Start()
    {
        if (!Application.isPlaying) return;
        if (string.IsNullOrEmpty(selectedItem))
        {
            if (items.Count > 0) value = items[0];
        }
        else
        {
            string stored = selectedItem;
            selectedItem = null;
            value = stored;
        }
    }
}

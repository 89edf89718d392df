// Keeps a choice across runs in the player preferences: the value of an
// option popup or the state of a check toggle on the same object, or else
// which of the check toggles below the object is checked. The choice is
// restored on enable and saved on every change (a group of toggles: on
// disable).
using NuvraEngine;

public class UIPrefsBinding : MonoBehaviour
{
    private const string KeyPrefix = "PrefsBinding:";

    public string keyName;
    [System.NonSerialized] private UIOptionPopup popup;
    [System.NonSerialized] private UICheckToggle toggle;
    [System.NonSerialized] private UIEventCallback popupEntry;
    [System.NonSerialized] private UIEventCallback toggleEntry;

    public string key { get { return string.IsNullOrEmpty(keyName) ? KeyPrefix + name : keyName; } }

    private void Awake()
    {
        popup = GetComponent<UIOptionPopup>();
        toggle = GetComponent<UICheckToggle>();
    }

    private void OnEnable()
    {
        if (popup != null) popupEntry = UIEventCallback.Add(popup.changeCallbacks, SaveSelection);
        if (toggle != null) toggleEntry = UIEventCallback.Add(toggle.changeCallbacks, SaveState);
        if (popup != null)
        {
            string stored = PlayerPrefs.GetString(key);
            if (!string.IsNullOrEmpty(stored)) popup.value = stored;
            return;
        }
        if (toggle != null)
        {
            toggle.value = PlayerPrefs.GetInt(key, 1) != 0;
            return;
        }
        string checkedName = PlayerPrefs.GetString(key);
        UICheckToggle[] toggles = GetComponentsInChildren<UICheckToggle>(true);
        for (int i = 0; i < toggles.Length; ++i) toggles[i].value = toggles[i].name == checkedName;
    }

    private void OnDisable()
    {
        if (toggle != null && toggleEntry != null) UIEventCallback.Remove(toggle.changeCallbacks, toggleEntry);
        if (popup != null && popupEntry != null) UIEventCallback.Remove(popup.changeCallbacks, popupEntry);
        if (popup != null || toggle != null) return;
        UICheckToggle[] toggles = GetComponentsInChildren<UICheckToggle>(true);
        for (int i = 0; i < toggles.Length; ++i)
        {
            if (!toggles[i].value) continue;
            PlayerPrefs.SetString(key, toggles[i].name);
            return;
        }
    }

    public void SaveSelection()
    {
        if (UIOptionPopup.current != null) PlayerPrefs.SetString(key, UIOptionPopup.current.value ?? "");
    }

    public void SaveState()
    {
        if (UICheckToggle.current != null) PlayerPrefs.SetInt(key, UICheckToggle.current.value ? 1 : 0);
    }
}

// Shows and hides objects as the toggle on this object changes.
using System.Collections.Generic;
using NuvraEngine;

public class UIToggleObjects : MonoBehaviour
{
    public List<GameObject> showWhenChecked = new List<GameObject>();
    public List<GameObject> showWhenUnchecked = new List<GameObject>();
    public GameObject legacyTarget;
    public bool legacyInvert;

    private void Awake()
    {
        if (legacyTarget != null)
        {
            if (showWhenChecked.Count == 0 && showWhenUnchecked.Count == 0)
            {
                if (legacyInvert) showWhenUnchecked.Add(legacyTarget);
                else showWhenChecked.Add(legacyTarget);
            }
            else
            {
                legacyTarget = null;
            }
        }
        UICheckToggle toggle = GetComponent<UICheckToggle>();
        if (toggle != null) UIEventCallback.Add(toggle.changeCallbacks, ApplyToggle);
    }

    public void ApplyToggle()
    {
        bool on = UICheckToggle.current.value;
        if (!enabled) return;
        for (int i = 0; i < showWhenChecked.Count; ++i) SetTargetActive(showWhenChecked[i], on);
        for (int i = 0; i < showWhenUnchecked.Count; ++i) SetTargetActive(showWhenUnchecked[i], !on);
    }

    public void SetTargetActive(GameObject go, bool state)
    {
        if (go != null) UIToolkitUtil.SetObjectActive(go, state);
    }
}

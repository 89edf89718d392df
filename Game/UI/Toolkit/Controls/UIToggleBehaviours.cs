// Enables and disables behaviours as the toggle on this object changes.
using System.Collections.Generic;
using NuvraEngine;

public class UIToggleBehaviours : MonoBehaviour
{
    public List<MonoBehaviour> enableWhenChecked = new List<MonoBehaviour>();
    public List<MonoBehaviour> enableWhenUnchecked = new List<MonoBehaviour>();
    public MonoBehaviour legacyTarget;
    public bool legacyInvert;

    private void Awake()
    {
        if (legacyTarget != null)
        {
            if (enableWhenChecked.Count == 0 && enableWhenUnchecked.Count == 0)
            {
                if (legacyInvert) enableWhenUnchecked.Add(legacyTarget);
                else enableWhenChecked.Add(legacyTarget);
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
        if (!enabled) return;
        bool on = UICheckToggle.current.value;
        for (int i = 0; i < enableWhenChecked.Count; ++i)
            if (enableWhenChecked[i] != null) enableWhenChecked[i].enabled = on;
        for (int i = 0; i < enableWhenUnchecked.Count; ++i)
            if (enableWhenUnchecked[i] != null) enableWhenUnchecked[i].enabled = !on;
    }
}

// What a mission's button shares in the chapter window and in the mission
// lists: the mission it shows, its name on the button's label and the
// sprite of its state. Each kind gives the state its own look.
using System;
using NuvraEngine;

public abstract class MissionButtonBase : ButtonBase
{
    public UIAtlasSprite stateSprite;
    [NonSerialized] public Mission mission;

    public UITextLabel nameLabel
    {
        get
        {
            UITextLabel l = labelWidget as UITextLabel;
            if (l != null) return l;
            // By name, so a hidden label is found too.
            Transform t = HasObject ? transform.Find("Label") : null;
            return t == null ? null : t.GetComponent<UITextLabel>();
        }
    }

    // Shows the mission's short name, then its state; null changes nothing
    // shown.
    public void SetMission(Mission mission)
    {
        this.mission = mission;
        if (mission == null) return;
        SetName(mission.GetShortName());
        ShowState(mission.GetStateText());
    }

    protected abstract void ShowState(string state);

    protected void SetName(string text)
    {
        UITextLabel l = nameLabel;
        if (l != null) l.text = text ?? "";
    }
}

// One mission of a stage list: its name, its state mark, the level it
// needs while out of reach, and a special look for marked missions. A tap
// enters the mission when the player has stamina left, else asks for the
// team's state and offers stamina.
using System;
using NuvraEngine;

public class MissionRowItem : ButtonBase
{
    public const string LockPrefix = "[-]";
    public const string LevelSuffixKey = "mission_row_level_suffix";
    public const string MarkedSprite = "mission_row_marked";
    public const string PlainSprite = "mission_row_plain";
    public const int StaminaPropSid = 71001;
    public const int JoinMode = 3;
    public const int StaminaBoxMode = 1;

    public UIAtlasSprite stateSprite;
    public GameObject markedLook;
    public GameObject normalLook;
    [NonSerialized] public Mission mission;
    public UITextLabel nameLabel;
    public UITextLabel lockLabel;
    // The decoration shown over a mission its sample marks.
    public GameObject decoration;

    // What a row shows for a state: the mark (and its sprite), the current
    // mission's look, the lock.
    public static bool ShowsStateMark(string state) { return state == Mission.AvailableText || state == Mission.CompletedText; }
    public static bool IsCurrent(string state) { return state == Mission.AvailableText; }
    public static bool ShowsLock(string state) { return state == Mission.NotOpenText; }

    public static string LockText(int requiredLevel, string levelSuffix)
    {
        return LockPrefix + requiredLevel.ToString(System.Globalization.CultureInfo.InvariantCulture) + levelSuffix;
    }

    // A mission its sample marks: the first of its flags reads 1.
    public static bool IsMarked(MissionSample sample)
    {
        return sample != null && sample.textList7.Length > 0 && GameUtil.ParseInt(sample.textList7[0]) == 1;
    }

    public void Set(Mission value)
    {
        mission = value;
        if (value == null) return;
        string state = value.GetStateText();
        bool marked = ShowsStateMark(state);
        if (stateSprite != null)
        {
            stateSprite.gameObject.SetActive(marked);
            if (marked) stateSprite.spriteName = state;
        }
        if (IsCurrent(state))
        {
            GamePrefs.SetInt(GuideManager.CurrentMissionKey, value.sid);
            if (normalLook != null) normalLook.SetActive(false);
            if (markedLook != null) markedLook.SetActive(true);
        }
        if (nameLabel != null) nameLabel.text = value.GetName();
        bool locked = ShowsLock(state);
        if (lockLabel != null)
        {
            lockLabel.gameObject.SetActive(locked);
            if (locked) lockLabel.text = LockText(value.GetRequiredLevel(), TextTableManager.GetInstance().GetText(LevelSuffixKey));
        }
        bool decorated = IsMarked(value.GetSample());
        if (decoration != null) decoration.SetActive(decorated);
        UIPushButton button = HasObject ? GetComponent<UIPushButton>() : null;
        if (button != null)
        {
            string sprite = decorated ? MarkedSprite : PlainSprite;
            button.normalSpriteName = sprite;
            button.hoverSpriteName = sprite;
        }
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        GuideManager.GetInstance().NextGuideStep();
        if (mission == null) { MaskWindow.Unlock(); return; }
        Mission entered = mission;
        if (PlayerManager.GetInstance().player.GetStamina() != 0)
        {
            FuBenManager.GetInstance().currentMissionId = entered.sid;
            WindowManager.get_Instance().OpenWindowWithCallback<MissionJoinWindow>(delegate(MissionJoinWindow w)
            {
                w.ShowMission(entered, JoinMode);
            });
            return;
        }
        TeamStatePort port = PortRegistry.get_Instance().GetPort(typeof(TeamStatePort).Name) as TeamStatePort;
        if (port == null) { MaskWindow.Unlock(); return; }
        port.Access(delegate { OpenStaminaBox(entered.sid); });
    }

    public static void OpenStaminaBox(int missionSid)
    {
        bool holdsStamina = StorageManager.GetInstance().GetPropCount(StaminaPropSid) >= 1;
        WindowManager.get_Instance().OpenPopupWithCallback<TiliMessageWindow>(delegate(TiliMessageWindow w)
        {
            if (holdsStamina) w.HideAndReset();
            w.Init(missionSid, StaminaBoxMode);
        });
    }
}

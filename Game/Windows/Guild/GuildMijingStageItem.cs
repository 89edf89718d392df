// One secret realm of the list: its picture, name and state, and how far
// the guild has got in it. The row follows its realm's own change channel:
// a realm that opens while the row shows it gets the list window's opened
// effect once. A realm the guild's realm building is not yet high enough
// for shows the level it needs. The opening controls ask how to pay, each
// in its own mode (a plain member below the level at which the realms'
// feature opens is refused, told that level), the entering control enters
// an opened realm at the level it needs.
using System;
using NuvraEngine;

public class GuildMijingStageItem : MonoBehaviour
{
    public const string OpenedTextKey = "guild_realm_opened";
    public const string ClosedTextKey = "guild_realm_closed";
    // The refusal's text of each opening mode, with the level needed.
    public static readonly string[] MemberLevelTextKeys = { "guild_realm_member_level", "guild_realm_member_level_2" };
    // The realms' feature in the level-up reward table.
    public const int RealmFeature = 3;
    public const int PlainMemberPost = 4;
    public const string LevelTooLowTextKey = "guild_realm_level_low";
    public const string NotOpenTextKey = "guild_realm_not_open";
    public const string ProgressTextKey = "guild_realm_progress";
    public const string LockedTextKey = "guild_realm_locked";
    public const string AlreadyOpenTextKey = "guild_realm_already_open";
    public const string RealmBuildingKey = GuildManager.FourthKey;
    public const string IconPrefix = "Textures/guild_realm_icon_";
    // A closed or locked realm's picture is tinted blue, light enough
    // that the realm still shows through it.
    public static readonly Color ClosedTint = new Color(0.55f, 0.7f, 1f, 1f);
    public const string EffectName = "OpenedEffect";
    public const int ClosedSound = 600067;

    public UITextLabel nameLabel;
    public UITextLabel stateLabel;
    public UITextLabel percentLabel;
    public UITextureImage icon;
    // The running, closed and cleared marks.
    public GameObject activeObject;
    public GameObject inactiveObject;
    public GameObject completeObject;
    // The row's opening and entry: each is shut while its realm cannot take
    // it (an open realm is not opened again, a closed one not entered), and
    // a tap on it says why.
    public ButtonBase openButton;
    public ButtonBase enterButton;
    [NonSerialized] public GuildMijingInfo realm;
    [NonSerialized] public GuildMijingListWindow owner;
    [NonSerialized] public bool unlocked;
    // The realm was closed when the row last showed it.
    [NonSerialized] public bool wasInactive;
    [NonSerialized] public int effectsShown;
    private Action<int> listener;
    private string followed;

    public void SetData(GuildMijingInfo r, GuildMijingListWindow window)
    {
        StopFollowing();
        realm = r;
        owner = window;
        if (r != null)
        {
            followed = r.ChangeEventName;
            listener = delegate { if (this != null && realm != null) Refresh(); };
            EventDispatcher.AddEventListener(GuildMijingInfo.RealmEventId, followed, listener);
        }
        unlocked = r != null && IsUnlocked(GuildManager.GetInstance().GetBuildingLevel(RealmBuildingKey), r.number);
        Refresh();
        if (r != null && icon != null && GuildActivityPanel.IsPictureName(r.pictureName))
            ResourcesManager.get_Instance().LoadBundle(IconPrefix + r.pictureName, icon);
    }

    public static bool IsUnlocked(int buildingLevel, int needed) { return buildingLevel >= needed; }

    // The progress text of an unlocked realm, or the building level a
    // locked one needs.
    public static string PercentText(bool unlocked, int progress, int neededLevel)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        if (unlocked) return texts.GetText(ProgressTextKey) + " " + progress + "%";
        // The building a locked realm waits for, by its name in the table.
        GuildSample building = GuildSampleManager.GetInstance().GetSample(GameUtil.ParseInt(RealmBuildingKey));
        return texts.GetTextWithOneArg(LockedTextKey, building == null ? "" : building.name) + neededLevel;
    }

    // Why the row's opening or entry cannot be taken now; null when it can.
    // An open realm is not opened again (the server refuses it too); a
    // realm not open is not entered.
    public static string OpenRefusal(bool open) { return open ? WindowManager.Text(AlreadyOpenTextKey) : null; }

    public static string EnterRefusal(bool open) { return open ? null : WindowManager.Text(NotOpenTextKey); }

    private static void Shut(ButtonBase button, string why)
    {
        if (button == null) return;
        button.offText = why;
        button.SetDisabled(why != null);
    }

    // The row shows its realm again, as it stands now.
    public void Refresh()
    {
        if (realm == null) return;
        bool active = realm.open;
        if (wasInactive && active) ShowOpenedEffect();
        wasInactive = !active;
        if (nameLabel != null) nameLabel.text = realm.name;
        if (stateLabel != null) stateLabel.text = WindowManager.Text(active ? OpenedTextKey : ClosedTextKey);
        Show(activeObject, false);
        Show(inactiveObject, false);
        Show(completeObject, false);
        if (percentLabel != null) percentLabel.text = PercentText(unlocked, realm.state, realm.number);
        // A realm the building is not high enough for is neither opened nor
        // entered: both controls are shut and say the level it needs.
        string locked = unlocked ? null : PercentText(false, realm.state, realm.number);
        Shut(openButton, locked ?? OpenRefusal(active));
        Shut(enterButton, locked ?? EnterRefusal(active));
        if (!unlocked)
        {
            if (icon != null) icon.color = ClosedTint;
            return;
        }
        if (active)
        {
            if (icon != null) icon.color = Color.white;
            Show(completeObject, realm.state > 99);
            Show(activeObject, true);
        }
        else
        {
            SoundManager sound = SoundManager.GetInstance();
            if (sound != null) sound.PlaySound(ClosedSound);
            if (icon != null) icon.color = ClosedTint;
            Show(inactiveObject, true);
        }
    }

    private void ShowOpenedEffect()
    {
        GuildMijingListWindow window = GuildMijingListWindow.current;
        if (window == null || window.isDestroyed || window.openedEffectPrefab == null) return;
        GameObject effect = UIToolkitUtil.AddChild(gameObject, window.openedEffectPrefab);
        effect.name = EffectName;
        effect.SetActive(true);
        effectsShown++;
    }

    private static void Show(GameObject g, bool on) { if (g != null) g.SetActive(on); }

    private void StopFollowing()
    {
        if (listener != null) EventDispatcher.RemoveEventListener(GuildMijingInfo.RealmEventId, followed, listener);
        listener = null;
        followed = null;
    }

    public void OnDestroy() { StopFollowing(); }

    // A plain member below the feature's level may not open a realm.
    public static bool IsOpeningRefused(int post, int level, int featureLevel)
    {
        return post == PlainMemberPost && level < featureLevel;
    }

    public void OpenSelect() { OpenSelect(0); }

    public void OpenSelect(int mode)
    {
        GuildMijingInfo r = realm;
        Guild g = GuildManager.GetInstance().guild;
        int needed = LevelupRewardManager.GetInstance().GetFeatureLevel(RealmFeature);
        if (g != null && IsOpeningRefused(g.position, PlayerManager.GetInstance().player.level, needed))
        {
            string key = MemberLevelTextKeys[mode == 1 ? 1 : 0];
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetTextWithOneArg(key, needed));
            return;
        }
        WindowManager.get_Instance().OpenPopupWithCallback<GuildMijingOpenSelectWindow>(delegate(GuildMijingOpenSelectWindow w) { w.Init(r, mode); });
    }

    public void OnEnter()
    {
        GuildMijingInfo r = realm;
        WindowManager windows = WindowManager.get_Instance();
        if (r == null || !r.open) windows.ShowMessageLine(WindowManager.Text(NotOpenTextKey));
        else if (PlayerManager.GetInstance().player.level < r.requiredLevel)
            windows.ShowMessageLine(TextTableManager.GetInstance().GetTextWithOneArg(LevelTooLowTextKey, r.requiredLevel));
        else
        {
            GuildMijingManager.GetInstance().current = r;
            GuildMijingManager.GetInstance().EnterRealm();
        }
    }
}

// The map of an entered secret realm: its fight points placed on the map by
// the point table (a boss drawn larger), the time the realm has left (none
// once its start and duration have passed), the attempts left (negative
// when more were used than the limit), and its ranking. The map follows the
// realm's change event from its set-up until its close.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildMijingWindow : WindowBase
{
    public const string CloseName = "close";
    public const string RankingName = "ranking";
    public const string RankingMode = "1";
    public const string AwardsName = "awards";
    public const string BossKind = "boss";
    public const float BossScale = 1.3f;
    // The attempts a member has in a realm, from the guild's parameters.
    public static int AttemptLimit { get { return GuildParamManager.GetInstance().GetInt(GuildParamManager.RealmAttemptsId); } }
    public const string BackgroundName = "bg_guild";
    public const string TimeLeftTextKey = "guild_realm_time_left";
    public const string EndedTextKey = "guild_realm_ended";
    public const string AttemptsTextKey = "guild_realm_attempts";
    public const string MapPrefix = "Textures/guild_realm_";

    public GameObject pointItemPrefab;
    public Transform pointParent;
    public UITextLabel timeLabel;
    public UITextLabel attemptsLabel;
    public UITextLabel nameLabel;
    public UITextureImage pictureTarget;
    [NonSerialized] public GuildMijingInfo realm;
    [NonSerialized] public GuildMijingInfo2 realmState;
    [NonSerialized] public List<GuildMijingPointInfo> points = new List<GuildMijingPointInfo>();
    [NonSerialized] public List<GuildMijingFightPointButton> pointItems = new List<GuildMijingFightPointButton>();

    // The seconds left: none at the very second the realm ends.
    public static string TimeText(long remaining)
    {
        if (remaining <= 0) return WindowManager.Text(EndedTextKey);
        return WindowManager.Text(TimeLeftTextKey) + " " + TimeKit.FormatDuration(remaining);
    }

    public static int AttemptsLeft(int limit, int used) { return limit - used; }

    public void Init(GuildMijingInfo r, GuildMijingInfo2 state)
    {
        realm = r;
        realmState = state;
        EventDispatcher.AddEventListener(GuildMijingInfo.RealmEventId, ProtocolLiterals.MijingEventName, OnRealmChanged);
        long remaining = (long)state.value1 + r.duration - GameUtil.GetServerTimeSeconds();
        if (nameLabel != null) nameLabel.text = r.name;
        if (timeLabel != null) timeLabel.text = TimeText(remaining);
        if (attemptsLabel != null)
        {
            int limit = AttemptLimit;
            attemptsLabel.text = WindowManager.Text(AttemptsTextKey) + " " + AttemptsLeft(limit, state.value2) + "/" + limit;
        }
        GuildMijingInfo2 configured = GuildMijingPointTable.GetInstance().CreateInfo(state.id);
        points = configured == null ? new List<GuildMijingPointInfo>() : configured.points;
        if (pictureTarget != null && !string.IsNullOrEmpty(r.pictureName))
            ResourcesManager.get_Instance().LoadBundle(MapPrefix + r.pictureName, pictureTarget);
        if (pointItemPrefab == null || pointParent == null) return;
        foreach (GuildMijingPointInfo point in points)
        {
            GameObject made = UIToolkitUtil.AddChild(pointParent.gameObject, pointItemPrefab);
            made.name = point.text1;
            made.SetActive(true);
            made.transform.localPosition = new Vector3(point.number4, point.number5, 0f);
            made.transform.localScale = point.text8 == BossKind ? new Vector3(BossScale, BossScale, 1f) : Vector3.one;
            GuildMijingFightPointButton item = made.GetComponent<GuildMijingFightPointButton>();
            if (item == null) continue;
            item.owner = this;
            item.SetData(realm, realmState, point);
            pointItems.Add(item);
        }
    }

    public void OnRealmChanged(int ignored)
    {
        if (isDestroyed) return;
        for (int i = 0; i < pointItems.Count && i < points.Count; i++) pointItems[i].SetData(realm, realmState, points[i]);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(BackgroundName);
    }

    public override void OnDestroyHook()
    {
        base.OnDestroyHook();
        EventDispatcher.RemoveEventListener(GuildMijingInfo.RealmEventId, ProtocolLiterals.MijingEventName, OnRealmChanged);
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName)
        {
            EventDispatcher.RemoveEventListener(GuildMijingInfo.RealmEventId, ProtocolLiterals.MijingEventName, OnRealmChanged);
            CloseWindow();
        }
        else if (name == RankingName && realmState != null)
            PortRegistry.get_Instance().GetPort<GuildMijingRankPort>().Access(realmState.id, RankingMode, OnRankLoaded);
        else if (name == AwardsName && realm != null)
            PortRegistry.get_Instance().GetPort<GuildMijingAwardListPort>().Access(OnAwardListLoaded);
        else MaskWindow.Unlock();
    }

    public void OnAwardListLoaded(List<GuildMijingAwardData> list)
    {
        if (isDestroyed) return;
        PrizeSample[] prizes = realm.prizes;
        WindowManager.get_Instance().OpenPopupWithCallback<GuildMijingAwardListWindow>(delegate(GuildMijingAwardListWindow w) { w.Init(prizes, list); });
    }

    public void OnRankLoaded(List<GuildMijingRankData> list)
    {
        WindowManager.get_Instance().OpenPopupWithCallback<GuildMijingRankWindow>(delegate(GuildMijingRankWindow w) { w.Init(list, 1, null); });
    }
}

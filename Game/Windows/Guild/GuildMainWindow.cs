// The guild's main screen for a member: the guild's name as the title, its
// notice and message log, and its four buildings as buttons captioned and
// tinted by level. It asks for the building levels when it opens and fills
// itself from the reply; a level-up queued by the upgrade window plays when
// the screen begins again. Its buildings' and members' windows are opened
// over it, kept hidden, so their close shows it again; the home button
// opens the guild's tabbed home. Managers see the recruiting call's
// countdown, which ticks each second while the screen is up; the message
// log grows over the buildings and back on its arrow.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class GuildMainWindow : WindowBase
{
    public const string CloseName = "close";
    public const string ChatName = "chat";
    public const string RulesName = "rules";
    public const string HomeName = "home";
    public const string NoticeName = "notice";
    public const string HallName = "hall";
    public const string DevelopName = "develop";
    public const string ThirdName = "third";
    public const string ShopName = "shop";
    public const string MembersName = "members";
    public const string DeclarationName = "declaration";
    public const string ExpandName = "expand";
    public const string RecruitName = "recruit";
    public const string CooldownTextKey = "guild_recruit_cooldown";
    public const string FullTextKey = "guild_recruit_full";
    public const int ExpandedY = 12;
    public const int CollapsedY = -305;
    public const float ExpandTime = 0.2f;
    public const float ArrowDelay = 0.25f;
    public const int NoticeLimit = 44;
    public const int DeclarationLimit = 22;
    public const string NoticeTitleTextKey = "guild_notice_title";
    public const string DeclarationTitleTextKey = "guild_declaration_title";
    public const string ImageChild = "Image";
    public const string CaptionChild = "Caption";
    // The words over an unbuilt building's tinted picture; optional.
    public const string UnbuiltChild = "Unbuilt";
    public const string EffectChild = "EffectAnchor";
    public const string LevelPrefix = "Lv.";
    public const string PicturePrefix = "Textures/guild_building_";
    public const string BackgroundName = "bg_guild";
    public const int UpgradeSound = 600063;
    public const float EffectDelay = 0.5f;
    public const string RulesTextKey = "guild_rules";
    public const string NotBuiltTextKey = "guild_not_built";
    public const string NoWindowTextKey = "guild_window_missing";
    // A guild whose log holds nothing yet says so in the log.
    public const string NoMessagesTextKey = "friend_activity_log_empty";
    public const string MarkerTextKey = "guild_realm_marker";
    public const string MarkerNoneTextKey = "guild_realm_marker_none";
    public static readonly Color BuiltColour = Color.white;
    public static readonly Color UnbuiltColour = new Color(0f, 0f, 1f, 1f);

    public UITextLabel noticeLabel;
    public GuildLinesView messageView;
    public GameObject hallButton;
    public GameObject thirdButton;
    public GameObject developButton;
    public GameObject shopButton;
    public GameObject managerGroup;
    public GameObject applicationMark;
    public GameObject chatMark;
    public GameObject upgradeEffectPrefab;
    public GameObject levelMarker;
    public GameObject messagePanel;
    public UIWidget panelBackground;
    public UIPanel messageClip;
    public BoxCollider panelCollider;
    public GameObject cooldownGroup;
    public UITextLabel cooldownLabel;
    [NonSerialized] public Timer cooldownTimer;
    [NonSerialized] public bool expanded;
    [NonSerialized] public int cooldownLength = -1;
    // The guild value as the player-state push last gave it.
    [NonSerialized] public string valueLabel = "";
    [NonSerialized] public Guild guild;
    [NonSerialized] public Dictionary<string, int> shownLevels = new Dictionary<string, int>();
    [NonSerialized] public List<string> pendingEffects = new List<string>();

    private static GuildManager Guilds { get { return GuildManager.GetInstance(); } }

    public void Init()
    {
        GuildManager m = Guilds;
        m.messageListener = null;
        m.mainWindow = this;
        PortRegistry.get_Instance().GetPort<GuildBuildingListPort>().Access(OnBuildingLevels);
    }

    public void OnBuildingLevels()
    {
        if (isDestroyed) return;
        guild = Guilds.guild;
        ownListener = delegate { RefreshMessages(); };
        Guilds.messageListener = ownListener;
        RefreshMessages();
        if (guild != null)
        {
            SetTitle(guild.name);
            if (titleLabel != null) titleLabel.markupEnabled = false;
            GuildText.ShowPlain(noticeLabel, guild.notice);
        }
        if (managerGroup != null) managerGroup.SetActive(guild != null && guild.IsManager());
        SetupBuilding(hallButton, GuildManager.HallKey);
        SetupBuilding(developButton, GuildManager.DevelopKey);
        SetupBuilding(thirdButton, GuildManager.ThirdKey);
        SetupBuilding(shopButton, GuildManager.ShopKey);
        RefreshApplicationMark();
        UpdateCooldown();
        MaskWindow.Unlock();
    }

    public void RefreshMessages()
    {
        if (messageView == null || isDestroyed) return;
        List<string> lines = new List<string>();
        Guild g = Guilds.guild;
        if (g != null) foreach (GuildMsg msg in g.messages) if (msg != null) lines.Add(msg.text ?? "");
        messageView.ShowLines(lines, WindowManager.Text(NoMessagesTextKey));
    }

    public void RefreshApplicationMark()
    {
        if (guild == null || !guild.IsManager() || applicationMark == null) return;
        applicationMark.SetActive(Guilds.applicants != null && Guilds.applicants.Count > 0);
    }

    public GameObject GetBuildingButton(string key)
    {
        if (key == GuildManager.HallKey) return hallButton;
        if (key == GuildManager.DevelopKey) return developButton;
        if (key == GuildManager.ThirdKey) return thirdButton;
        if (key == GuildManager.ShopKey) return shopButton;
        return null;
    }

    // The caption is the building's name and level; its picture is the
    // level's look, white once built and blue before (a missing level is
    // level 0).
    public void SetupBuilding(GameObject button, string key)
    {
        if (button == null) return;
        int level = Guilds.GetBuildingLevel(key);
        ShowBuilding(button, key, level, levelMarker);
        shownLevels[key] = level;
    }

    // A building's name and level, as its button and its own window's title
    // say them ("Main hall Lv.3").
    public static string Caption(GuildSample sample, int level)
    {
        return (sample == null ? "" : sample.name + " ") + LevelPrefix + level;
    }

    // The player's guild's building of the key, by the level its guild holds.
    public static string BuildingCaption(string key)
    {
        return Caption(GuildSampleManager.GetInstance().GetSample(GameUtil.ParseInt(key)), Guilds.GetBuildingLevel(key));
    }

    // One building button as the level shows it; the guild view's screen
    // shows another guild's buildings the same way.
    public static void ShowBuilding(GameObject button, string key, int level, GameObject marker)
    {
        GuildSample sample = GuildSampleManager.GetInstance().GetSample(GameUtil.ParseInt(key));
        Transform caption = button.transform.Find(CaptionChild);
        UITextLabel label = caption == null ? null : caption.GetComponent<UITextLabel>();
        if (label != null) label.text = Caption(sample, level);
        Transform image = button.transform.Find(ImageChild);
        UIWidget widget = image == null ? null : image.GetComponent<UIWidget>();
        if (widget is UITextureImage)
            ResourcesManager.get_Instance().LoadBundle(PicturePrefix + button.name + LevelImage(sample, level), (UITextureImage)widget);
        if (widget != null) widget.color = level >= 1 ? BuiltColour : UnbuiltColour;
        Transform unbuilt = button.transform.Find(UnbuiltChild);
        if (unbuilt != null) unbuilt.gameObject.SetActive(level < 1);
        if (key == GuildManager.ThirdKey) PlaceLevelMarker(marker, sample, level);
    }

    // The marker sits over the third building where the guild's parameter
    // puts it for the level's picture; a negative level hides it.
    public static void PlaceLevelMarker(GameObject marker, GuildSample sample, int level)
    {
        if (marker == null) return;
        if (level < 0)
        {
            marker.SetActive(false);
            return;
        }
        Vector3 at;
        if (MarkerPosition(GuildParamManager.GetInstance().GetString(GuildParamManager.MarkerPositionsId),
            LevelImage(sample, level) - 1, out at))
            marker.transform.localPosition = at;
        // The flag says which level of the realm it marks.
        Transform caption = marker.transform.Find(CaptionChild);
        UITextLabel words = caption == null ? null : caption.GetComponent<UITextLabel>();
        if (words != null)
            words.text = level < 1 ? WindowManager.Text(MarkerNoneTextKey) : TextTableManager.GetInstance().GetTextWithOneArg(MarkerTextKey, level);
        marker.SetActive(true);
    }

    public static int LevelImage(GuildSample sample, int level)
    {
        return sample == null ? level : sample.GetLevelImage(level);
    }

    // The position of the index among "x,y" parts joined by "#", the index
    // held within the parts; false for no parts or a part that does not read.
    public static bool MarkerPosition(string positions, int index, out Vector3 at)
    {
        at = Vector3.zero;
        if (string.IsNullOrEmpty(positions)) return false;
        string[] parts = positions.Split('#');
        string[] xy = parts[Mathf.Clamp(index, 0, parts.Length - 1)].Split(',');
        float x, y;
        if (xy.Length < 2 || !float.TryParse(xy[0], System.Globalization.NumberStyles.Float, System.Globalization.CultureInfo.InvariantCulture, out x)
            || !float.TryParse(xy[1], System.Globalization.NumberStyles.Float, System.Globalization.CultureInfo.InvariantCulture, out y))
        {
            EngineLog.LogWarning("guild main: a marker position that does not read: " + positions);
            return false;
        }
        at = new Vector3(x, y, 0f);
        return true;
    }

    // ---- the recruiting call's countdown ----

    public void UpdateCooldown()
    {
        Guild g = Guilds.guild;
        if (g == null || !g.IsManager())
        {
            if (cooldownGroup != null) cooldownGroup.SetActive(false);
            return;
        }
        if (cooldownGroup != null) cooldownGroup.SetActive(true);
        TickCooldown();
        if (GetCooldownSeconds() > 0)
        {
            if (cooldownTimer == null)
            {
                cooldownTimer = TimerManager.get_Instance().CreateTimer(1000);
                cooldownTimer.SetOnTick(TickCooldown);
            }
            cooldownTimer.Start();
        }
    }

    public void TickCooldown()
    {
        if (isDestroyed || this == null)
        {
            StopCooldown();
            return;
        }
        long remaining = GetCooldownSeconds();
        if (cooldownLabel == null) return;
        if (remaining >= 0)
        {
            cooldownLabel.text = TimeKit.FormatClock(remaining * 1000.0);
            if (!cooldownLabel.gameObject.activeSelf) cooldownLabel.gameObject.SetActive(true);
        }
        else
        {
            cooldownLabel.gameObject.SetActive(false);
            StopCooldown();
        }
    }

    // The seconds until the guild may call again: its cooldown from the
    // guild's last call; negative once it has passed.
    public long GetCooldownSeconds()
    {
        if (cooldownLength < 0) cooldownLength = GuildParamManager.GetInstance().GetInt(GuildParamManager.CooldownId);
        Guild g = Guilds.guild;
        return CooldownLeft(cooldownLength, g == null ? 0 : g.value15, GameUtil.GetServerTimeSeconds());
    }

    public static long CooldownLeft(int length, long lastCall, long now) { return length + lastCall - now; }

    private void StopCooldown()
    {
        if (cooldownTimer == null) return;
        cooldownTimer.Stop();
        TimerManager.get_Instance().RemoveTimer(cooldownTimer);
        cooldownTimer = null;
    }

    private void Recruit()
    {
        Guild g = Guilds.guild;
        if (GetCooldownSeconds() > 0) MessageWindow.Show(WindowManager.Text(CooldownTextKey));
        else if (g != null && g.memberCount >= g.memberLimit) MessageWindow.Show(WindowManager.Text(FullTextKey));
        // The server decides; its answer corrects the last call's time.
        PortRegistry.get_Instance().GetPort<GuildTimePort>().Access(OnTimedAction);
    }

    public void OnTimedAction()
    {
        if (!isDestroyed) UpdateCooldown();
        MaskWindow.Unlock();
    }

    // ---- the message log's growing and shrinking ----

    private void ToggleExpand()
    {
        expanded = !expanded;
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", expanded ? 0f : 1f, "target", expanded ? 1f : 0f,
            "span", ExpandTime, "onstep", "OnExpandTween"));
        StartCoroutine(After(ArrowDelay, delegate
        {
            if (!isDestroyed && messagePanel != null && messagePanel.transform.childCount > 0)
                messagePanel.transform.GetChild(0).localEulerAngles = new Vector3(0f, 0f, expanded ? -90f : 90f);
            MaskWindow.Unlock();
        }));
    }

    public void OnExpandTween(float t)
    {
        if (isDestroyed) return;
        if (messagePanel != null) messagePanel.transform.localPosition = new Vector3(0f, CollapsedY + (ExpandedY - CollapsedY) * t, 0f);
        if (panelBackground != null) panelBackground.height = (int)(152 + 318 * t);
        // The clip stands on the background as it grows: the log never
        // reaches down over the buttons under the panel.
        if (messageClip != null) messageClip.SetRect(-4f, 27f + 158f * t, 603f, 148f + 315f * t);
        if (panelCollider != null)
        {
            panelCollider.center = new Vector3(0f, 27f + 161f * t, 0f);
            panelCollider.size = new Vector3(600f, 147f + 314f * t, 1f);
        }
    }

    // ---- the chat ----

    // A chat open beneath is gone back to; otherwise one opens over the
    // guild on the world channel.
    private void OpenChat()
    {
        WindowManager windows = WindowManager.get_Instance();
        if (windows.FindWindow<ChatWindow>() != null)
        {
            CloseWindow();
            return;
        }
        windows.OpenWindowHidePreviousWithCallback<ChatWindow>(delegate(ChatWindow w) { w.Init(ChatWindow.WorldChannel - 1); });
    }

    public void RefreshChatMark()
    {
        if (chatMark != null) chatMark.SetActive(ChatManager.GetInstance().GetNewMessageState() != 0);
    }

    // Called after a build or an upgrade: a shown building's key is queued
    // once, however many level-ups came before the effects play.
    public void QueueUpgradeEffect(string key, int level)
    {
        if (shownLevels.ContainsKey(key) && !pendingEffects.Contains(key)) pendingEffects.Add(key);
    }

    public void PlayUpgradeEffects()
    {
        MaskWindow.Unlock();
        if (pendingEffects.Count == 0)
        {
            MaskWindow.Unlock();
            return;
        }
        foreach (string key in pendingEffects)
        {
            GameObject button = GetBuildingButton(key);
            if (button == null) continue;
            Transform anchor = button.transform.Find(EffectChild);
            if (upgradeEffectPrefab != null && anchor != null) UIToolkitUtil.AddChild(anchor.gameObject, upgradeEffectPrefab);
            SoundManager.GetInstance().PlaySound(UpgradeSound);
            string k = key;
            StartCoroutine(After(EffectDelay, delegate { if (!isDestroyed) SetupBuilding(GetBuildingButton(k), k); }));
        }
        pendingEffects.Clear();
        StartCoroutine(After(EffectDelay, MaskWindow.Unlock));
    }

    // A built building opens its window; an unbuilt one is told to a member
    // and offered to a manager to build, whose close plays its effect here.
    private void OpenBuilding(string key, Action openBuilt)
    {
        WindowManager windows = WindowManager.get_Instance();
        if (Guilds.GetBuildingLevel(key) >= 1)
        {
            if (openBuilt != null) openBuilt();
            else windows.ShowMessageLine(WindowManager.Text(NoWindowTextKey));
            return;
        }
        if (guild == null || !guild.IsManager())
        {
            windows.ShowMessageLine(WindowManager.Text(NotBuiltTextKey));
            return;
        }
        GuildSample sample = GuildSampleManager.GetInstance().GetSample(GameUtil.ParseInt(key));
        windows.OpenPopupWithCallback<GuildBuildLevelUpWindow>(delegate(GuildBuildLevelUpWindow w)
        {
            w.Init(sample, null);
            w.onClosedCallbacks.Add(PlayUpgradeEffects);
        });
    }

    private static void OpenText(string text, string titleKey, Action<string> done, bool editable, int limit)
    {
        WindowManager.get_Instance().OpenPopupWithCallback<GuildMasterInterfaceWindow>(delegate(GuildMasterInterfaceWindow w)
        {
            w.Setup(text, WindowManager.Text(titleKey), done, editable, limit);
        });
    }

    public void OnNoticeEdited(string text) { PortRegistry.get_Instance().GetPort<GuildNoticePort>().Access(text, OnNoticeSaved); }

    public void OnNoticeSaved()
    {
        Guild g = Guilds.guild;
        if (!isDestroyed && g != null) GuildText.ShowPlain(noticeLabel, g.notice);
    }

    public void OnDeclarationEdited(string text) { PortRegistry.get_Instance().GetPort<GuildDeclarationPort>().Access(text, null); }

    private static IEnumerator After(float seconds, Action then)
    {
        yield return new WaitForSeconds(seconds);
        then();
    }

    public override void OnBegin()
    {
        PlayUpgradeEffects();
        if (guild != null) UpdateCooldown();
    }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        StopCooldown();
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(BackgroundName);
        foreach (GameObject b in new[] { hallButton, developButton, thirdButton, shopButton }) if (b != null) b.SetActive(true);
        RefreshApplicationMark();
        RefreshChatMark();
    }

    public override void OnCloseBegin()
    {
        base.OnCloseBegin();
        foreach (GameObject b in new[] { hallButton, developButton, thirdButton, shopButton }) if (b != null) b.SetActive(false);
    }

    // The window goes after the next one has opened (the guild's home takes
    // the messages then): only its own listener is taken away.
    public override void OnDestroyHook()
    {
        base.OnDestroyHook();
        if (Guilds.messageListener == ownListener) Guilds.messageListener = null;
        StopCooldown();
    }

    [NonSerialized] public Action<GuildMsg> ownListener;
    // The rules popup's fill, made once.
    private static Action<MineDescWindow> fillRules;

    public override void ButtonClicked(string name) { ClickGuarded("guild main", name, Clicked); }

    private void Clicked(string name)
    {
        switch (name)
        {
            case CloseName:
                WindowManager.get_Instance().OpenWindow<MainMenuWindow>();
                break;
            case ChatName:
                OpenChat();
                break;
            case RulesName:
                if (fillRules == null) fillRules = delegate(MineDescWindow w) { w.Fill(WindowManager.Text(RulesTextKey)); };
                WindowManager.get_Instance().OpenPopupWithCallback<MineDescWindow>(fillRules);
                break;
            case ExpandName:
                ToggleExpand();
                break;
            case RecruitName:
                Recruit();
                break;
            case HomeName:
                GuildMainJoinWindow.ReopenAtFirstTab();
                break;
            case HallName:
                Guild held = Guilds.guild;
                WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<GuildBrifeInfoWindow>(delegate(GuildBrifeInfoWindow w)
                {
                    w.Init(held);
                    w.RequestApplications();
                });
                break;
            case ThirdName:
                OpenBuilding(GuildManager.ThirdKey, delegate { WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<GuildMijingListWindow>(delegate { }); });
                break;
            case ShopName:
                OpenBuilding(GuildManager.ShopKey, delegate
                {
                    Guild g = Guilds.guild;
                    WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<GuildShopWindow>(delegate(GuildShopWindow w) { w.Init(g); });
                });
                break;
            case DevelopName:
                OpenBuilding(GuildManager.DevelopKey, delegate
                {
                    Guild g = Guilds.guild;
                    WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<GuildDevelopWindow>(delegate(GuildDevelopWindow w) { w.Init(g); });
                });
                break;
            case MembersName:
                WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<GuildMemberWindow>(delegate(GuildMemberWindow w) { w.Refresh(); });
                break;
            case NoticeName:
                OpenText(guild == null ? "" : guild.notice, NoticeTitleTextKey, OnNoticeEdited, true, NoticeLimit);
                break;
            case DeclarationName:
                OpenText(guild == null ? "" : guild.declaration, DeclarationTitleTextKey, OnDeclarationEdited,
                    guild != null && guild.IsManager(), DeclarationLimit);
                break;
            default:
                MaskWindow.Unlock();
                break;
        }
    }
}

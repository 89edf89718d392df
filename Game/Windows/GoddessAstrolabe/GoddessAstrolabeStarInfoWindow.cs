// The popup of one astrolabe star: its conditions, green when met and red
// when not, what it gives (a text or an award icon) and the light button.
// Lighting sends one request; on success the manager marks the star lit and
// the map plays the lighting. A refused light is only logged by the port.
using System;
using NuvraEngine;

public class GoddessAstrolabeStarInfoWindow : WindowBase
{
    public const string LightName = "light";
    public const string CloseName = "close";
    public const int LightSound = 600032;
    public const string MetColour = "[3fd33f]";
    public const string UnmetColour = "[ff4040]";
    public const string PointsSeparator = "/";
    public const string PointsSprite = "star";
    public const string LightTextKey = "astrolabe_light";
    public const string LitTextKey = "astrolabe_lit";
    // A star of the first two kinds gives its blessing, told by its name.
    public const string BlessingTextKey = "astrolabe_star_blessing";
    public const string NamedNeedsKey = "astrolabe_star_needs_named";
    public const string ConditionsCaptionPath = "Content/ConditionsCaption";
    // The condition kinds: the player's level, VIP level, friends, the star
    // points and the honour level.
    public const string LevelKind = GoddessAstrolabeManager.LevelRequirement;
    public const string VipKind = GoddessAstrolabeManager.VipRequirement;
    public const string FriendsKind = GoddessAstrolabeManager.FriendRequirement;
    public const string PointsKind = GoddessAstrolabeManager.ProgressRequirement;
    public const string HonourKind = "honor";
    public const int RowHeight = 25, FrameHeight = 64;
    public const float IconGap = 22.0f;

    public UITextLabel[] conditionLabels = new UITextLabel[0];
    public GoodsIconButton rewardIcon;
    public UITextLabel rewardText;
    public GameObject lockMark;
    public ButtonBase lightButton;
    public UIAtlasSprite conditionIcon;
    public UIWidget background;
    [NonSerialized] public GoddessAstrolabeSample star;
    [NonSerialized] public GoddessAstrolabeWindow astrolabeWindow;

    private static GoddessAstrolabeManager Manager { get { return GoddessAstrolabeManager.GetInstance(); } }
    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    public override void OnBegin()
    {
        GuideManager.GetInstance().ShowGuide();
        MaskWindow.Unlock();
    }

    public void Show(GoddessAstrolabeWindow window, GoddessAstrolabeSample record)
    {
        astrolabeWindow = window;
        star = record;
        // The heading names the star the conditions are for.
        Transform caption = transform.Find(ConditionsCaptionPath);
        UITextLabel heading = caption == null ? null : caption.GetComponent<UITextLabel>();
        if (heading != null && !string.IsNullOrEmpty(record.name)) heading.text = Texts.GetTextWithOneArg(NamedNeedsKey, record.name);
        AstrolabeStarCondition[] conditions = record.conditions;
        if (conditions != null && conditions.Length > 0)
        {
            for (int i = 0; i < conditions.Length && i < conditionLabels.Length; i++)
            {
                UITextLabel label = conditionLabels[i];
                if (label == null) continue;
                label.gameObject.SetActive(true);
                label.text = ConditionText(conditions[i]);
                string kind = conditions[i].kind;
                if (conditionIcon != null && (kind == PointsKind || kind == HonourKind))
                {
                    conditionIcon.gameObject.SetActive(true);
                    conditionIcon.spriteName = kind == PointsKind ? PointsSprite : kind;
                    conditionIcon.transform.localPosition = new Vector3(TextStart(label) - IconGap, label.transform.localPosition.y, 0f);
                }
            }
            if (background != null) background.height = RowHeight * conditions.Length + FrameHeight;
        }
        if (record.rewardKind == 1 || record.rewardKind == 2)
        {
            if (rewardText != null)
            {
                rewardText.gameObject.SetActive(true);
                rewardText.text = Texts.GetTextWithOneArg(BlessingTextKey, record.name);
            }
        }
        else if (record.rewardKind == 3)
        {
            if (record.award == null) return;
            ShowAward(record.award);
        }
        if (lightButton == null) return;
        if (record.lit)
        {
            lightButton.SetDisabled(true);
            SetButtonText(Texts.GetText(LitTextKey));
            lightButton.gameObject.SetActive(true);
        }
        else if (Manager.IsPrerequisiteActivated(record))
        {
            if (lockMark != null) lockMark.SetActive(false);
            SetButtonText(Texts.GetText(LightTextKey));
            if (conditions != null && conditions.Length > 0)
                lightButton.SetDisabled(Array.FindAll(conditions, c => !IsConditionMet(c)).Length > 0);
            lightButton.gameObject.SetActive(true);
        }
        else
        {
            if (lockMark != null) lockMark.SetActive(true);
            lightButton.gameObject.SetActive(false);
        }
    }

    private void SetButtonText(string text)
    {
        UITextLabel label = lightButton.textLabel ?? lightButton.GetComponentInChildren<UITextLabel>();
        if (label != null) label.text = text;
    }

    private void ShowAward(AstrolabeAward award)
    {
        if (rewardIcon == null) return;
        rewardIcon.gameObject.SetActive(true);
        switch (award.awardType)
        {
            case 1:
            case 2: rewardIcon.SetPrize(PrizeSample.ConstructFromValues(award.awardType, 0, award.amount)); break;
            case 3: rewardIcon.SetPropWithCount(PropManager.GetInstance().CreatePropBySid(award.sid), award.amount); break;
            case 4: rewardIcon.SetEquipDefault(EquipManager.CreateEquipBySid(award.sid)); break;
            case 5:
            case 6: rewardIcon.SetCard(CardManager.GetInstance().CreateCardBySid(award.sid), 1); break;
        }
    }

    public static string ConditionText(AstrolabeStarCondition c)
    {
        switch (c.kind)
        {
            case LevelKind:
            case VipKind:
            case FriendsKind:
            case HonourKind:
                return Coloured(IsConditionMet(c), c.text3);
            case PointsKind:
                return Coloured(IsConditionMet(c), TextTableManager.GetInstance().GetTextWithOneArg(PointsConditionKey, Manager.get_Progress() + PointsSeparator + c.threshold));
            default:
                return c.text3;
        }
    }

    // Where a line's printed words start: the icon stands before them, not
    // over the middle of a line whose words are centred.
    public static float TextStart(UITextLabel label)
    {
        return label.transform.localPosition.x - label.pivotOffset.x * label.printedSize.x;
    }

    public const string PointsConditionKey = "astrolabe_condition_points";
    public const string MetKey = "astrolabe_condition_met";
    public const string UnmetKey = "astrolabe_condition_unmet";

    // A condition in its colour, and in words whether it is met, so the
    // line reads without its colour.
    private static string Coloured(bool met, string text)
    {
        return (met ? MetColour : UnmetColour) + text + " " + TextTableManager.GetInstance().GetText(met ? MetKey : UnmetKey);
    }

    public static bool IsConditionMet(AstrolabeStarCondition c)
    {
        int need = GameUtil.ParseInt(c.threshold);
        Player p = PlayerManager.GetInstance().player;
        switch (c.kind)
        {
            case LevelKind: return p != null && p.level >= need;
            case VipKind: return p != null && p.vipLevel >= need;
            case FriendsKind: return FriendsManager.GetInstance().GetFriendCount() >= need;
            case PointsKind: return Manager.get_Progress() >= need;
            case HonourKind: return p != null && p.honorLevel >= need;
            default: return true;
        }
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == LightName)
        {
            CloseWindow();
            SoundManager.GetInstance().PlaySound(LightSound);
            GuideManager guide = GuideManager.GetInstance();
            guide.NextGuideStep();
            guide.ShowGuide();
            GoddessAstrolabeSample lighting = star;
            GoddessAstrolabeWindow map = astrolabeWindow;
            PortRegistry.get_Instance().GetPort<AstrolabePort>().Access(lighting.starId, delegate { OnLightDone(lighting, map); });
        }
        else if (buttonName == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }

    // The server lit the star: the manager lists it, counts its point and
    // marks it, and the map plays the lighting.
    public static void OnLightDone(GoddessAstrolabeSample lit, GoddessAstrolabeWindow map)
    {
        GoddessAstrolabeManager m = Manager;
        m.AddActivatedStar(lit.starId);
        m.set_Progress(m.get_Progress() + 1);
        m.ActivateStar(lit.starId);
        Log.Info("astrolabe: star " + lit.starId + " lit");
        if (map != null && !map.isDestroyed) map.LightStar(lit.starId);
    }
}

// One mission of a chapter's path: its number, its state look, the level it
// needs, its stars, the boss and the first award worth showing; a tap on an
// open one opens the mission join window on it. Or one row of a stage list
// (Init): the stage's picture, the stars earned in the stage over its stars
// and the badge of its star awards waiting; its tap is the owner window's.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class StageItemButton : ButtonBase
{
    public const string LockedSprite = "stage_locked";
    public const string CurrentSprite = "stage_current";
    public const string PassedSprite = "stage_passed";
    public const string LitStar = "star";
    public const string DarkStar = "star_empty";
    public const string LevelPrefix = "Lv.";
    public const string RequirementTextKey = "stage_level_required";
    public const string LockedLineKey = "stage_locked_line";
    public const int MarkerGuideStep = 123002000;
    public const int JoinMode = 3;
    public const int BossWithAward = 1;
    public const int BossAlone = 2;
    // The guide's stages: their steps, reported once for a level-6 player.
    public const int GuideLevel = 6;
    public static readonly int[] GuideStages = { 41006, 41007, 41008, 41009, 41010 };
    public static readonly int[] GuideSteps = { 44, 45, 46, 47, 48 };

    [NonSerialized] public Mission stage;
    public UIAtlasSprite stateSprite;
    public UITextureImage bossIcon;
    public UITextLabel numberLabel;
    public UIChildLayout starLayout;
    public GameObject reservedA;
    public UITextLabel requirementLabel;
    public List<UIAtlasSprite> starSprites = new List<UIAtlasSprite>();
    public GameObject reservedB;
    public GameObject currentMark;
    public GameObject stageMarker;
    public GoodsIconButton awardIcon;
    public UITextLabel awardNameLabel;
    public int index;
    public bool clickable = true;
    // The stage row's own fields.
    public const string StarsSeparator = "/";
    // A stage's picture is its own texture, named by the stage table.
    public const string PicturePrefix = "Textures/stage_";
    public const string PictureSuffix = "_row";
    public UITextureImage pictureTexture;
    public UITextLabel starsLabel;
    // Empty by default, the bare "4/9"; a row that names a text shows the
    // figure in it ("Stars 4/9").
    public string starsKey = "";
    public GameObject firstRowMark;
    // Optional: a line naming the stage with its number, in place of the
    // bare number beside the stage's mark.
    public UITextLabel stageNameLabel;
    public const string StageNameKey = "stage_item_name";
    public GameObject awardBadge;
    public UITextLabel badgeLabel;
    [NonSerialized] public int stageId;

    public void SetStage(Mission stage, int index)
    {
        this.stage = stage;
        this.index = index;
        Refresh();
    }

    public int GetIndex() { return index; }

    // "Stage 3: Eagle's nest"; the number alone for a stage without a name.
    public static string StageNameText(int index, string name)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        return string.IsNullOrEmpty(name) ? texts.GetTextWithTwoArgs(StageNameKey, index, "").TrimEnd(' ', ':')
            : texts.GetTextWithTwoArgs(StageNameKey, index, name);
    }
    // A row of the stage list: the stars earned in the stage over its
    // stars, the badge of its star awards waiting and the first row's mark.
    // Stage 0, or an id no stage has, leaves the row empty.
    public void Init(int stageId)
    {
        this.stageId = stageId;
        FuBenManager dungeons = FuBenManager.GetInstance();
        bool known = stageId != 0 && StageSampleManager.GetInstance().FindSample(stageId) != null;
        string stars = dungeons.GetChapterRating(stageId) + StarsSeparator + dungeons.GetChapterMaxRating(stageId);
        if (known && !string.IsNullOrEmpty(starsKey)) stars = TextTableManager.GetInstance().GetTextWithOneArg(starsKey, stars);
        SetText(starsLabel, known ? stars : "");
        ShowPicture(known ? StageSampleManager.GetInstance().FindSample(stageId) : null);
        // The first row by the place its list reads back from its name,
        // whichever width the list names its rows with ("01", "001"); an
        // empty row carries no mark.
        Show(firstRowMark, known && TypedListView.RowIndex(name) == 0);
        int waiting = known ? dungeons.GetClaimableStarBoxCount(stageId) : 0;
        GameObject badge = awardBadge == null ? null : (awardBadge.transform.parent != null ? awardBadge.transform.parent.gameObject : awardBadge);
        Show(badge, waiting > 0);
        if (waiting > 0) SetText(badgeLabel, waiting.ToString());
    }

    // The stage's picture; a stage without one (or no stage) shows none.
    private void ShowPicture(StageSample sample)
    {
        if (pictureTexture == null) return;
        bool shown = sample != null && !string.IsNullOrEmpty(sample.picture);
        pictureTexture.gameObject.SetActive(shown);
        if (shown) ResourcesManager.get_Instance().LoadBundle(PictureName(sample.picture), pictureTexture);
    }

    public static string PictureName(string picture) { return PicturePrefix + picture + PictureSuffix; }

    public Vector2 GetLocalPosition2D() { Vector3 p = transform.localPosition; return new Vector2(p.x, p.y); }

    // The guide step a tap on this stage reports, 0 for none.
    public static int StageStepOf(int stageSid, int playerLevel)
    {
        if (playerLevel != GuideLevel) return 0;
        int i = Array.IndexOf(GuideStages, stageSid);
        return i < 0 ? 0 : GuideSteps[i];
    }

    public void ReportStageStep()
    {
        if (stage == null) return;
        int step = StageStepOf(stage.sid, PlayerManager.GetInstance().player.level);
        if (step != 0) GameController.ReportGameStepEx(step, true);
    }

    public void Refresh()
    {
        if (stage == null) return;
        SetText(numberLabel, index.ToString());
        Show(numberLabel, stageNameLabel == null);
        if (stageNameLabel != null)
        {
            SetText(stageNameLabel, StageNameText(index, stage.GetName()));
            Show(stageNameLabel, true);
        }
        Show(currentMark, false);
        FuBenManager dungeons = FuBenManager.GetInstance();
        if (!dungeons.IsMissionUnlocked(stage.sid))
        {
            SetSprite(stateSprite, LockedSprite);
            return;
        }
        if (dungeons.IsMissionNotDone(stage.GetChapterKind(), stage.sid))
        {
            SetSprite(stateSprite, CurrentSprite);
            Show(currentMark, true);
            Show(stageMarker, !GuideManager.GetInstance().IsBeforeStep(MarkerGuideStep));
        }
        else SetSprite(stateSprite, PassedSprite);

        if (stage.GetStateText() == Mission.NotOpenText)
        {
            clickable = false;
            SetText(requirementLabel, LevelPrefix + stage.GetRequiredLevel() + TextTableManager.GetInstance().GetText(RequirementTextKey));
            // The requirement takes the name's line.
            Show(stageNameLabel, false);
        }
        else SetText(requirementLabel, "");

        ShowBoss(GameUtil.ParseInt(stage.GetBossKindText()));
        SetStars(dungeons.GetMissionBestRating(stage.sid), dungeons.GetMissionMaxRating(stage.sid));
        ShowFirstAward();
    }

    private void ShowBoss(int kind)
    {
        if (kind == BossWithAward || kind == BossAlone)
        {
            Card boss = stage.GetBossCardSid() > 0 ? CardManager.GetInstance().CreateCardBySid(stage.GetBossCardSid()) : null;
            if (boss != null)
            {
                Show(numberLabel, false);
                ResourcesManager r = ResourcesManager.get_Instance();
                if (r != null && bossIcon != null) r.LoadBundle(RoleView.IconPrefix + boss.GetIconId(), bossIcon);
            }
        }
        if (kind == BossWithAward)
        {
            Show(bossIcon, true);
            Place(awardIcon, new Vector3(115, 50, 0));
            Place(stageMarker, Vector3.zero + new Vector3(0, 97, 0));
        }
        else
        {
            Show(bossIcon, kind == BossAlone);
            Place(awardIcon, new Vector3(0, 100, 0));
            Place(stageMarker, Vector3.zero);
        }
    }

    // Lights the first lit of the stars; a stage of no stars keeps its look.
    public void SetStars(int lit, int total)
    {
        if (total == 0) return;
        for (int i = 0; i < Math.Min(total, starSprites.Count); i++)
        {
            UIAtlasSprite s = starSprites[i];
            if (s == null) continue;
            s.spriteName = i < lit ? LitStar : DarkStar;
            s.gameObject.SetActive(true);
        }
        if (starLayout != null) starLayout.Reposition();
    }

    // The last award of the stage that is equipment above the lowest
    // quality or a prop of the special kinds; null without one.
    public static PrizeSample FirstAwardOf(PrizeSample[] awards)
    {
        PrizeSample shown = null;
        if (awards == null) return null;
        foreach (PrizeSample p in awards)
        {
            if (p == null) continue;
            if (p.type == PrizeSample.TypeEquip)
            {
                EquipSample e = EquipSampleManager.GetInstance().GetSample(p.sid);
                if (e != null && e.quality != 1) shown = p;
            }
            else if (p.type == PrizeSample.TypeItem)
            {
                PropSample s = PropSampleManager.GetInstance().GetSample(p.sid);
                if (s != null && IsSpecialProp(s.propType)) shown = p;
            }
        }
        return shown;
    }

    private static bool IsSpecialProp(int propType) { return propType == 7 || propType == 8 || propType == 9; }

    public void ShowFirstAward()
    {
        PrizeSample award = FirstAwardOf(stage == null ? null : stage.GetSampleAmount());
        if (award == null)
        {
            Show(awardIcon, false);
            return;
        }
        SetText(awardNameLabel, award.GetName());
        if (awardIcon == null) return;
        awardIcon.SetOwnerWindow(ownerWindow);
        awardIcon.gameObject.SetActive(true);
        awardIcon.SetPrize(award, award.num);
    }

    public override void DoClickCallback()
    {
        if (!IsUsable()) return;
        ReportStageStep();
        base.DoClickCallback();
        if (stage == null && stageId != 0) return;
        if (stage != null && clickable && FuBenManager.GetInstance().IsMissionUnlocked(stage.sid))
        {
            GuideManager.GetInstance().NextGuideStep();
            FuBenManager.GetInstance().currentMissionId = stage.sid;
            Mission shown = stage;
            WindowManager.get_Instance().OpenWindowWithCallback<MissionJoinWindow>(delegate(MissionJoinWindow w)
            {
                w.ShowMission(shown, JoinMode);
            });
            return;
        }
        WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(LockedLineKey), false);
        MaskWindow.Unlock();
    }

    private static void SetText(UITextLabel l, string text) { if (l != null) l.text = text ?? ""; }

    private static void SetSprite(UIAtlasSprite s, string name) { if (s != null) s.spriteName = name; }

    private static void Show(Component c, bool on) { if (c != null) c.gameObject.SetActive(on); }

    private static void Show(GameObject o, bool on) { if (o != null) o.SetActive(on); }

    private static void Place(Component c, Vector3 p) { if (c != null) c.transform.localPosition = p; }

    private static void Place(GameObject o, Vector3 p) { if (o != null) o.transform.localPosition = p; }
}

// One chapter of the story as a vertical path of its reachable missions,
// with the player's level and stamina and a star bar on which the chapter's
// award boxes sit. A box opens the star award window on its award, and the
// map refreshes when that window goes; a node, one mission's row, leads on
// to the mission's entry window.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class MissionChapterWindow : WindowBase
{
    public const string CloseName = "close";
    public const string BoxPrefix = "box_";
    public const string StarSeparator = "/";
    public const string BackgroundPrefix = "Textures/chapter_back_";
    public const int NoStarChapter = 2001;
    public const float NodeSpacing = 300f;
    public const int NodeSwayMin = -150;
    public const int NodeSwayMax = 150;
    public const float BarWidth = 600f;
    public const float BarLeft = 320f;
    public const float BoxY = 35f;

    public Transform pathContent;
    public GameObject nodePrefab;
    public GameObject boxPrefab;
    public Transform boxRow;
    public GameObject starRow;
    public UIAtlasSprite starBar;
    public UITextLabel chapterNameLabel;
    public UITextLabel starsLabel;
    public UITextLabel levelLabel;
    public const string StaminaName = "staminaPlus";
    public UITextLabel staminaLabel;
    public UIAtlasSprite staminaBar;
    public UIAtlasSprite expBar;
    public UITextureImage background;
    public UICenterOnItem centring;
    [NonSerialized] public int chapterId;
    [NonSerialized] public int[] missions = new int[0];
    [NonSerialized] public StageRewardEntry[] awards = new StageRewardEntry[0];
    [NonSerialized] public int collectedStars;
    [NonSerialized] public int maxStars;
    [NonSerialized] public List<StageItemButton> nodes = new List<StageItemButton>();
    [NonSerialized] public List<ChapterAwardBoxView> boxes;
    [NonSerialized] public StageItemButton currentNode;
    [NonSerialized] public StageItemButton nextNode;

    private static FuBenManager Dungeons { get { return FuBenManager.GetInstance(); } }

    // The chapter the next map shows: the map reads it as it opens, before
    // its opener's set-up runs.
    public static int chapterToShow;

    public void Init(int chapter)
    {
        chapterId = chapter;
        chapterToShow = chapter;
    }

    // Opens the map on a chapter.
    public static void OpenOn(int chapter)
    {
        chapterToShow = chapter;
        WindowManager.get_Instance().OpenWindowWithCallback<MissionChapterWindow>(w => w.Init(chapter));
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        chapterId = chapterToShow;
        Refresh();
        ResourcesManager resources = ResourcesManager.get_Instance();
        StageSample stage = StageSampleManager.GetInstance().FindSample(chapterId);
        if (resources != null && background != null && stage != null) resources.LoadBundle(BackgroundPrefix + stage.number8, background);
        if (chapterId == NoStarChapter) HideStarRow();
    }

    public override void OnBegin()
    {
        BuildPath();
        CenterOnCurrent();
        MaskWindow.Unlock();
        GuideManager.GetInstance().ShowGuide();
        BackGroundWindow.HideNow();
    }

    public void HideStarRow()
    {
        if (starRow != null) starRow.SetActive(false);
        if (starBar != null) starBar.gameObject.SetActive(false);
    }

    public override void Refresh()
    {
        if (chapterId == 0) chapterId = chapterToShow;
        StageSample stage = StageSampleManager.GetInstance().FindSample(chapterId);
        missions = Dungeons.GetReachableMissions(chapterId);
        awards = MissionAwardWindow.AwardsOf(chapterId);
        collectedStars = Dungeons.GetChapterRating(chapterId);
        maxStars = Dungeons.GetChapterMaxRating(chapterId);
        if (chapterNameLabel != null) chapterNameLabel.text = stage == null ? "" : stage.name;
        if (starsLabel != null) starsLabel.text = collectedStars + StarSeparator + maxStars;
        RefreshStarBoxes();
        Player me = PlayerManager.GetInstance().player;
        if (me != null)
        {
            if (levelLabel != null) levelLabel.text = me.level.ToString();
            RefreshStamina();
            if (expBar != null) expBar.fillAmount = ExpFill(me);
        }
        // The chapter shown is the chosen one: a mission's way back leads to
        // its screen.
        Dungeons.SelectChapter(chapterId);
    }

    // The stamina against its maximum; the potions' window calls it after
    // a use.
    public void RefreshStamina()
    {
        Player me = PlayerManager.GetInstance().player;
        if (me == null) return;
        int stamina = me.GetStamina();
        if (staminaLabel != null) staminaLabel.text = MissionMainWindow.StaminaText(stamina, me.staminaMax);
        if (staminaBar != null) staminaBar.fillAmount = me.staminaMax <= 0 ? 0f : (float)stamina / me.staminaMax;
    }

    private static float ExpFill(Player me)
    {
        LevelExpSampleManager table = LevelExpSampleManager.GetInstance();
        long span = table.GetLevelExpSpan(1, me.exp);
        return span <= 0 ? 1f : (float)((double)table.GetExpIntoLevel(1, me.exp) / span);
    }

    // The boxes stand where their share of the bar ends; the bar fills one
    // share for each award reached and part of the first one not reached.
    public static float BoxX(int i, int n) { return (i + 1) * (BarWidth / n) - BarLeft; }

    public static float BarFill(int[] requirements, int collected)
    {
        int n = requirements.Length;
        if (n == 0) return 0f;
        float step = 1f / n;
        float fill = 0f;
        for (int i = 0; i < n; i++)
        {
            int r = requirements[i];
            if (collected >= r)
            {
                fill += step;
                continue;
            }
            if (i == 0) fill += r <= 0 ? 0f : (float)collected / r * step;
            else
            {
                int before = requirements[i - 1];
                if (r > before) fill += step * (collected - before) / (r - before);
            }
            break;
        }
        return fill;
    }

    public void RefreshStarBoxes()
    {
        int n = awards.Length;
        int[] claimed = Dungeons.GetStarAwardClaims(chapterId);
        int[] requirements = new int[n];
        bool first = boxes == null;
        if (first) boxes = new List<ChapterAwardBoxView>();
        for (int i = 0; i < n; i++)
        {
            StageRewardEntry award = awards[i];
            requirements[i] = award.second;
            bool isClaimed = FuBenManager.ContainsId(claimed, award.first);
            if (first)
            {
                if (boxPrefab == null || boxRow == null) continue;
                GameObject made = UIToolkitUtil.AddChild(boxRow.gameObject, boxPrefab);
                made.SetActive(true);
                made.name = BoxPrefix + i;
                made.transform.localScale = Vector3.one;
                made.transform.localPosition = new Vector3(BoxX(i, n), BoxY, 0);
                ChapterAwardBoxView box = made.GetComponent<ChapterAwardBoxView>();
                if (box == null) continue;
                box.SetOwnerWindow(this);
                box.Init(award, isClaimed, collectedStars);
                boxes.Add(box);
            }
            else if (i < boxes.Count) boxes[i].Init(award, isClaimed, collectedStars);
        }
        if (starBar != null) starBar.fillAmount = BarFill(requirements, collectedStars);
    }

    public void BuildPath()
    {
        nodes = new List<StageItemButton>();
        currentNode = null;
        nextNode = null;
        if (pathContent == null) return;
        for (int k = pathContent.childCount - 1; k >= 0; k--) NuvraEngine.Object.Destroy(pathContent.GetChild(k).gameObject);
        if (missions.Length == 0 || nodePrefab == null) return;
        // The path's rows are its missions, numbered from 1, made now where
        // the path stands them, not a frame later.
        int current = MissionManager.GetInstance().currentMission == null ? 0 : MissionManager.GetInstance().currentMission.sid;
        for (int j = 0; j < missions.Length; j++)
        {
            int x = GameRandom.Range(NodeSwayMin, NodeSwayMax);
            GameObject made = UIToolkitUtil.AddChild(pathContent.gameObject, nodePrefab);
            StageItemButton node = made == null ? null : made.GetComponent<StageItemButton>();
            if (node == null) continue;
            made.name = (j + 1).ToString();
            made.SetActive(true);
            made.transform.localScale = Vector3.one;
            made.transform.localPosition = new Vector3(x, NodeSpacing * j, 0);
            node.SetOwnerWindow(this);
            Mission m = MissionManager.GetInstance().CreateMission(missions[j]);
            nodes.Add(node);
            if (m == null) continue;
            node.SetStage(m, j + 1);
            if (m.sid == current) currentNode = node;
            if (Dungeons.IsMissionNotDone(m.GetChapterKind(), m.sid) && Dungeons.IsMissionUnlocked(m.sid)) nextNode = node;
        }
        for (int i = 0; i + 1 < nodes.Count; i++) Connect(nodes[i], nodes[i + 1]);
    }

    // The connector of a node reaches the next one: as long as the distance
    // between them, turned from up towards it (a turn about z is
    // anticlockwise, so a node to the right turns it by a negative angle).
    private static void Connect(StageItemButton a, StageItemButton b)
    {
        UIAtlasSprite connector = ConnectorOf(a);
        if (connector == null) return;
        Vector3 d = b.transform.localPosition - a.transform.localPosition;
        connector.gameObject.SetActive(true);
        connector.height = (int)Math.Round(Math.Sqrt(d.x * d.x + d.y * d.y));
        connector.transform.localEulerAngles = new Vector3(0, 0, ConnectorAngle(d.x, d.y));
    }

    // The line a node holds towards the next one, which the row itself
    // never reads.
    public static UIAtlasSprite ConnectorOf(StageItemButton node)
    {
        return node == null || node.reservedA == null ? null : node.reservedA.GetComponent<UIAtlasSprite>();
    }

    public static float ConnectorAngle(float dx, float dy)
    {
        return (float)(-Math.Atan2(dx, dy) * 180.0 / Math.PI);
    }

    // The map has come to rest once the path's spring to the node to play
    // has stopped: before, the nodes still glide through the clipped area.
    public override bool Settling
    {
        get
        {
            UISpringMover spring = centring == null || centring.scrollView == null ? null : centring.scrollView.GetComponent<UISpringMover>();
            return HasObject && spring != null && spring.enabled;
        }
    }

    public void CenterOnCurrent()
    {
        StageItemButton target = currentNode ?? nextNode ?? (nodes.Count > 0 ? nodes[nodes.Count - 1] : null);
        if (target != null && centring != null) centring.CenterOn(target.transform);
    }

    public override void ButtonClicked(GameObject button)
    {
        string name = button == null ? "" : button.name;
        if (name == CloseName)
        {
            WindowManager windows = WindowManager.get_Instance();
            if (windows.FindWindow<MissionWindow>() != null) windows.OpenWindow<MissionWindow>();
            else windows.OpenMainWindow();
            return;
        }
        // The plus beside the stamina bar: the potions that restore it.
        if (name == StaminaName)
        {
            WindowManager.get_Instance().OpenPopup<StaminaSupplyWindow>();
            return;
        }
        if (name.StartsWith(BoxPrefix))
        {
            OpenAward(button.GetComponent<ChapterAwardBoxView>(), name.Substring(BoxPrefix.Length));
            return;
        }
        // A node's own tap goes on to the mission; any other frees the lock.
        if (button == null || button.GetComponent<StageItemButton>() == null) MaskWindow.Unlock();
    }

    private void OpenAward(ChapterAwardBoxView box, string index)
    {
        if (box == null)
        {
            MaskWindow.Unlock();
            return;
        }
        MissionChapterWindow self = this;
        int chapter = chapterId;
        WindowManager.get_Instance().OpenPopupWithCallback<MissionAwardWindow>(delegate(MissionAwardWindow w)
        {
            w.ShowSingle(chapter, index, box.claimed, box.award, box.collectedStars);
            w.onDestroyCallbacks.Add(delegate { if (!self.isDestroyed) self.Refresh(); });
        });
    }
}

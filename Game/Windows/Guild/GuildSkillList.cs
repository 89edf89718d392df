// The guild skills of the skill table, a row each with its icon, name, the
// next level's cost, the effect at its level and its learn, and the guild's
// points to spend on them. The guild home's skill panel holds the list.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildSkillList : ScrollItemContainer
{
    public UITextLabel pointsLabel;
    public GameObject itemPrefab;
    [NonSerialized] public List<string> skills = new List<string>();

    public void Init()
    {
        skills = new List<string>();
        foreach (int sid in GuildSkillSampleManager.GetInstance().GetSortedSids()) skills.Add(sid.ToString());
        ShowPoints();
        // A reload of the same count keeps its rows: they are filled again
        // here, so a learn's reply shows the new level at once.
        RefillAll();
        Reload(skills.Count);
    }

    public void ShowPoints()
    {
        Guild g = GuildManager.GetInstance().guild;
        if (pointsLabel != null) pointsLabel.text = (g == null ? 0 : g.contribution).ToString();
    }

    public override void CreateItem(int i)
    {
        if (skills == null || i < 0 || i >= skills.Count) return;
        if (items == null || i >= items.Count || items[i] == null)
        {
            if (itemPrefab == null)
            {
                EngineLog.LogWarning("guild skills: the list holds no row prefab");
                return;
            }
            MakeItem(i, itemPrefab);
        }
        FillItem(items[i], i);
    }

    public override void FillItem(GameObject item, int index)
    {
        if (item == null || skills == null || index < 0 || index >= skills.Count) return;
        item.name = (index + 1).ToString();
        GuildSkillItem row = item.GetComponent<GuildSkillItem>();
        if (row != null) row.SetData(skills[index], ownerWindow as WindowBase);
    }

    // After a learn: the row shows the skill's new level, the label the
    // points left.
    public void RefreshItem(GameObject row, string sid)
    {
        GuildSkillItem item = row == null ? null : row.GetComponent<GuildSkillItem>();
        if (item != null) item.SetData(sid, item.ownerWindow);
        ShowPoints();
    }
}

// One guild skill: learned ones show their level (held to the skill hall's
// level), the next level's cost or the maximum text, and the effect at the
// level shown; a skill the hall is too low for shows the lock and a learn
// that is off.
public class GuildSkillItem : MonoBehaviour
{
    public const string IconPrefix = "guild_skill_icon/";
    public const string EmptyIcon = "skill_icon/empty";
    public const string NextLevelTextKey = "guild_skill_next_cost";
    public const string MaxTextKey = "guild_skill_max";

    public UITextureImage icon;
    public UITextLabel nameLabel;
    public UITextLabel costLabel;
    public UITextLabel nextLevelLabel;
    public UITextLabel effectLabel;
    public UITextLabel levelLabel;
    public GuildSkillButton raiseButton;
    public GuildSkillButton learnButton;
    public GameObject lockMark;
    [NonSerialized] public GuildSkillSample sample;
    [NonSerialized] public GuildSkill learned;
    [NonSerialized] public string sid = "";
    [NonSerialized] public WindowBase ownerWindow;

    public void SetData(string skillSid, WindowBase owner)
    {
        sid = skillSid ?? "";
        ownerWindow = owner;
        GuildSkillSampleManager table = GuildSkillSampleManager.GetInstance();
        int id = GameUtil.ParseInt(sid);
        if (table.IsRowMissing(id) && !table.IsSampleCreated(id))
        {
            EngineLog.LogWarning("guild skills: the skill table has no skill " + sid);
            gameObject.SetActive(false);
            return;
        }
        sample = table.GetSample(id);
        learned = GuildManager.GetInstance().FindSkill(sid);
        Fill();
    }

    // What a row shows for a skill at a skill hall level: the lock (with
    // the learn shown and off), the learn or the raise, the level shown
    // (held to the hall's level) and the cost of the next level, -1 once
    // the cost list has ended.
    public struct Look
    {
        public bool locked;
        public bool learn;
        public bool raise;
        public int level;
        public int cost;
    }

    public static Look LookOf(GuildSkillSample sample, GuildSkill learned, int hall)
    {
        Look k = new Look();
        int costs = sample.costs == null ? 0 : sample.costs.Length;
        k.locked = hall < sample.requiredLevel;
        int l = learned == null ? 0 : learned.level;
        k.cost = l < costs ? sample.costs[l] : -1;
        k.learn = k.locked || learned == null;
        if (learned != null && !k.locked)
        {
            k.raise = l < costs;
            k.level = l < hall ? l : hall;
        }
        return k;
    }

    public void Fill()
    {
        GuildManager m = GuildManager.GetInstance();
        LoadIcon();
        if (nameLabel != null) nameLabel.text = sample.name;
        Look k = LookOf(sample, learned, m.GetBuildingLevel(GuildManager.SkillHallKey));
        Show(lockMark, k.locked);
        Show(learnButton, k.learn);
        if (learnButton != null) learnButton.SetDisabled(k.locked);
        Show(raiseButton, k.raise);
        SetText(costLabel, k.cost < 0 ? "" : k.cost.ToString());
        if (learned != null)
        {
            SetText(nextLevelLabel, WindowManager.Text(k.cost < 0 ? MaxTextKey : NextLevelTextKey));
            SetText(levelLabel, k.locked ? "" : GuildMainWindow.LevelPrefix + k.level);
            SetText(effectLabel, learned.GetSkillDescription(k.level));
        }
        else
        {
            SetText(nextLevelLabel, "");
            SetText(levelLabel, "");
            // A skill not learned shows what its first level gives.
            SetText(effectLabel, DescriptionFormatter.Format(sample.template, 1, sample.effects));
        }
        foreach (GuildSkillButton b in new[] { raiseButton, learnButton })
            if (b != null)
            {
                b.SetOwnerWindow(ownerWindow);
                b.sid = sid;
            }
    }

    private void LoadIcon()
    {
        if (icon == null) return;
        ResourcesManager r = ResourcesManager.get_Instance();
        if (r == null) return;
        string name = IconPrefix + sample.iconId;
        r.LoadBundle(r.GetBundleEntry(name) != null ? name : EmptyIcon, icon);
    }

    private static void SetText(UITextLabel label, string text) { if (label != null) label.text = text; }

    private static void Show(Component c, bool on) { if (c != null) c.gameObject.SetActive(on); }

    private static void Show(GameObject o, bool on) { if (o != null) o.SetActive(on); }
}

// A skill's learn or raise: the guild manager's check, then the request;
// its reply shows the row's new level in the skill list of the window that
// owns the button.
public class GuildSkillButton : ButtonBase
{
    public const int LearnedSound = 600056;

    [NonSerialized] public string sid = "";

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (string.IsNullOrEmpty(sid) || !GuildManager.GetInstance().CanLearnSkill(sid))
        {
            MaskWindow.Unlock();
            return;
        }
        string learnt = sid;
        GameObject row = transform.parent == null ? null : transform.parent.gameObject;
        WindowBase owner = ownerWindow as WindowBase;
        PortRegistry.get_Instance().GetPort<GuildDevelopPort>().Access(learnt, delegate
        {
            SoundManager.GetInstance().PlaySound(LearnedSound);
            GuildSkillList list = ListOf(owner);
            if (list != null) list.RefreshItem(row, learnt);
            MaskWindow.Unlock();
        });
    }

    public static GuildSkillList ListOf(WindowBase owner)
    {
        GuildMainJoinWindow home = owner as GuildMainJoinWindow;
        return home == null || home.isDestroyed ? null : home.skillList;
    }
}

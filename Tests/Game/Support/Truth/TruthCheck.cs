// Whether a shown window tells the truth of the role: each of its figures
// that names a holding or a state of the role (money, gems, level, VIP
// level, the stamina's limit, cards held and their places, honour points
// and the bonuses of the honour level and the next, friends, unread mails,
// beasts summoned, the guild's members and the role's post in it, the
// cross fight's sign-up and season) is read off its label and held to the
// role's record as the game server keeps it, read afresh at each window. A
// figure the window hides while the fact is 0 (a badge) counts as 0. A window that disagrees
// names itself, the widget's path under it and both values:
//   "<Window>: <path>: shows "<text>" (<n>), the role's record holds <v> (<fact>)"
// The windows' figures and the facts they stand for are the table below.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.Reflection;
using System.Text.RegularExpressions;
using NuvraEngine;

public sealed class TruthCheck
{
    public sealed class Figure
    {
        public readonly string window;
        public readonly string field;
        public readonly string fact;
        // Which of the label's numbers is the figure: 0 the first.
        public readonly int place;
        public readonly bool hiddenIsZero;
        // Whether the window shows this fact in the label now (a balance
        // of the draw's own currency); always when null.
        public readonly Func<Component, bool> when;
        // How a figure shown in words is read (a post by its name); false
        // for words that name none. The label's numbers when null.
        public readonly TryReader read;

        public Figure(string window, string field, string fact, int place = 0, bool hiddenIsZero = false, Func<Component, bool> when = null,
                      TryReader read = null)
        {
            this.when = when;
            this.read = read;
            this.window = window;
            this.field = field;
            this.fact = fact;
            this.place = place;
            this.hiddenIsZero = hiddenIsZero;
        }
    }

    public delegate bool TryReader(string text, out long value);

    // A guild post by the name the label ends with: 1 the leader to 4 a
    // plain member.
    public static bool ReadPost(string text, out long value)
    {
        string plain = Markup.Replace(text ?? "", "").Trim();
        for (value = 1; value <= 4; value++)
        {
            string name = KindLabel.Get((int)value);
            if (name.Length > 0 && plain.EndsWith(name, StringComparison.Ordinal)) return true;
        }
        value = 0;
        return false;
    }

    // A control that stands for a state by being shown: 1 while it shows
    // words.
    public static bool ReadShown(string text, out long value)
    {
        value = Markup.Replace(text ?? "", "").Trim().Length > 0 ? 1 : 0;
        return value == 1;
    }

    public static readonly Figure[] Figures =
    {
        new Figure("MainMenuWindow", "moneyLabel", RoleRecord.Money),
        new Figure("MainMenuWindow", "gemsLabel", RoleRecord.Gems),
        new Figure("MainMenuWindow", "levelLabel", RoleRecord.Level),
        new Figure("MainMenuWindow", "staminaLabel", RoleRecord.StaminaLimit, 1),
        new Figure("MainMenuWindow", "vipLevelLabel", RoleRecord.VipLevel),
        new Figure("CardStoreWindow", "cardCountLabel", RoleRecord.CardsHeld),
        new Figure("CardStoreWindow", "cardCountLabel", RoleRecord.CardPlaces, 1),
        new Figure("HonorWindow", "pointsLabel", RoleRecord.HonourPoints),
        // The bonuses the honour level gives now and the next level's.
        new Figure("HonorWindow", "currentValueLabels[0]", RoleRecord.HonourBonusNow(1)),
        new Figure("HonorWindow", "currentValueLabels[1]", RoleRecord.HonourBonusNow(2)),
        new Figure("HonorWindow", "currentValueLabels[2]", RoleRecord.HonourBonusNow(3)),
        new Figure("HonorWindow", "currentValueLabels[3]", RoleRecord.HonourBonusNow(4)),
        new Figure("HonorWindow", "currentValueLabels[4]", RoleRecord.HonourBonusNow(5)),
        new Figure("HonorWindow", "nextValueLabels[0]", RoleRecord.HonourBonusNext(1)),
        new Figure("HonorWindow", "nextValueLabels[1]", RoleRecord.HonourBonusNext(2)),
        new Figure("HonorWindow", "nextValueLabels[2]", RoleRecord.HonourBonusNext(3)),
        new Figure("HonorWindow", "nextValueLabels[3]", RoleRecord.HonourBonusNext(4)),
        new Figure("HonorWindow", "nextValueLabels[4]", RoleRecord.HonourBonusNext(5)),
        new Figure("PlayerInfoWindow", "levelLabel", RoleRecord.Level),
        new Figure("PlayerInfoWindow", "beastCountLabelA", RoleRecord.BeastsSummoned),
        new Figure("IntensifyCardWindow", "strengthenPanel.balanceLabel", RoleRecord.Money),
        new Figure("MaincardStrengWindow", "strengthenPanel.balanceLabel", RoleRecord.Money),
        new Figure("LearningSkillWindow", "moneyLabel", RoleRecord.Money),
        new Figure("SkillInheritWindow", "moneyLabel", RoleRecord.Money),
        new Figure("FriendsWindow", "friendCountLabel", RoleRecord.Friends),
        new Figure("MailWindow", "unreadCountLabel", RoleRecord.UnreadMails, 0, true),
        new Figure("LuckyDrawListWindow", "gemsLabel", RoleRecord.Gems),
        new Figure("LuckyActivtyDrawWindow", "panel.balanceLabel", RoleRecord.Gems),
        new Figure("NewLuckyActivtyDrawWindow", "wheelPanel.balanceLabel", RoleRecord.Gems),
        new Figure("LuckyDrawDetailWindow", "balanceLabel", RoleRecord.Money, when: w => ((LuckyDrawDetailWindow)w).CurrencyKind == 1),
        new Figure("LuckyDrawDetailWindow", "balanceLabel", RoleRecord.Gems, when: w => ((LuckyDrawDetailWindow)w).CurrencyKind == 2),
        new Figure("EquipChangeWindow", "moneyLabel", RoleRecord.Money),
        new Figure("LevelShopWindow", "moneyLabel", RoleRecord.Money),
        new Figure("LevelShopWindow", "gemLabel", RoleRecord.Gems),
        new Figure("VipExchangeShopWindow", "balanceLabel", RoleRecord.Gems),
        new Figure("HappySundayWindow", "balanceLabel", RoleRecord.Gems),
        new Figure("GuildMijingOpenSelectWindow", "diamondsLabel", RoleRecord.Gems),
        new Figure("GuildMainJoinWindow", "infoPanel.membersLabel", RoleRecord.GuildMembers),
        new Figure("GuildMainJoinWindow", "infoPanel.postLabel", RoleRecord.GuildPost, read: ReadPost),
        new Figure("GuildWindow", "membersLabel", RoleRecord.GuildMembers),
        new Figure("GuildMemberWindow", "memberCountLabel", RoleRecord.GuildMembers),
        // The hub's record of the season and the levels bought; its sign-up
        // shows while the role may sign up, and goes once he has.
        new Figure("InterServiceFightWindow", "myRecordLabel", RoleRecord.CrossWins),
        new Figure("InterServiceFightWindow", "myRecordLabel", RoleRecord.CrossLosses, 1),
        new Figure("InterServiceFightWindow", "levelValueLabel", RoleRecord.CrossLevelsBought),
        new Figure("InterServiceFightWindow", "signUpPanel.signUp/Label", RoleRecord.CrossSignUpOpen, 0, true, read: ReadShown),
    };

    private static readonly Regex Markup = new Regex(@"\[[0-9a-fA-F]{6}\]|\[-\]|\[/?[a-z]+\]");
    private static readonly Regex Numbers = new Regex(@"-?\d+");

    private readonly Func<RoleRecord> record;
    public int windowsChecked;
    public int numbersCompared;
    public readonly List<string> disagreements = new List<string>();

    // The record is read by the function at each window, so a window is
    // held to the role as it stands when the window is shown.
    public TruthCheck(Func<RoleRecord> record) { this.record = record; }

    public static List<Figure> FiguresOf(string window)
    {
        return new List<Figure>(Array.FindAll(Figures, f => f.window == window));
    }

    // The disagreements of the shown window named so; none for a window the
    // table has no figure of, or while the record cannot be read.
    public List<string> Check(GameObject window, string name)
    {
        List<string> found = new List<string>();
        List<Figure> figures = FiguresOf(name);
        if (window == null || figures.Count == 0) return found;
        RoleRecord role = record();
        if (role == null) return found;
        Component owner = window.GetComponent(name);
        if (owner == null) return found;
        int compared = 0;
        foreach (Figure f in figures)
        {
            if (f.when != null && !f.when(owner)) continue;
            UITextLabel label = LabelOf(owner, f.field);
            long truth;
            if (label == null || !role.TryGet(f.fact, out truth)) continue;
            bool shown = label.gameObject.activeInHierarchy;
            if (!shown && !f.hiddenIsZero) continue;
            long value = 0;
            string text = shown ? label.text ?? "" : "";
            if (shown && !(f.read != null ? f.read(text, out value) : TryRead(text, f.place, out value))) continue;
            compared++;
            if (value != truth) found.Add(Disagreement(name, PathOf(label.transform, window.transform), shown ? text : "(hidden)", value, truth, f.fact));
        }
        if (compared > 0) windowsChecked++;
        numbersCompared += compared;
        disagreements.AddRange(found);
        return found;
    }

    public static string Disagreement(string window, string path, string text, long shown, long truth, string fact)
    {
        return window + ": " + path + ": shows \"" + text + "\" (" + shown.ToString(CultureInfo.InvariantCulture) + "), the role's record holds "
            + truth.ToString(CultureInfo.InvariantCulture) + " (" + fact + ")";
    }

    // The number at the place among a label's numbers, its colour marks
    // left out ("Lv.20" is 20, "3/30" is 3 then 30).
    public static bool TryRead(string text, int place, out long value)
    {
        value = 0;
        MatchCollection found = Numbers.Matches(Markup.Replace(text ?? "", ""));
        return place >= 0 && place < found.Count && long.TryParse(found[place].Value, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out value);
    }

    // The label a field names, through the window's parts where the name
    // is a path ("strengthenPanel.balanceLabel"); a step with '/' is a path
    // of children under the object reached ("signUpPanel.signUp/Label"),
    // whose label it names; "labels[2]" is an array field's element.
    private static UITextLabel LabelOf(Component owner, string field)
    {
        object at = owner;
        foreach (string step in field.Split('.'))
        {
            if (at == null) return null;
            if (step.IndexOf('/') >= 0)
            {
                GameObject o = at as GameObject ?? (at is Component ? ((Component)at).gameObject : null);
                Transform child = o == null ? null : o.transform.Find(step);
                at = child == null ? null : child.gameObject.GetComponent<UITextLabel>();
                continue;
            }
            // "labels[2]": the element of an array field.
            int open = step.IndexOf('['), index = -1;
            string name = open < 0 ? step : step.Substring(0, open);
            if (open >= 0 && !(step.EndsWith("]", StringComparison.Ordinal) && int.TryParse(step.Substring(open + 1, step.Length - open - 2), out index))) return null;
            FieldInfo info = at.GetType().GetField(name, BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.Instance);
            at = info == null ? null : info.GetValue(at);
            if (index >= 0)
            {
                Array items = at as Array;
                at = items != null && index < items.Length ? items.GetValue(index) : null;
            }
        }
        return at as UITextLabel;
    }

    private static string PathOf(Transform t, Transform root)
    {
        List<string> names = new List<string>();
        for (; t != null && t != root; t = t.parent) names.Insert(0, t.gameObject.name);
        return string.Join("/", names.ToArray());
    }

    // The check made to see a lie: on the window's first shown figure, the
    // true window passes, and the same figure written one more than the
    // record holds fails, naming the window, the widget and both values.
    // The label gets its own words back. Each line says caught or missed.
    public List<string> Plant(GameObject window, string name, out int caught)
    {
        caught = 0;
        List<string> lines = new List<string>();
        Component owner = window == null ? null : window.GetComponent(name);
        RoleRecord role = record();
        foreach (Figure f in FiguresOf(name))
        {
            if (owner != null && f.when != null && !f.when(owner)) continue;
            UITextLabel label = owner == null ? null : LabelOf(owner, f.field);
            long truth;
            if (label == null || !label.gameObject.activeInHierarchy || role == null || !role.TryGet(f.fact, out truth)) continue;
            string kept = label.text;
            TruthCheck alone = new TruthCheck(record);
            bool passes = !alone.Check(window, name).Exists(d => d.Contains(": " + PathOf(label.transform, window.transform) + ": "));
            lines.Add("truth planted the true " + name + " " + f.field + (passes ? " caught: passes" : " missed: " + string.Join(" | ", alone.disagreements.ToArray())));
            if (passes) caught++;
            string lie = (truth + 1).ToString(CultureInfo.InvariantCulture);
            label.text = lie;
            string expected = Disagreement(name, PathOf(label.transform, window.transform), lie, truth + 1, truth, f.fact);
            List<string> told = new TruthCheck(record).Check(window, name);
            label.text = kept;
            bool fails = told.Contains(expected);
            lines.Add("truth planted a lying " + name + " " + f.field + (fails ? " caught: " + expected : " missed: " + string.Join(" | ", told.ToArray())));
            if (fails) caught++;
            return lines;
        }
        lines.Add("truth planted: no figure of " + name + " shown to plant on");
        return lines;
    }

    // The check made to see a window that does not follow an action: on the
    // first shown figure whose fact the action changed (the record `was`
    // before it), the true window passes, and the figure put back to its
    // value before the action fails, naming the window, the widget and both
    // values after the action (`after` begins each line). The label gets its
    // own words back. None when no shown figure changed.
    public static List<string> PlantKept(Func<RoleRecord> record, GameObject window, string name, RoleRecord was, string after, out int caught)
    {
        caught = 0;
        List<string> lines = new List<string>();
        Component owner = window == null ? null : window.GetComponent(name);
        RoleRecord role = record();
        if (owner == null || role == null || was == null) return lines;
        foreach (Figure f in FiguresOf(name))
        {
            if (f.when != null && !f.when(owner)) continue;
            UITextLabel label = LabelOf(owner, f.field);
            long truth, old;
            if (label == null || !label.gameObject.activeInHierarchy || !role.TryGet(f.fact, out truth) || !was.TryGet(f.fact, out old)
                || old == truth)
                continue;
            string kept = label.text;
            long shown;
            if (f.read != null || !TryRead(kept, f.place, out shown)) continue;
            string path = PathOf(label.transform, window.transform);
            List<string> told = new TruthCheck(record).Check(window, name);
            bool passes = !told.Exists(d => d.Contains(": " + path + ": "));
            lines.Add("truth planted " + after + "the true " + name + " " + f.field + (passes ? " caught: passes" : " missed: " + string.Join(" | ", told.ToArray())));
            if (passes) caught++;
            string stale = WithNumber(kept, f.place, old);
            label.text = stale;
            string expected = Disagreement(name, path, stale, old, truth, f.fact);
            told = new TruthCheck(record).Check(window, name);
            label.text = kept;
            bool fails = told.Contains(expected);
            lines.Add("truth planted " + after + "a " + name + " " + f.field + " kept at its old value" +
                      (fails ? " caught: " + after + expected : " missed: " + string.Join(" | ", told.ToArray())));
            if (fails) caught++;
            return lines;
        }
        return lines;
    }

    // The label's words, its marks left out, with the number at the place
    // written as the value.
    public static string WithNumber(string text, int place, long value)
    {
        int at = 0;
        return Numbers.Replace(Markup.Replace(text ?? "", ""),
            m => at++ == place ? value.ToString(CultureInfo.InvariantCulture) : m.Value);
    }
}

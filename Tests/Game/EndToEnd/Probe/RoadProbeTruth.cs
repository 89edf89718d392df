// The truth check on the road's windows: where the legibility check reads
// every settled window (or, asked, where it does not), its figures are held
// to the role's record too, the record read from the road's run folder
// beside the player's home (or the folder NUVRA_TRUTH_RUN names). Each disagreement is a line
// "probe: truth disagrees <fault>"; the road's end says how many windows and
// numbers were compared.
//
// A window whose figures still count to their values as it settles is
// held to the record once they stand.
//
// After an action too: once the replies of the requests a tap sent have all
// come and the screen stands still again (no request awaited, nothing
// settling, no wait up, no play-once animation or count running), a record that the
// server changed meanwhile makes an action, named by the commands answered.
// Every window then open is held to the record at once, and each window
// hidden under them is held to it when it comes back (its next settle). A
// disagreement is "probe: truth disagrees after <commands>: <fault>" (or
// "after <commands>, back: <fault>" for a window that came back). The first
// action that changed a fact an open window shows has the check planted on
// it: the true window passes, and the figure put back to its value before
// the action must fail.
using System;
using System.Collections.Generic;
using System.IO;
using NuvraEngine;

public partial class RoadProbe
{
    private TruthCheck roadTruth;
    // A road whose windows the legibility check does not read (the first
    // start's gallery reads its own) holds them to the record all the same
    // when NUVRA_ROAD_TRUTH is set.
    private readonly bool roadTruthAlone = !string.IsNullOrEmpty(Environment.GetEnvironmentVariable("NUVRA_ROAD_TRUTH"));

    private static string RoadRunFolder()
    {
        string named = Environment.GetEnvironmentVariable("NUVRA_TRUTH_RUN");
        if (!string.IsNullOrEmpty(named)) return named;
        string home = Path.GetDirectoryName(Application.persistentDataPath);
        return string.IsNullOrEmpty(home) ? null : Path.Combine(Path.GetDirectoryName(home), "run");
    }

    private static string RoadRoleFile()
    {
        Player me = PlayerManager.GetInstance().player;
        string folder = RoadRunFolder();
        if (me == null || string.IsNullOrEmpty(me.uid) || string.IsNullOrEmpty(folder)) return null;
        return Path.Combine(Path.Combine(folder, "roles"), me.uid + ".terms");
    }

    private static RoleRecord RoadRole()
    {
        Player me = PlayerManager.GetInstance().player;
        string why;
        return RoleRecord.Load(RoadRunFolder(), me == null ? null : me.uid, out why);
    }

    // Settled windows whose figures were still counting to their values (a
    // count-up as the window opens), held to the record once they stand.
    private readonly List<WindowBase> countingWindows = new List<WindowBase>();

    private static bool Counting(WindowBase w)
    {
        foreach (NumberTween t in w.gameObject.GetComponentsInChildren<NumberTween>()) if (t.enabled) return true;
        return false;
    }

    private void CheckCountedWindows()
    {
        for (int i = countingWindows.Count - 1; i >= 0; i--)
        {
            WindowBase w = countingWindows[i];
            if (w == null || w.isDestroyed || !w.HasObject || !w.IsOpen) countingWindows.RemoveAt(i);
            else if (!Counting(w))
            {
                countingWindows.RemoveAt(i);
                CheckRoadTruth(w);
            }
        }
    }

    private void CheckRoadTruth(WindowBase w)
    {
        if (w == null) return;
        if (Counting(w))
        {
            if (!countingWindows.Contains(w)) countingWindows.Add(w);
            return;
        }
        if (roadTruth == null) roadTruth = new TruthCheck(RoadRole);
        string type = w.GetType().Name;
        foreach (string fault in roadTruth.Check(w.gameObject, type)) Debug.Log("probe: truth disagrees " + fault);
        PlantGuild(w, type);
        KeyValuePair<string, RoleRecord> owed;
        if (!owedWindows.TryGetValue(type, out owed) || !w.IsOpen)
        {
            // A window made anew after an action (the menu after a
            // mission) shows it too.
            if (!actionPlanted && movedWas != null && w.IsOpen) PlantAfterAction(w, type, movedWas, movedAction + ", opened");
            return;
        }
        owedWindows.Remove(type);
        string action = owed.Key;
        if (!actionPlanted) PlantAfterAction(w, type, owed.Value, action + ", back");
        foreach (string fault in ActionTruth().Check(w.gameObject, type)) Debug.Log("probe: truth disagrees after " + action + ", back: " + fault);
    }

    // The first guild window the road shows the role's guild in has the
    // check planted on it: its guild figures come from other records (the
    // members' and the guild's shared one), read as they stand.
    private bool guildPlanted;

    private void PlantGuild(WindowBase w, string type)
    {
        if (guildPlanted || !w.IsOpen || !TruthCheck.FiguresOf(type).Exists(f => f.fact == RoleRecord.GuildMembers)) return;
        RoleRecord role = RoadRole();
        long members;
        if (role == null || !role.TryGet(RoleRecord.GuildMembers, out members)) return;
        int caught;
        List<string> lines = roadTruth.Plant(w.gameObject, type, out caught);
        if (lines.Count < 2) return;
        guildPlanted = true;
        foreach (string line in lines) Debug.Log("probe: " + line);
        Debug.Log("probe: truth planted on the guild: " + caught + " of 2 caught");
    }

    // ---- after an action ----

    private TruthCheck actionTruth;
    private int actionsChecked;
    private List<string> pendingBefore = new List<string>();
    private readonly List<string> answeredSinceRest = new List<string>();
    // The record's text at the last still screen; null before the first.
    private string recordAtRest;
    private RoleRecord roleAtRest;
    // The windows hidden under the screen at an action, by class, with the
    // action they are held to when they come back and the record before it.
    private readonly Dictionary<string, KeyValuePair<string, RoleRecord>> owedWindows = new Dictionary<string, KeyValuePair<string, RoleRecord>>();
    private int actionsMoving;
    // The last action that moved a fact a window may show, and the record
    // before it.
    private string movedAction;
    private RoleRecord movedWas;
    private bool actionPlanted;
    private int actionCaught, actionPlants;

    private bool RoadTruthOn { get { return !string.IsNullOrEmpty(legibility) || roadTruthAlone; } }

    private TruthCheck ActionTruth()
    {
        if (actionTruth == null) actionTruth = new TruthCheck(RoadRole);
        return actionTruth;
    }

    private void WatchActionTruth(List<WindowBase> open)
    {
        if (!RoadTruthOn) return;
        CheckCountedWindows();
        // The commands whose requests left the list since the last frame:
        // answered (or timed out, which the mask tells as a failure).
        string described = RequestDispatcher.Instance.DescribePending();
        List<string> now = described == "none" ? new List<string>() : new List<string>(described.Split(new[] { ", " }, StringSplitOptions.None));
        List<string> left = new List<string>(now);
        foreach (string c in pendingBefore)
            if (!left.Remove(c) && !answeredSinceRest.Contains(c)) answeredSinceRest.Add(c);
        pendingBefore = now;
        if (now.Count > 0 || !StandsStill(open)) return;
        string file = RoadRoleFile();
        string text = file != null && File.Exists(file) ? File.ReadAllText(file) : null;
        // The guild's facts come from other records, which another
        // member's join or leave changes.
        RoleRecord role = text == null ? null : RoadRole();
        if (role != null) text += "\n" + role.GuildSignature;
        if (recordAtRest == null || text == null)
        {
            recordAtRest = text;
            roleAtRest = role;
            answeredSinceRest.Clear();
            return;
        }
        if (answeredSinceRest.Count == 0) return;
        string action = string.Join("+", answeredSinceRest.ToArray());
        answeredSinceRest.Clear();
        string before = recordAtRest;
        RoleRecord was = roleAtRest;
        recordAtRest = text;
        roleAtRest = role;
        if (text == before) return;
        actionsChecked++;
        string moved = Moved(was, role);
        if (moved.Length > 0)
        {
            actionsMoving++;
            movedAction = action;
            movedWas = was;
        }
        Debug.Log("probe: truth action " + actionsChecked + " " + action + (moved.Length > 0 ? " moved " + moved : ""));
        foreach (WindowBase w in open)
        {
            if (w == null || w.isDestroyed || !w.HasObject) continue;
            string type = w.GetType().Name;
            if (TruthCheck.FiguresOf(type).Count == 0) continue;
            if (!w.IsOpen)
            {
                // A window hidden over several actions is held to them all,
                // from the record it last showed.
                KeyValuePair<string, RoleRecord> earlier;
                owedWindows[type] = owedWindows.TryGetValue(type, out earlier)
                    ? new KeyValuePair<string, RoleRecord>(earlier.Key + " then " + action, earlier.Value)
                    : new KeyValuePair<string, RoleRecord>(action, was);
                continue;
            }
            if (!actionPlanted && was != null) PlantAfterAction(w, type, was, action);
            foreach (string fault in ActionTruth().Check(w.gameObject, type)) Debug.Log("probe: truth disagrees after " + action + ": " + fault);
        }
        // A road that ends on an action's check waits for this mark, set
        // once the windows standing open have been held to the new record.
        Mark("truth.action." + actionsChecked);
    }

    // The screen as it stands after the replies: nothing awaited, no window
    // settling, opening, closing or moving, no click running, no fight or
    // road under way, and no tween or animator that ends still playing.
    private bool StandsStill(List<WindowBase> open)
    {
        if (settling.Count > 0 || Locked() || Waiting() || Awaiting() || ButtonBase.clickBusy || !KeptFrames.Settled()) return false;
        BattleSceneController fight = BattleSceneController.get_Instance();
        if (fight != null && (!fight.ended || fight.returning)) return false;
        MissionSceneController road = MissionSceneController.instance;
        if (road != null && (!road.entered || road.busy)) return false;
        foreach (WindowBase w in open)
        {
            if (w == null || w.isDestroyed) continue;
            int state = w.GetState();
            if (state == (int)WindowState.Opening || state == (int)WindowState.Closing) return false;
            if (Springing(w) || Revealing(w) || ListsReloading(w) || Typing(w) || Counting(w)) return false;
        }
        foreach (System.Collections.Hashtable tween in MotionTween.registry)
        {
            GameObject subject = tween["subject"] as GameObject;
            if (subject == null || !subject.activeInHierarchy) continue;
            object loop = tween["repeat"];
            if (loop == null || loop.ToString() == "None" || loop.ToString() == "none") return false;
        }
        return true;
    }

    // The facts a window may show that the action changed, "fact a->b"
    // each; "" for none.
    private static string Moved(RoleRecord was, RoleRecord now)
    {
        if (was == null || now == null) return "";
        List<string> moved = new List<string>();
        HashSet<string> facts = new HashSet<string>();
        foreach (TruthCheck.Figure f in TruthCheck.Figures)
        {
            long a, b;
            if (facts.Add(f.fact) && was.TryGet(f.fact, out a) && now.TryGet(f.fact, out b) && a != b) moved.Add(f.fact + " " + a + "->" + b);
        }
        return string.Join(", ", moved.ToArray());
    }

    private void PlantAfterAction(WindowBase w, string type, RoleRecord was, string action)
    {
        int caught;
        List<string> lines = TruthCheck.PlantKept(RoadRole, w.gameObject, type, was, "after " + action + ": ", out caught);
        if (lines.Count == 0) return;
        foreach (string line in lines) Debug.Log("probe: " + line);
        actionPlanted = true;
        actionCaught = caught;
        actionPlants = 2;
    }

    private void TellRoadTruth()
    {
        if (roadTruth != null)
            Debug.Log("probe: truth " + roadTruth.windowsChecked + " windows checked, " + roadTruth.numbersCompared + " numbers compared, " +
                      roadTruth.disagreements.Count + " disagree");
        if (RoadTruthOn)
        {
            TruthCheck after = ActionTruth();
            Debug.Log("probe: truth after actions: " + actionsChecked + " actions checked (" + actionsMoving + " moved a shown fact), " + after.windowsChecked + " windows, " +
                      after.numbersCompared + " numbers compared, " + after.disagreements.Count + " disagree");
            Debug.Log("probe: truth after actions planted: " + actionCaught + " of " + actionPlants + " caught");
        }
    }
}

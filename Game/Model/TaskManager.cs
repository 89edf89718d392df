// The player's tasks in task-table order: the server's step and progress for
// each, whether the current step's condition holds, its progress text, and
// the sorted lists and counts of the task windows.
using System;
using System.Collections.Generic;

public class TaskManager
{
    public const int BeastTask = 104512;
    public const string ProgressSeparator = "/";
    public const string MissingTasksText = ": the task table is empty";

    public List<Task> tasks;

    public static TaskManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("TaskManager") as TaskManager;
    }

    public List<Task> GetTasks() { return tasks; }

    public Task FindTask(int sid) { return tasks == null ? null : tasks.Find(t => t.sid == sid); }

    public void InitTasks()
    {
        tasks = new List<Task>();
        foreach (int sid in TaskSampleManager.GetInstance().GetAllSids()) tasks.Add(new Task(sid));
    }

    public void ParseTasks(ErlArray list)
    {
        if (tasks == null || tasks.Count == 0) InitTasks();
        foreach (ErlTerm t in ReplyTerms.Elements(list, "task list"))
        {
            ErlArray record = t as ErlArray;
            if (record == null) throw new ReplyFormatException("task is not a tuple but " + ReplyTerms.Kind(t));
            UpdateTask(record);
        }
    }

    // [sid, step, [progress], finished]; a finished task leaves the list.
    public void UpdateTask(ErlArray record)
    {
        if (tasks == null || tasks.Count == 0) throw new System.InvalidOperationException(GetType().Name + MissingTasksText);
        if (record == null || record.value == null || record.value.Length == 0) return;
        ErlTerm[] e = record.value;
        Task task = FindTask(ReplyTerms.Int(e[0], "task id"));
        if (task == null) return;
        ErlTerm[] r = ReplyTerms.Tuple(record, 4, "task");
        if (ReplyTerms.Int(r[3], "task finished") == 1)
        {
            tasks.Remove(task);
            return;
        }
        task.SetStep(ReplyTerms.Int(r[1], "task step"));
        ErlTerm[] progress = ReplyTerms.Elements(r[2], "task progress");
        if (progress.Length > 0) task.SetProgress(ReplyTerms.Long(progress[0], "task progress"));
    }

    // A claimed step moves the task on; the last one removes it.
    public void AdvanceTask(int sid)
    {
        Task task = FindTask(sid);
        if (task == null) return;
        if (task.step + 1 > task.GetStepCount()) tasks.Remove(task);
        else task.step++;
    }

    // A task before its first step has nothing to complete.
    public bool IsComplete(Task task)
    {
        if (task.step < 1) return false;
        long target = task.GetTarget();
        Player p = PlayerManager.GetInstance().player;
        switch (task.GetSample().condition.key)
        {
            case ModelTexts.TaskPlayerLevel: return p.level >= target;
            case ModelTexts.TaskMainCardLevel: return MainCardLevel() >= target;
            case ModelTexts.TaskHighestCardLevel:
                return StorageManager.GetInstance().beasts.items.Exists(c => c.GetLevel() >= target);
            case ModelTexts.TaskMostSkills:
                return StorageManager.GetInstance().cards.items.Exists(c => c.skills1 != null && SkillCount(c) >= target);
            case ModelTexts.TaskFriendCount: return FriendCount() >= target;
            case ModelTexts.TaskActivityCounter: return TimeActivityManager.GetInstance().counter >= target;
            case ModelTexts.TaskVipLevel: return p.vipLevel >= target;
            case ModelTexts.TaskFurthestMission:
                int[][] rows = FuBenManager.GetInstance().GetNormalCompleted();
                return rows != null && rows.Length > 0 && rows[rows.Length - 1] != null && rows[rows.Length - 1].Length > 0
                    && rows[rows.Length - 1][0] >= target;
            case ModelTexts.TaskActivityMission:
                int[] done = FuBenManager.GetInstance().GetActivityCompleted();
                return done != null && System.Array.IndexOf(done, task.GetTarget()) >= 0;
            default: return task.progress >= target;
        }
    }

    public string GetProgressText(Task task)
    {
        string kind = task.GetSample().condition.key;
        if (kind == ModelTexts.TaskFurthestMission || kind == ModelTexts.TaskActivityMission)
            return IsComplete(task) ? ModelTexts.TaskDoneMark : ModelTexts.TaskOpenMark;
        // A count the server has not sent yet (-1), like the most skills of
        // an empty storage, is a task not begun: the player reads 0 of it.
        // A complete step reads as its target reached: a count past it
        // ("20/8") would read as a fault rather than a task done.
        long current = Math.Max(0L, CurrentValue(task, kind));
        int target = task.GetTarget();
        if (current > target && IsComplete(task)) current = target;
        return current + ProgressSeparator + target;
    }

    private static long CurrentValue(Task task, string kind)
    {
        Player p = PlayerManager.GetInstance().player;
        switch (kind)
        {
            case ModelTexts.TaskPlayerLevel: return p.level;
            case ModelTexts.TaskMainCardLevel: return MainCardLevel();
            case ModelTexts.TaskHighestCardLevel:
                int level = 0;
                foreach (Card c in StorageManager.GetInstance().beasts.items) if (c.GetLevel() > level) level = c.GetLevel();
                return level;
            case ModelTexts.TaskMostSkills:
                int most = -1;
                foreach (Card c in StorageManager.GetInstance().cards.items) if (SkillCount(c) > most) most = SkillCount(c);
                return most;
            case ModelTexts.TaskFriendCount: return FriendCount();
            case ModelTexts.TaskActivityCounter: return TimeActivityManager.GetInstance().counter;
            case ModelTexts.TaskVipLevel: return p.vipLevel;
            default: return task.progress;
        }
    }

    private static int MainCardLevel()
    {
        Card c = StorageManager.GetInstance().GetCard(PlayerManager.GetInstance().player.mainCardUid);
        return c == null ? 0 : c.GetLevel();
    }

    private static int SkillCount(Card c)
    {
        return (c.skills1 == null ? 0 : c.skills1.Length) + (c.skills2 == null ? 0 : c.skills2.Length)
            + (c.skills3 == null ? 0 : c.skills3.Length);
    }

    private static int FriendCount()
    {
        FriendsData d = FriendsManager.GetInstance().GetData();
        return d == null ? 0 : d.friendCount;
    }

    // Complete tasks first, each group in list order.
    private List<Task> Sorted(int type, int level, bool withoutBeastTask)
    {
        if (tasks == null) return null;
        List<Task> done = new List<Task>(), open = new List<Task>();
        foreach (Task t in tasks)
        {
            if (t.GetSample().listFlag != type || t.GetSample().requiredLevel > level || (withoutBeastTask && t.sid == BeastTask && BeastAtLastLevel())) continue;
            if (IsComplete(t)) done.Add(t);
            else open.Add(t);
        }
        done.AddRange(open);
        return done;
    }

    private static bool BeastAtLastLevel()
    {
        return LevelExpSampleManager.GetInstance().IsMaxLevel(BeastEvolveManager.GetInstance().evolveValueA);
    }

    public List<Task> GetTypeOneTasks(int level) { return Sorted(1, level, true); }

    public List<Task> GetTypeZeroTasks(int level) { return Sorted(0, level, false); }

    public List<Task> GetTypeThreeTasks()
    {
        if (tasks == null) return null;
        int level = PlayerManager.GetInstance().player.level;
        return tasks.FindAll(t => t.GetSample().listFlag == 3 && t.GetSample().requiredLevel <= level);
    }

    private int CountComplete(List<Task> list) { return list == null ? 0 : list.FindAll(IsComplete).Count; }

    public int CountCompleteTypeOne() { return CountComplete(GetTypeOneTasks(PlayerManager.GetInstance().player.level)); }

    public int CountCompleteTypeZero() { return CountComplete(GetTypeZeroTasks(PlayerManager.GetInstance().player.level)); }

    public bool HasIncompleteTypeOne()
    {
        List<Task> list = GetTypeOneTasks(PlayerManager.GetInstance().player.level);
        return list != null && list.Exists(t => !IsComplete(t));
    }

    public int CountClaimable()
    {
        if (tasks == null) return 0;
        int level = PlayerManager.GetInstance().player.level;
        return tasks.FindAll(t => t.GetSample().requiredLevel <= level && IsComplete(t)).Count;
    }
}

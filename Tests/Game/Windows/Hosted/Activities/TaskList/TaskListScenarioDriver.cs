// Plays the task awards in the running game on its prefabs, against the
// loopback game server's serve mode, the way a player taps it: the menu's
// task entry, opening on the level-up rewards (one is still to come), the
// main tasks' tab, the level task's claim (its first step is met at level
// 6), which the server answers with the task's id and pays in coins, the
// row then showing the next step to go to; the list's close, back to the
// menu; then the list again and the friend task's go button, which opens
// the friends window in the list's place, whose close leads back to the
// menu. Each step ends with the screen free. It logs one line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class TaskListScenarioDriver : ServedMenuDriver
{
    public const int LevelTask = 11;
    public const int FriendTask = 13;
    public const int LevelTaskFirstCoins = 500;

    private TaskAwardWindow window;
    private FriendsWindow friends;

    private TaskItem Row(int sid)
    {
        if (window == null || window.kindOneList == null || window.kindOneList.items == null) return null;
        foreach (GameObject o in window.kindOneList.items)
        {
            TaskItem row = o == null ? null : o.GetComponent<TaskItem>();
            if (row != null && row.task != null && row.task.sid == sid) return row;
        }
        return null;
    }

    private static string Label(TaskItem row)
    {
        UITextLabel l = row == null ? null : row.actionButton.GetComponentInChildren<UITextLabel>();
        return l == null ? "" : l.text;
    }

    // Taps the window's close and waits for the menu, the screen free.
    private IEnumerator BackToTheMenu(WindowBase w, string close, string what)
    {
        if (close == null && w.titleBarTrigger != null) TapPath(w.titleBarTrigger, UiNames.CloseChild);
        else TapPath(w, close);
        foreach (object step in UntilInPlace(() => (w.isDestroyed || !w.IsOpen) && Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), Patience))
            yield return step;
        Check((w.isDestroyed || !w.IsOpen) && Free() && Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen, what + " leads back to the menu, the lock free");
    }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }
        Player p = PlayerManager.GetInstance().player;
        TextTableManager texts = TextTableManager.GetInstance();
        Check(p.level == 6, "the player is at level 6: " + p.level);

        TapPath(menu, "Content/Panels/Default/" + MainMenuWindow.TaskListButton);
        foreach (object step in UntilInPlace(() => Settled(window = Windows.FindWindow<TaskAwardWindow>()), Patience)) yield return step;
        if (!Settled(window)) { Check(false, "the task window opened"); Finish(); yield break; }
        Check(window.currentTab == TaskAwardWindow.LevelTab && window.rewardList.gameObject.activeSelf && !window.badgeC.gameObject.activeSelf,
            "the awards open on the level-up rewards, their badge down below level 10");
        TapPath(window, "Content/Tabs/" + TaskAwardWindow.KindOneTabName);
        Check(window.currentTab == TaskAwardWindow.KindOneTab && window.kindOneList.gameObject.activeSelf && !window.rewardList.gameObject.activeSelf,
            "the main tasks' tab shows its tasks");
        // The list lays its rows out over the next frames.
        foreach (object step in UntilInPlace(() => Row(LevelTask) != null && Row(FriendTask) != null, Patience)) yield return step;
        TaskItem level = Row(LevelTask), friend = Row(FriendTask);
        System.Collections.Generic.List<Task> all = TaskManager.GetInstance().GetTasks();
        Check(level != null && friend != null && Row(12) == null, "the list holds the level and friend tasks, not the daily one: tasks "
            + (all == null ? "none" : all.Count.ToString()) + ", listed " + (window.kindOneList.tasks == null ? "none" : window.kindOneList.tasks.Length.ToString())
            + ", rows " + (window.kindOneList.items == null ? "none" : window.kindOneList.items.Count.ToString()));
        if (level == null || friend == null) { Finish(); yield break; }
        Check(level.buttonShown && level.claimStyle && Label(level) == texts.GetText(TaskItem.ClaimTextKey) && level.nameLabel.text == "Grow Stronger"
            && level.stepTextLabel.text == "Reach level 5" && level.progressLabel.text == "5/5" && level.awardCount == LevelTaskFirstCoins,
            "the level task's met step shows its claim and its 500 coins: " + Label(level) + " " + level.progressLabel.text + " " + level.awardCount);
        Check(friend.buttonShown && !friend.claimStyle && Label(friend) == texts.GetText(TaskItem.GoTextKey) && friend.progressLabel.text == "0/1",
            "the friend task's open step shows its go button: " + Label(friend) + " " + friend.progressLabel.text);

        // Each row's icon is its task's picture, loaded from its bundle.
        foreach (object step in UntilInPlace(() => level.taskIcon.mainTexture != null && friend.taskIcon.mainTexture != null, Patience)) yield return step;
        Check(level.taskIcon.mainTexture != null && friend.taskIcon.mainTexture != null, "the rows' task icons came from their bundles");

        Check(window.badgeA.text == "1" && window.badgeA.gameObject.activeSelf, "the main tasks' badge counts the one met step: " + window.badgeA.text);

        // ---- the claim ----
        int coins = p.currency1;
        TapPath(level, "go");
        foreach (object step in UntilInPlace(() => p.currency1 == coins + LevelTaskFirstCoins && Row(LevelTask) != null && !Row(LevelTask).claimStyle && Free(), Patience))
            yield return step;
        level = Row(LevelTask);
        Task claimed = TaskManager.GetInstance().FindTask(LevelTask);
        Check(p.currency1 == coins + LevelTaskFirstCoins && claimed != null && claimed.step == 2,
            "the server paid the step's 500 coins and the task moved to its second step: " + p.currency1 + " step " + (claimed == null ? -1 : claimed.step));
        Check(level != null && level.stepTextLabel.text == "Reach level 10" && level.progressLabel.text == "6/10" && Label(level) == texts.GetText(TaskItem.GoTextKey)
            && level.awardCount == 1000, "the row shows the next step to go to and its 1000 coins: "
            + (level == null ? "no row" : level.stepTextLabel.text + " " + level.progressLabel.text + " " + Label(level)));

        // ---- the list's close, and again ----
        Check(!window.badgeA.gameObject.activeSelf, "after the claim that badge is down: " + window.badgeA.text);
        yield return StartCoroutine(BackToTheMenu(window, null, "the title bar's cross"));
        TapPath(Windows.mainMenuWindow, "Content/Panels/Default/" + MainMenuWindow.TaskListButton);
        foreach (object step in UntilInPlace(() => Settled(window = Windows.FindWindow<TaskAwardWindow>()), Patience)) yield return step;
        TapPath(window, "Content/Tabs/" + TaskAwardWindow.KindOneTabName);
        foreach (object step in UntilInPlace(() => Row(FriendTask) != null, Patience)) yield return step;
        Check(Settled(window) && Row(LevelTask) != null && Row(LevelTask).task.step == 2, "the task list opens again, the level task at its second step");
        if (!Settled(window) || Row(FriendTask) == null) { Finish(); yield break; }

        // ---- the feature: the friends window takes the list's place ----
        TapPath(Row(FriendTask), "go");
        foreach (object step in UntilInPlace(() => Settled(friends = Windows.FindWindow<FriendsWindow>()), Patience)) yield return step;
        Check(Settled(friends), "the friend task's go button opened the friends window");
        if (friends != null) yield return StartCoroutine(BackToTheMenu(friends, "Content/" + FriendsWindow.CloseName, "the friends window's close"));

        // ---- the level task's feature: no mission is running, so at level
        // 6 the game step is told and the story's chapters open ----
        TapPath(Windows.mainMenuWindow, "Content/Panels/Default/" + MainMenuWindow.TaskListButton);
        foreach (object step in UntilInPlace(() => Settled(window = Windows.FindWindow<TaskAwardWindow>()), Patience)) yield return step;
        TapPath(window, "Content/Tabs/" + TaskAwardWindow.KindOneTabName);
        foreach (object step in UntilInPlace(() => Row(LevelTask) != null, Patience)) yield return step;
        if (!Settled(window) || Row(LevelTask) == null) { Check(false, "the task list opened a third time"); Finish(); yield break; }
        TapPath(Row(LevelTask), "go");
        ChapterWindow chapters = null;
        foreach (object step in UntilInPlace(() => Settled(chapters = Windows.FindWindow<ChapterWindow>()), Patience)) yield return step;
        Check(Settled(chapters) && chapters.chapterKind == FuBenManager.MainKind && GameController.instance != null && GameController.instance.lastStep == 43,
            "the level task's go tells step 43 at level 6 and opens the story's chapters: kind " + (chapters == null ? -1 : chapters.chapterKind)
            + ", step " + (GameController.instance == null ? -1 : GameController.instance.lastStep));
        if (Settled(chapters) && chapters.titleBarTrigger != null)
        {
            TapPath(chapters.titleBarTrigger, UiNames.CloseChild);
            foreach (object step in UntilInPlace(() => (chapters.isDestroyed || !chapters.IsOpen) && Free(), Patience)) yield return step;
            Check((chapters.isDestroyed || !chapters.IsOpen) && Free(), "the chapters' close leaves the screen free");
        }
        Finish();
    }
}

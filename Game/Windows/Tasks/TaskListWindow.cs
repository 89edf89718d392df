// The player's open tasks of the first kind for the player's level; at the
// tutorial's task step only the tutorial's task. The opener may give a
// callback that runs once when the window is closed.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class TaskListWindow : WindowBase, ITaskItemSource
{
    public const string CloseName = "close";
    public const int TutorialStep = 50003000;
    public const int TutorialTask = 104502;

    public TaskItemContainer taskList;
    public GameObject taskItemPrefab;
    [NonSerialized] public Action onClose;

    public GameObject TaskItemPrefab { get { return taskItemPrefab; } }

    public void SetOnClose(Action callback)
    {
        if (callback != null) onClose = callback;
    }

    // The tasks shown: at the tutorial step the tutorial's task alone (none
    // when it is not open), else every open task given.
    public static List<Task> Shown(List<Task> open, bool atTutorialStep)
    {
        if (open == null) return null;
        if (!atTutorialStep) return open;
        Task t = open.Find(x => x.sid == TutorialTask);
        return t == null ? null : new List<Task> { t };
    }

    private static List<Task> OpenTasks()
    {
        Player p = PlayerManager.GetInstance().player;
        return TaskManager.GetInstance().GetTypeOneTasks(p == null ? 0 : p.level);
    }

    public override void OnBegin()
    {
        if (taskList != null) taskList.ownerWindow = this;
        List<Task> shown = Shown(OpenTasks(), GuideManager.GetInstance().IsCurrentStep(TutorialStep));
        if (shown != null && taskList != null) taskList.SetTasks(shown.ToArray());
        MaskWindow.Unlock();
    }

    public override void Refresh()
    {
        List<Task> open = OpenTasks();
        if (open != null && taskList != null) taskList.SetTasksIfAny(open.ToArray());
    }

    public override void PlayOpenSound()
    {
        BackGroundWindow.ChangeTo(BackGroundWindow.Common);
    }

    public override void ToggleChanged(GameObject toggle, bool on) { }

    public override void ButtonClicked(string name)
    {
        if (name != CloseName)
        {
            MaskWindow.Unlock();
            return;
        }
        GuideManager.GetInstance().NextGuideStep();
        CloseWindow();
        Action call = onClose;
        onClose = null;
        if (call != null) call();
    }
}

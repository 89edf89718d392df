// The task window: the player's open tasks of the first task kind for the
// player's level, each a row that claims its step's award or goes to the
// task's feature. During one tutorial step it shows the tutorial's task
// alone. Its opener may leave a callback that runs once the window closes.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class TaskListWindow : WindowBase, ITaskItemSource, ITaskListOwner
{
    public const string CloseName = "close";
    public const int TutorialStep = 50003000;
    public const int TutorialTask = 104502;

    public TaskListView taskList;
    public GameObject rowPrefab;
    [NonSerialized] public Action onClose;

    public GameObject TaskItemPrefab { get { return rowPrefab; } }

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
        List<Task> open = TaskManager.GetInstance().GetTypeOneTasks(PlayerManager.GetInstance().player.level);
        return open ?? new List<Task>();
    }

    public override void OnInit()
    {
        if (taskList != null) taskList.ownerWindow = this;
    }

    // The login does not bring the tasks: before the first list has come
    // the window asks for it, then fills its list.
    public override void OnBegin()
    {
        if (TaskManager.GetInstance().GetTasks() != null)
        {
            FillList();
            return;
        }
        PortRegistry.get_Instance().GetPort<TaskListPort>().Access(delegate
        {
            if (!isDestroyed) FillList();
            else MaskWindow.Unlock();
        });
    }

    private void FillList()
    {
        if (taskList != null)
        {
            List<Task> shown = Shown(OpenTasks(), GuideManager.GetInstance().IsCurrentStep(TutorialStep));
            if (shown != null) taskList.SetTasks(shown.ToArray());
        }
        MaskWindow.Unlock();
    }

    public override void PlayOpenSound() { BackGroundWindow.ChangeTo(BackGroundWindow.Common); }

    public override void Refresh() { RefreshTasks(); }

    public void RefreshTasks()
    {
        if (taskList != null) taskList.SetTasks(OpenTasks().ToArray());
    }

    public bool Exists() { return !isDestroyed && IsOpen; }

    // A claim the server refused: the list shows the tasks as they are and
    // the screen is free again.
    public void RefreshTaskLists()
    {
        RefreshTasks();
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName != CloseName) return;
        GuideManager.GetInstance().NextGuideStep();
        CloseWindow();
        Action a = onClose;
        onClose = null;
        if (a != null) a();
    }
}

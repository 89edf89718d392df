// The task list of the task window: the tasks, and per index a row made
// from the owner window's row prefab (else the list's own), named with its
// 1-based index, its action button owned by the window, and filled with its
// task; refreshing a row shows its task again.
using System;
using NuvraEngine;

public class TaskListView : ScrollItemContainer
{
    [NonSerialized] public Task[] tasks;
    // The item prefab of a list whose owner window has none.
    public GameObject taskItemPrefab;

    public void SetTasks(Task[] array)
    {
        tasks = array;
        Reload(array.Length);
    }

    public void SetTasksIfAny(Task[] array)
    {
        if (array == null) return;
        SetTasks(array);
    }

    public GameObject ItemPrefab()
    {
        ITaskItemSource owner = ownerWindow as ITaskItemSource;
        GameObject prefab = owner == null ? null : owner.TaskItemPrefab;
        return prefab != null ? prefab : taskItemPrefab;
    }

    // The container's per-item hook: the item object shows its task again.
    public override void FillItem(GameObject item, int dataIndex)
    {
        if (item == null || tasks == null || dataIndex < 0 || dataIndex >= tasks.Length) return;
        TaskItem t = item.GetComponent<TaskItem>();
        if (t != null) t.SetTask(tasks[dataIndex]);
    }

    public override void CreateItem(int index)
    {
        if (tasks == null || index < 0 || index >= tasks.Length) return;
        TaskItem t = MakeRow(this, index, ItemPrefab());
        if (t != null) t.Init(tasks[index]);
    }

    // A task row at its index, shared by the task lists: made once from the
    // prefab (an item object already made is reused), named with its
    // 1-based index, its action button owned by the list's window. Null
    // when there is no prefab or the row is no task row.
    public static TaskItem MakeRow(ScrollItemContainer list, int index, GameObject prefab)
    {
        if (list.items[index] == null)
        {
            if (prefab == null) return null;
            list.items[index] = UIToolkitUtil.AddChild(list.gameObject, prefab);
            list.items[index].SetActive(true);
        }
        list.items[index].name = GameUtil.FormatNumber(index + 1);
        TaskItem t = list.items[index].GetComponent<TaskItem>();
        if (t != null && t.actionButton != null) t.actionButton.SetOwnerWindow(list.ownerWindow as WindowBase);
        return t;
    }
}

// A window whose task lists take their item prefab from it.
public interface ITaskItemSource
{
    GameObject TaskItemPrefab { get; }
}

// The player's tasks as the server lists them: the first list is taken
// whole, later pushes add or update the tasks they name.
using System.Collections.Generic;

public class TaskManager
{
    public List<ErlArray> tasks;

    public static TaskManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("TaskManager") as TaskManager;
    }

    public bool HasTasks() { return tasks != null && tasks.Count > 0; }

    // Each task record starts with its id.
    public void SetTasks(ErlArray[] records)
    {
        tasks = new List<ErlArray>(records);
    }

    public void UpdateTask(ErlArray record)
    {
        string id = record.value[0].GetValueText();
        int i = tasks.FindIndex(delegate(ErlArray t) { return t.value[0].GetValueText() == id; });
        if (i >= 0) tasks[i] = record;
        else tasks.Add(record);
    }

    // How many steps each task moved on since its record came.
    public readonly Dictionary<int, int> advancedSteps = new Dictionary<int, int>();

    public void AdvanceTask(int id)
    {
        int n;
        advancedSteps.TryGetValue(id, out n);
        advancedSteps[id] = n + 1;
    }

    public ErlArray FindTask(string id)
    {
        return tasks == null ? null : tasks.Find(delegate(ErlArray t) { return t.value[0].GetValueText() == id; });
    }
}

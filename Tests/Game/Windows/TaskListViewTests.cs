using NUnit.Framework;

[TestFixture]
public class TaskListViewTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [Test]
    public void NoTasksLeaveTheListAndAnEmptyArrayEmptiesIt()
    {
        TaskListView list = new TaskListView();
        Task[] two = { new Task(1), new Task(2) };
        list.SetTasks(two);
        list.SetTasksIfAny(null);
        Assert.AreSame(two, list.tasks, "no array changes nothing");
        list.SetTasks(new Task[0]);
        Assert.AreEqual(0, list.tasks.Length);
        list.CreateItem(0);
        Assert.IsNull(list.ItemPrefab(), "no owner window with a prefab and none of its own: no items");
    }
}

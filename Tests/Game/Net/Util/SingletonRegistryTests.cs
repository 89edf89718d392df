using NUnit.Framework;

[TestFixture]
public class SingletonRegistryTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [Test]
    public void ResetStartsManagersAgain()
    {
        PlayerManager first = PlayerManager.GetInstance();
        Assert.AreSame(first, PlayerManager.GetInstance());
        Assert.AreNotSame(first, StorageManager.GetInstance());
        SingletonRegistry old = SingletonRegistry.get_Instance();
        SingletonRegistry.Reset();
        Assert.AreSame(first, old.GetOrCreate("PlayerManager"), "old table until get_Instance runs again");
        Assert.AreNotSame(first, PlayerManager.GetInstance());
    }

    [Test]
    public void UnknownNamesStayNullAndOtherClassesAreNotReturned()
    {
        Assert.IsNull(SingletonRegistry.get_Instance().GetOrCreate("NoSuchManager"));
        Assert.IsNull(TypeFactory.CreateInstance("NoSuchManager"));
        Assert.IsNull(TypeFactory.CreateInstance("System.IO.File"));
        SingletonRegistry.get_Instance().Register("PlayerManager", new StorageManager());
        Assert.IsNull(PlayerManager.GetInstance());
    }
}

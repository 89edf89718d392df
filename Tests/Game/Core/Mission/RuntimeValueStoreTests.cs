using NUnit.Framework;

[TestFixture]
public class RuntimeValueStoreTests
{
    [Test]
    public void ValuesAreKeptAsTextsAndReadBackAsNumbers()
    {
        RuntimeValueStore store = RuntimeValueStore.get_Instance();
        Assert.AreSame(store, RuntimeValueStore.get_Instance());
        store.SetInt("audition", -42);
        store.SetInt("audition", 1300);
        store.SetString("name", "x1");
        Assert.AreEqual("1300", store.GetString("audition"));
        Assert.AreEqual(1300, store.GetInt("audition"));
        Assert.AreEqual(2, store.Pairs.Count(), "a key set twice keeps one pair");
        Assert.AreEqual(0, store.GetInt("name"), "a text that is no number");
        Assert.AreEqual(0, store.GetInt("missing"));
        store.SetString("big", "99999999999");
        Assert.AreEqual(0, store.GetInt("big"), "past 32 bits");
        Assert.AreEqual("1300", store.Remove("audition"));
        Assert.IsNull(store.GetString("audition"));
        store.Remove("name");
        store.Remove("big");
        Assert.IsTrue(StringPairArray.IsShared(store.Pairs.GetArray()), "the last pair gone leaves the shared empty array");
        Assert.IsNull(store.Remove("name"));
    }
}

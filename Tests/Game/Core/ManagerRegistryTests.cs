using System;
using System.Collections.Generic;
using System.Reflection;
using NUnit.Framework;

[TestFixture]
public class ManagerRegistryTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    // A registry getter answers null for a class the type table does not
    // list, so every class whose GetInstance goes through the registry (no
    // static instance of its own) must come back from a fresh registry.
    [Test]
    public void EveryRegistryHeldManagerIsInTheTypeTable()
    {
        List<string> missing = new List<string>();
        List<string> found = new List<string>();
        foreach (Type t in typeof(CardManager).Assembly.GetTypes())
        {
            MethodInfo get = t.GetMethod("GetInstance", BindingFlags.Public | BindingFlags.Static, null, Type.EmptyTypes, null);
            if (get == null || get.ReturnType != t) continue;
            if (t.GetField("instance", BindingFlags.NonPublic | BindingFlags.Static) != null) continue;
            if (typeof(IRegisteredCompanion).IsAssignableFrom(t)) continue;
            found.Add(t.Name);
            if (get.Invoke(null, null) == null) missing.Add(t.Name);
            Assert.AreSame(get.Invoke(null, null), SingletonRegistry.get_Instance().GetOrCreate(t.Name), t.Name);
        }
        Assert.IsEmpty(missing, "not in the type table");
        CollectionAssert.Contains(found, "CardManager", "the search finds the managers");
    }

    // The map's companion is never made by the registry: none until one is
    // registered under its name, then that one.
    [Test]
    public void TheMapsWalkCompanionIsOnlyTheOneRegistered()
    {
        SingletonRegistry.Reset();
        Assert.IsNull(MapWalkListener.GetInstance());
        MapWalkListener companion = new MapWalkListener();
        SingletonRegistry.get_Instance().Register("MapWalkListener", companion);
        Assert.AreSame(companion, MapWalkListener.GetInstance());
        SingletonRegistry.Reset();
    }
}

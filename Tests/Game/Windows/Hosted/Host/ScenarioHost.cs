// Stands in the start scene of the hosted runs' shared bundle for the
// scenario driver a run names: NUVRA_SCENARIO_DRIVER is the driver's
// assembly, whose class of the same name it adds to its own object as the
// scene loads, so every run plays on one bundle built once instead of a
// bundle of its own. A run that names no driver, or one that cannot be
// loaded, is told in the log and quits with an error.
using System;
using System.IO;
using System.Reflection;
using NuvraEngine;

public class ScenarioHost : MonoBehaviour
{
    void Awake()
    {
        string path = Environment.GetEnvironmentVariable("NUVRA_SCENARIO_DRIVER");
        if (string.IsNullOrEmpty(path))
        {
            Fail("no scenario driver named (NUVRA_SCENARIO_DRIVER)");
            return;
        }
        string name = Path.GetFileNameWithoutExtension(path);
        Type driver;
        try
        {
            driver = Assembly.LoadFrom(path).GetType(name);
        }
        catch (Exception e)
        {
            Fail("the scenario driver " + path + " did not load: " + e.Message);
            return;
        }
        if (driver == null || !typeof(MonoBehaviour).IsAssignableFrom(driver))
        {
            Fail("the scenario driver " + path + " holds no script class " + name);
            return;
        }
        // The driver's object as the driver's own scene entry named it.
        gameObject.name = name;
        if (gameObject.AddComponent(driver) == null) Fail("the scenario driver " + name + " was not added");
    }

    private static void Fail(string why)
    {
        Debug.LogError("scenario host: " + why);
        Application.Quit();
    }
}

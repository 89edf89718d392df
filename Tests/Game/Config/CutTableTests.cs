// Every generated table, cut inside its last row or right after its last
// id, fails with the table's own error when it is loaded and that row is
// asked for, instead of handing out a row with fields missing.
using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Reflection;
using NUnit.Framework;

[TestFixture]
public class CutTableTests
{
    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static IEnumerable<Type> TableTypes()
    {
        foreach (Type t in typeof(ConfigManagerBase).Assembly.GetTypes())
        {
            if (!typeof(ConfigManagerBase).IsAssignableFrom(t) || t.IsAbstract) continue;
            FieldInfo name = t.GetField("TableName", BindingFlags.Public | BindingFlags.Static);
            if (name != null && name.IsLiteral && (string)name.GetRawConstantValue() != TextTableManager.TableName) yield return t;
        }
    }

    private static object Invoke(MethodInfo m, object target, object[] args)
    {
        try
        {
            return m.Invoke(target, args);
        }
        catch (TargetInvocationException e)
        {
            throw e.InnerException;
        }
    }

    // Loads the table and asks for the row with the given id the way its
    // callers do: the sample getter of an id-keyed table, the rows of the
    // others are read at load.
    private static void LoadAndAsk(Type t, string id)
    {
        MethodInfo get = t.GetMethod("GetInstance", BindingFlags.Public | BindingFlags.Static, null, Type.EmptyTypes, null)
            ?? t.GetMethod("get_Instance", BindingFlags.Public | BindingFlags.Static, null, Type.EmptyTypes, null);
        Assert.IsNotNull(get, t.Name + " has an instance getter");
        object table = Invoke(get, null, new object[0]);
        if (!(table is SampleManagerBase)) return;
        int sid;
        if (!int.TryParse(id, out sid)) return;
        MethodInfo sample = Getter(t, typeof(int));
        if (sample != null) Invoke(sample, table, new object[] { sid });
        else if ((sample = Getter(t, typeof(string))) != null) Invoke(sample, table, new object[] { id });
    }

    private static MethodInfo Getter(Type t, Type key)
    {
        return t.GetMethods(BindingFlags.Public | BindingFlags.Instance | BindingFlags.DeclaredOnly)
            .FirstOrDefault(m => m.ReturnType != typeof(void) && m.ReturnType != typeof(bool)
                && m.GetParameters().Length == 1 && m.GetParameters()[0].ParameterType == key);
    }

    // Tables whose rows hold as many fields as they have entries, so a cut
    // row reads as a shorter one: the beast chains, the row of ids and the
    // requirement groups; the timed switches read a row of any length.
    private static readonly HashSet<string> VaryingRows = new HashSet<string>
    {
        BeastEvolveTable.TableName, IdRowTable.TableName, RequirementGroupManager.TableName, TimedSwitchManager.TableName,
    };

    // Tables whose last fields are written only where a row has them, so a
    // row cut between two of those fields reads as a row without the last:
    // the talk lines' side and portrait. A row cut to its id is still refused.
    private static readonly HashSet<string> OptionalTail = new HashSet<string> { TalkLineSampleManager.TableName };

    [TestCase(true, TestName = "CutInsideTheLastRow")]
    [TestCase(false, TestName = "CutRightAfterTheLastId")]
    public void EveryTableRefusesACutLastRow(bool insideTheRow)
    {
        List<string> accepted = new List<string>();
        int tried = 0;
        foreach (Type t in TableTypes())
        {
            string table = (string)t.GetField("TableName").GetRawConstantValue();
            string file = Path.Combine(ConfigFixture.GeneratedDir, "config", table + ".txt");
            if (!File.Exists(file) || VaryingRows.Contains(table) || (insideTheRow && OptionalTail.Contains(table))) continue;
            List<string> lines = File.ReadAllLines(file).ToList();
            int last = lines.FindLastIndex(l => l.Length > 0 && !l.StartsWith(ConfigManagerBase.CommentMarker));
            if (last < 0 || lines[last].IndexOf('|') < 0) continue;
            string row = lines[last];
            string id = row.Substring(0, row.IndexOf('|'));
            lines[last] = insideTheRow ? row.Substring(0, row.LastIndexOf('|')) : id;
            ConfigFixture.Reset();
            foreach (string f in Directory.GetFiles(Path.Combine(ConfigFixture.GeneratedDir, "config")))
                File.Copy(f, Path.Combine(ConfigFixture.ResourcesDir, "config", Path.GetFileName(f)));
            ConfigFixture.Write(table, string.Join("\n", lines) + "\n");
            tried++;
            try
            {
                LoadAndAsk(t, id);
                accepted.Add(table + " (" + t.Name + ")");
            }
            catch (ConfigException)
            {
            }
            catch (Exception e)
            {
                accepted.Add(table + " (" + t.Name + ") threw " + e.GetType().Name + ": " + e.Message);
            }
        }
        Assert.Greater(tried, 0);
        Assert.IsEmpty(accepted, string.Join("\n", accepted));
    }
}

// configgen <records folder>... <output folder>: writes every configuration
// table from its records, each read from the first folder that has them
// (the game's texts come from Content/Texts, the tables from Data). The text keys are the game's string constants
// whose names hold TextId or end in TextKey. Exits 1 after listing every error.
using System;
using System.Collections.Generic;
using System.Reflection;

namespace ConfigGen
{
    public static class Program
    {
        public static int Main(string[] args)
        {
            if (args.Length < 2)
            {
                Console.Error.WriteLine("usage: configgen <records folder>... <output folder>");
                return 2;
            }
            string[] dataDirs = new string[args.Length - 1];
            Array.Copy(args, dataDirs, dataDirs.Length);
            Generator g = new Generator(Schemas.All());
            bool ok = g.Generate(dataDirs, args[args.Length - 1], TextKeys(typeof(TextTableManager).Assembly));
            foreach (string w in g.warnings) Console.Error.WriteLine("warning: " + w);
            foreach (string e in g.errors) Console.Error.WriteLine("error: " + e);
            return ok ? 0 : 1;
        }

        public static HashSet<string> TextKeys(Assembly game)
        {
            HashSet<string> keys = new HashSet<string>();
            foreach (Type t in game.GetTypes())
                foreach (FieldInfo f in t.GetFields(BindingFlags.Public | BindingFlags.Static))
                    if (f.IsLiteral && f.FieldType == typeof(string) && (f.Name.Contains("TextId") || f.Name.EndsWith("TextKey")))
                        keys.Add((string)f.GetRawConstantValue());
            return keys;
        }
    }
}

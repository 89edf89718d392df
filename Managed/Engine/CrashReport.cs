// Crash reports that the player's crash reporter stored after earlier runs:
// read once per process into a list ordered by crash time, oldest first, and
// removable one by one.
using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class CrashReport
    {
        private static readonly object lockObject;
        private static List<CrashReport> cachedReports;

        // The report's name in the store.
        public readonly string reportID;
        // Null when the report could not be decoded.
        public readonly string reportText;
        public readonly DateTime reportTime;

        static CrashReport()
        {
            lockObject = new object();
        }

        private CrashReport(string id, DateTime time, string text)
        {
            reportID = id;
            reportTime = time;
            reportText = text;
        }

        public static CrashReport[] AllReports
        {
            get
            {
                PopulateReports();
                lock (lockObject)
                {
                    return cachedReports.ToArray();
                }
            }
        }

        // The most recent report, or null.
        public static CrashReport LatestReport
        {
            get
            {
                PopulateReports();
                lock (lockObject)
                {
                    return cachedReports.Count > 0 ? cachedReports[cachedReports.Count - 1] : null;
                }
            }
        }

        public static void RemoveAllReports()
        {
            foreach (CrashReport report in AllReports)
                report.Remove();
        }

        // A report whose file is already gone stays listed.
        public void Remove()
        {
            if (!RemoveReport(reportID))
                return;
            lock (lockObject)
            {
                cachedReports.Remove(this);
            }
        }

        internal static int CompareByTime(CrashReport a, CrashReport b)
        {
            long ta = a.reportTime.Ticks;
            long tb = b.reportTime.Ticks;
            if (ta > tb)
                return 1;
            if (ta < tb)
                return -1;
            return 0;
        }

        private static void PopulateReports()
        {
            lock (lockObject)
            {
                if (cachedReports != null)
                    return;
                string[] ids = GetReports();
                cachedReports = new List<CrashReport>(ids.Length);
                foreach (string id in ids)
                {
                    double seconds = 0.0;
                    string text = null;
                    GetReportData(id, out seconds, out text);
                    DateTime time = new DateTime(1970, 1, 1, 0, 0, 0).AddSeconds(seconds);
                    cachedReports.Add(new CrashReport(id, time, text));
                }
                cachedReports.Sort(CompareByTime);
            }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern string[] GetReports();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void GetReportData(string id, out double secondsSinceUnixEpoch, out string text);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool RemoveReport(string id);
    }
}

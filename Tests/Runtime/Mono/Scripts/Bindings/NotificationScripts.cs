// Script-side callers of LocalNotification, RemoteNotification and
// NotificationServices for the native tests; user info is described with the
// type of every value, keys sorted.
using System;
using System.Collections;
using System.Globalization;
using System.Reflection;
using System.Text;
using NuvraEngine;

namespace NuvraTests
{
    public static class NotificationCalls
    {
        internal static string Describe(object value)
        {
            if (value == null)
                return "null";
            IDictionary table = value as IDictionary;
            if (table != null)
            {
                ArrayList keys = new ArrayList(table.Keys);
                keys.Sort(StringComparer.Ordinal);
                StringBuilder text = new StringBuilder(value.GetType().Name + "{");
                foreach (object key in keys)
                    text.Append(key).Append('=').Append(Describe(table[key])).Append(';');
                return text.Append('}').ToString();
            }
            IList list = value as IList;
            if (list != null)
            {
                StringBuilder text = new StringBuilder(value.GetType().Name + "[");
                foreach (object element in list)
                    text.Append(Describe(element)).Append(',');
                return text.Append(']').ToString();
            }
            if (value is DateTime)
                return "DateTime:" + ((DateTime)value).Ticks + ((DateTime)value).Kind;
            return value.GetType().Name + ":" + Convert.ToString(value, CultureInfo.InvariantCulture);
        }

        private static string Outcome(Action action)
        {
            try
            {
                action();
                return "ok";
            }
            catch (Exception e)
            {
                return e.GetType().Name + ": " + e.Message;
            }
        }

        public static string Fresh()
        {
            LocalNotification n = new LocalNotification();
            return n.fireDate.Ticks + "|" + n.fireDate.Kind + "|" + (n.alertBody == null) + "|" + (n.timeZone == null) + "|" +
                n.hasAction + "|" + n.repeatCalendar + "|" + n.repeatInterval + "|" + Describe(n.userInfo) + "|" +
                (LocalNotification.defaultSoundName == null);
        }

        // Local and UTC date-times come back as the same instant in UTC.
        public static string FireDates()
        {
            LocalNotification n = new LocalNotification();
            StringBuilder text = new StringBuilder();
            foreach (DateTime when in new DateTime[] { new DateTime(2031, 7, 1, 12, 30, 15, 250, DateTimeKind.Utc),
                new DateTime(2029, 1, 2, 3, 4, 5, DateTimeKind.Local) })
            {
                n.fireDate = when;
                DateTime back = n.fireDate;
                text.Append(back.Kind).Append(Math.Abs((back - when.ToUniversalTime()).Ticks) < 10000).Append(';');
            }
            return text.ToString();
        }

        public static string Texts()
        {
            LocalNotification n = new LocalNotification();
            n.alertBody = "Your cards are ready";
            n.alertAction = "Open";
            n.alertLaunchImage = "launch.png";
            n.soundName = "chime.caf";
            n.hasAction = false;
            n.applicationIconBadgeNumber = 4;
            n.repeatInterval = CalendarUnit.Day;
            n.timeZone = "Europe/Paris";
            string set = n.alertBody + "|" + n.alertAction + "|" + n.alertLaunchImage + "|" + n.soundName + "|" + n.hasAction + "|" +
                n.applicationIconBadgeNumber + "|" + n.repeatInterval + "|" + n.timeZone;
            n.alertBody = null;
            n.timeZone = null;
            string cleared = (n.alertBody == null) + "|" + (n.timeZone == null);
            n.timeZone = "../../etc/passwd";
            return set + "|" + cleared + "|" + (n.timeZone == null);
        }

        public static string Calendars(int value)
        {
            LocalNotification n = new LocalNotification();
            n.repeatCalendar = CalendarIdentifier.Persian;
            n.repeatCalendar = (CalendarIdentifier)value;
            return n.repeatCalendar.ToString();
        }

        public static Hashtable SampleUserInfo()
        {
            Hashtable nested = new Hashtable();
            nested["k"] = "v";
            ArrayList list = new ArrayList();
            list.Add(1);
            list.Add("a");
            list.Add(null);
            Hashtable info = new Hashtable();
            info["count"] = 7;
            info["name"] = "Ann";
            info["five"] = 5L;
            info["huge"] = 3000000000L;
            info["flag"] = true;
            info["ratio"] = 0.5f;
            info["exact"] = 0.25;
            info["bytes"] = new byte[] { 1, 2, 255 };
            info["list"] = list;
            info["nested"] = nested;
            info["when"] = new DateTime(2030, 1, 1, 0, 0, 0, DateTimeKind.Utc);
            info["none"] = null;
            return info;
        }

        public static string UserInfoRoundTrip()
        {
            LocalNotification n = new LocalNotification();
            n.userInfo = SampleUserInfo();
            string first = Describe(n.userInfo);
            n.userInfo = null;
            return first + "|" + Describe(n.userInfo);
        }

        public static string UserInfoErrors()
        {
            LocalNotification n = new LocalNotification();
            Hashtable intKey = new Hashtable();
            intKey[1] = "one";
            ArrayList mixedBytes = new ArrayList();
            mixedBytes.Add((byte)1);
            mixedBytes.Add(2);
            Hashtable mixed = new Hashtable();
            mixed["bytes"] = mixedBytes;
            Hashtable unsupported = new Hashtable();
            unsupported["object"] = new object();
            Hashtable self = new Hashtable();
            self["me"] = self;
            Hashtable deepest = new Hashtable();
            Hashtable top = deepest;
            for (int i = 1; i < 32; i++)
            {
                Hashtable next = new Hashtable();
                top["in"] = next;
                top = next;
            }
            top["leaf"] = 1;
            n.userInfo = SampleUserInfo();
            string text = Outcome(delegate { n.userInfo = intKey; }) + "|" + Outcome(delegate { n.userInfo = mixed; }) + "|" +
                Outcome(delegate { n.userInfo = unsupported; }) + "|" + Outcome(delegate { n.userInfo = self; }) + "|" +
                n.userInfo.Count + "|" + Outcome(delegate { n.userInfo = deepest; });
            return text;
        }

        // Encoded user info that is cut short, claims more than it holds or
        // is no dictionary, handed to the native side as it is.
        public static string MalformedUserInfo()
        {
            LocalNotification n = new LocalNotification();
            n.userInfo = SampleUserInfo();
            MethodInfo set = typeof(LocalNotification).GetMethod("SetUserInfoData", BindingFlags.Instance | BindingFlags.NonPublic);
            StringBuilder text = new StringBuilder();
            foreach (byte[] bytes in new byte[][] { new byte[] { (byte)'D', 1, 0, 0, 0 }, new byte[] { (byte)'D', 0, 0, 0, 64 },
                new byte[] { (byte)'S', 1, 0, 0, 0, 65 }, new byte[] { (byte)'D', 1, 0, 0, 0, 1, 0, 0, 0, 65, (byte)'B', 255, 255, 255, 127 },
                new byte[] { (byte)'D', 0, 0, 0, 0, 0 }, new byte[0] })
            {
                text.Append(Outcome(delegate {
                    try
                    {
                        set.Invoke(n, new object[] { bytes });
                    }
                    catch (TargetInvocationException e)
                    {
                        throw e.InnerException;
                    }
                })).Append('|');
            }
            return text.Append(n.userInfo.Count).ToString();
        }

        // What is scheduled is a copy; changing the script's object later
        // changes nothing scheduled.
        public static string Schedule()
        {
            LocalNotification first = new LocalNotification();
            first.alertBody = "first";
            first.fireDate = DateTime.UtcNow.AddHours(1);
            LocalNotification second = new LocalNotification();
            second.alertBody = "second";
            second.fireDate = DateTime.UtcNow.AddHours(2);
            NotificationServices.ScheduleLocalNotification(first);
            NotificationServices.ScheduleLocalNotification(second);
            first.alertBody = "changed";
            StringBuilder text = new StringBuilder();
            foreach (LocalNotification n in NotificationServices.scheduledLocalNotifications)
                text.Append(n.alertBody).Append(',');
            NotificationServices.CancelLocalNotification(second);
            text.Append('|').Append(NotificationServices.scheduledLocalNotifications.Length);
            NotificationServices.CancelAllLocalNotifications();
            text.Append('|').Append(NotificationServices.scheduledLocalNotifications.Length);
            text.Append('|').Append(Outcome(delegate { NotificationServices.ScheduleLocalNotification(null); }));
            text.Append('|').Append(Outcome(delegate { NotificationServices.PresentLocalNotificationNow(null); }));
            text.Append('|').Append(Outcome(delegate { NotificationServices.CancelLocalNotification(null); }));
            return text.ToString();
        }

        public static string ReceivedLocal()
        {
            StringBuilder text = new StringBuilder();
            text.Append(NotificationServices.localNotificationCount).Append('|');
            foreach (LocalNotification n in NotificationServices.localNotifications)
                text.Append(n.alertBody).Append(':').Append(Describe(n.userInfo)).Append(',');
            NotificationServices.GetLocalNotification(0).alertBody = "edited";
            text.Append('|').Append(NotificationServices.GetLocalNotification(0).alertBody);
            text.Append('|').Append(Outcome(delegate { NotificationServices.GetLocalNotification(-1); }));
            text.Append('|').Append(Outcome(delegate { NotificationServices.GetLocalNotification(NotificationServices.localNotificationCount); }));
            NotificationServices.ClearLocalNotifications();
            return text.Append('|').Append(NotificationServices.localNotificationCount).ToString();
        }

        public static string ReceivedRemote()
        {
            StringBuilder text = new StringBuilder();
            text.Append(NotificationServices.remoteNotificationCount).Append('|');
            foreach (RemoteNotification n in NotificationServices.remoteNotifications)
                text.Append(n.alertBody).Append(';').Append(n.hasAction).Append(';').Append(n.applicationIconBadgeNumber).Append(';')
                    .Append(n.soundName).Append(';').Append(Describe(n.userInfo)).Append(',');
            text.Append('|').Append(Outcome(delegate { NotificationServices.GetRemoteNotification(5); }));
            NotificationServices.ClearRemoteNotifications();
            return text.Append('|').Append(NotificationServices.remoteNotificationCount).ToString();
        }

        // A destroyed notification answers its defaults and ignores writes.
        public static string Destroyed()
        {
            LocalNotification local = new LocalNotification();
            local.alertBody = "gone";
            typeof(LocalNotification).GetMethod("Destroy", BindingFlags.Instance | BindingFlags.NonPublic).Invoke(local, null);
            local.alertBody = "ignored";
            NotificationServices.ScheduleLocalNotification(local);
            return (local.alertBody == null) + "|" + (local.userInfo == null) + "|" + NotificationServices.scheduledLocalNotifications.Length;
        }

        public static string Register(int types)
        {
            NotificationServices.RegisterForRemoteNotificationTypes((RemoteNotificationType)types);
            return Registration();
        }

        public static string Registration()
        {
            byte[] token = NotificationServices.deviceToken;
            return (token == null ? "null" : BitConverter.ToString(token)) + "|" + (NotificationServices.registrationError ?? "null") +
                "|" + NotificationServices.enabledRemoteNotificationTypes;
        }

        public static string Unregister()
        {
            NotificationServices.UnregisterForRemoteNotifications();
            return Registration();
        }
    }
}

// A radio group of toggles: checking one unchecks the others, and unless
// the set allows none, its last checked member cannot be turned off.
using System;
using System.Collections.Generic;
using NuvraEngine.EventSystems;

namespace NuvraEngine.UI
{
    public class ToggleSet : UIComponent
    {
        private static Predicate<Toggle> isCheckedPredicate;

        private readonly List<Toggle> members = new List<Toggle>();
        [SerializeField] private bool allowNone;

        protected ToggleSet()
        {
        }

        public bool AllowNone { get { return allowNone; } set { allowNone = value; } }

        private static Predicate<Toggle> IsChecked
        {
            get
            {
                if (isCheckedPredicate == null)
                    isCheckedPredicate = t => t.IsChecked;
                return isCheckedPredicate;
            }
        }

        public void AddMember(Toggle toggle)
        {
            if (!members.Contains(toggle))
                members.Add(toggle);
        }

        public void RemoveMember(Toggle toggle)
        {
            members.Remove(toggle);
        }

        public void OnMemberChecked(Toggle toggle)
        {
            ValidateMember(toggle);
            for (int i = 0; i < members.Count; ++i)
            {
                if (members[i] != toggle)
                    members[i].IsChecked = false;
            }
        }

        private void ValidateMember(Toggle toggle)
        {
            if (toggle == null || !members.Contains(toggle))
                throw new ArgumentException(string.Format("Toggle {0} is not part of ToggleSet {1}", toggle, this));
        }

        public bool AnyChecked()
        {
            return members.Find(IsChecked) != null;
        }

        public IEnumerable<Toggle> CheckedMembers()
        {
            for (int i = 0; i < members.Count; ++i)
            {
                if (members[i].IsChecked)
                    yield return members[i];
            }
        }

        public void UncheckAll()
        {
            bool keep = allowNone;
            allowNone = true;
            for (int i = 0; i < members.Count; ++i)
                members[i].IsChecked = false;
            allowNone = keep;
        }
    }
}

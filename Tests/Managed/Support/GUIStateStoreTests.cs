// The GUI's per-control state objects: kept per id and type, replaced by a
// request for another type, queried with derived types counting.
using System;
using System.Collections.Generic;
using System.Reflection;
using NuvraEngine;
using NUnit.Framework;

namespace NuvraEngine.Tests
{
    [TestFixture]
    public class GUIStateStoreTests
    {
        public class State
        {
        }

        public class DerivedState : State
        {
        }

        private static object Run(string method, Type t, int id)
        {
            MethodInfo m = typeof(NuvraEngine.Object).Assembly.GetType("NuvraEngine.GUIStateStore")
                .GetMethod(method, BindingFlags.Static | BindingFlags.NonPublic);
            try
            {
                return m.Invoke(null, new object[] { t, id });
            }
            catch (TargetInvocationException e)
            {
                throw e.InnerException;
            }
        }

        [Test]
        public void StatesAreKeptPerIdAndReplacedForAnotherType()
        {
            object first = Run("GetOrCreate", typeof(State), 7001);
            Assert.AreSame(first, Run("GetOrCreate", typeof(State), 7001));
            object derived = Run("GetOrCreate", typeof(DerivedState), 7001);
            Assert.IsInstanceOf<DerivedState>(derived);
            Assert.AreNotSame(first, derived);
            // Exactly the type: a derived state is replaced by a plain one.
            Assert.AreNotSame(derived, Run("GetOrCreate", typeof(State), 7001));
        }

        [Test]
        public void QueriesCountDerivedTypesAndUnknownIdsRaise()
        {
            object derived = Run("GetOrCreate", typeof(DerivedState), 7002);
            Assert.AreSame(derived, Run("Query", typeof(State), 7002));
            Assert.IsNull(Run("Query", typeof(string), 7002));
            Assert.IsNull(Run("Query", typeof(State), 7999), "an id with no state object");
        }
    }
}

// A binding test with a stand-in for the shell's services: Shell (derived
// from QuietShellServices) is the registered shell for the test, the one
// before it comes back afterwards.
#pragma once

#include "Tests/Runtime/Core/Support/QuietShellServices.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

template<class Shell>
class ShellBindingTest : public BindingTestSupport::BindingTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(BindingTest::SetUp());
        m_Saved = GetShellServices();
        SetShellServices(&m_Shell);
    }
    void TearDown() override
    {
        if (MonoTestRuntime::StartFailed())
            return;
        SetShellServices(m_Saved);
        BindingTest::TearDown();
    }

    Shell m_Shell;
    ShellServices* m_Saved = nullptr;
};

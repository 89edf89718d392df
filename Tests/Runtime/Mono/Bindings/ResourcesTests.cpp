// Resources queries as scripts use them: every loaded object including the
// hidden ones, and the editor-only path load.
#include "Tests/Runtime/Mono/Bindings/ScriptApiTestSupport.h"

namespace ResourcesTestsDetail
{
    using namespace ScriptApiTestSupport;
    constexpr const char* kCalls = "ResourcesCalls";
}

class ResourcesApiTest : public ResourcesTestsDetail::ScriptApiTest
{
};

TEST_F(ResourcesApiTest, FindsHiddenObjectsThatOtherQueriesLeaveOut)
{
    using namespace ResourcesTestsDetail;
    EXPECT_EQ(CallText(kCalls, "FindsHiddenObjects"), "True|True|True|False");
}

TEST_F(ResourcesApiTest, AssetPathsLoadNothingInThePlayer)
{
    using namespace ResourcesTestsDetail;
    EXPECT_TRUE(Unbox<bool>(Call(kCalls, "AssetAtPathIsNull")));
}

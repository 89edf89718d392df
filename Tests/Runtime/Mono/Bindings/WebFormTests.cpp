// Web forms as scripts build them: URL-encoded and multipart bodies, the
// boundary drawn from the engine's generator, image detection and the names
// that would break a part's header.
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

#include <regex>

namespace WebFormTestsDetail
{
    using namespace BindingTestSupport;
    constexpr const char* kCalls = "WebFormCalls";
}

class WebFormApiTest : public WebFormTestsDetail::BindingTest
{
};

TEST_F(WebFormApiTest, TextFieldsMakeAUrlEncodedBody)
{
    using namespace WebFormTestsDetail;
    EXPECT_EQ(CallText(kCalls, "TextForm"), "application/x-www-form-urlencoded\nname=J%c3%bcrgen+%26+co&level=12");
}

TEST_F(WebFormApiTest, BoundariesAreFortyLettersOrDigitsAndDiffer)
{
    using namespace WebFormTestsDetail;
    const std::string both = CallText(kCalls, "Boundaries");
    const std::regex type("multipart/form-data; boundary=\"([0-9A-Za-z]{40})\"\nmultipart/form-data; boundary=\"([0-9A-Za-z]{40})\"");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(both, match, type)) << both;
    EXPECT_NE(match[1].str(), match[2].str());
}

TEST_F(WebFormApiTest, MultipartPartsAndTheImageSignature)
{
    using namespace WebFormTestsDetail;
    const std::string head = "\r\n--B\r\nContent-Type: text/plain; charset=\"utf-8\"\r\nContent-disposition: form-data; name=\"t\"\r\n\r\nv";
    struct Case
    {
        int length;
        const char* part;
    };
    // Eight bytes of signature alone are no image; a ninth byte makes one.
    for (const Case& c : { Case { 8, "Content-Type: application/octet-stream\r\nContent-disposition: form-data; name=\"f\"; filename=\"f.dat\"" },
             Case { 9, "Content-Type: image/png\r\nContent-disposition: form-data; name=\"f\"; filename=\"f.png\"" } })
    {
        int length = c.length;
        const std::string body = CallText(kCalls, "FileForm", { &length, Managed("f") });
        EXPECT_EQ(body.substr(0, head.size()), head) << c.length;
        EXPECT_NE(body.find(std::string("\r\n--B\r\n") + c.part + "\r\n\r\n"), std::string::npos) << body;
        EXPECT_EQ(body.substr(body.size() - 9), "\r\n--B--\r\n") << c.length;
    }
}

TEST_F(WebFormApiTest, NamesThatWouldBreakTheHeaderAreEncodedWords)
{
    using namespace WebFormTestsDetail;
    int length = 1;
    const std::string body = CallText(kCalls, "FileForm", { &length, Managed("a\"b\\\xC3\xA9") });
    EXPECT_NE(body.find("name=\"=?utf-8?Q?a=22b=5C=C3=A9?=\"; filename=\"=?utf-8?Q?a=22b=5C=C3=A9.dat?=\""), std::string::npos) << body;
    EXPECT_EQ(CallText(kCalls, "BadType"), "refused");
}

// The maker SDK's HTTP helper, GET and form POST: a URL with its parameters appended as a
// percent-escaped query, no caches, a 30-second limit, and the completion
// on the main run loop with the body or an error.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace BVHttp
{
// Parameters in the order they go into the query.
using Params = std::vector<std::pair<std::string, std::string>>;

struct Result
{
    bool ok = false;
    std::string data;  // the body when ok
    std::string error; // what failed otherwise
    int status = 0;    // the HTTP status, 0 without a response
};

using Completion = std::function<void(const Result&)>;

// The URL with the parameters: "?" (or "&" when the URL already has a
// query), then key=value pairs joined by "&", each value percent-escaped as
// UTF-8.
std::string UrlWithParams(const std::string& url, const Params& params);

// UTF-8 percent escaping that also escapes every character of
// "!*'();:@&=+$,/?%#[]".
std::string PercentEscape(const std::string& text);

// Sends the request; the completion runs later on the main run loop, once.
// A reply whose status is not 2xx is a failure: an error page never passes
// for data. The log shows the URL without its query, so parameter values
// such as tokens never reach it.
void Get(const std::string& url, const Params& params, Completion completion);

// The parameters as an application/x-www-form-urlencoded body, escaped as
// in a query.
std::string FormBody(const Params& params);

// Sends the parameters in a form body instead of the URL, for values that
// must not travel in an address (tokens): addresses end up in server logs,
// proxies and histories. Otherwise as Get.
void Post(const std::string& url, const Params& params, Completion completion);

// The request time limit in seconds (30; tests shorten it).
void SetTimeout(double seconds);

// Ends every request in flight without calling its completion (the SDK
// going away).
void CancelAll();
} // namespace BVHttp

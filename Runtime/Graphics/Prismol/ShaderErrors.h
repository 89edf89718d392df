// The errors and warnings of one shader's parse and build: an ordered set
// without duplicates (errors before warnings, then by the ordering string,
// line, code and message). Transient entries are dropped at the start of
// the next build; persistent ones stay.
#pragma once

#include <set>
#include <string>
#include <tuple>

namespace Prismol
{
struct ShaderError
{
    std::string message;
    // Extra text: a detail for the reader (the parser puts what it expected
    // there) and an ordering string; both empty unless set.
    std::string details;
    std::string orderKey;
    int code = -1;
    // The source line; 0 or -1 when there is none.
    int line = 0;
    bool warning = false;
    bool persistent = false;

    bool operator<(const ShaderError& other) const
    {
        return std::tie(warning, orderKey, line, code, message) <
            std::tie(other.warning, other.orderKey, other.line, other.code, other.message);
    }
};

class ShaderErrors
{
public:
    // An entry equal in ordering to one already present is not added again.
    void Add(const std::string& message, int line, bool warning, bool persistent, const std::string& details = "");
    void RemoveTransient();
    // Whether any entry is an error (warnings do not count).
    bool HasErrors() const;
    bool IsEmpty() const { return m_Errors.empty(); }
    const std::set<ShaderError>& GetErrors() const { return m_Errors; }

private:
    std::set<ShaderError> m_Errors;
};
}

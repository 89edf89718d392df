// The shader error set.
#include "Runtime/Graphics/Prismol/ShaderErrors.h"

namespace Prismol
{
// Fills and prunes the ordered message set; a repeat that differs only in details or persistence
// leaves the first entry as it was.
void ShaderErrors::Add(const std::string& message, int line, bool warning, bool persistent, const std::string& details)
{
    ShaderError error;
    error.message = message;
    error.details = details;
    error.line = line;
    error.warning = warning;
    error.persistent = persistent;
    m_Errors.insert(std::move(error));
}

void ShaderErrors::RemoveTransient()
{
    // Continues from the iterator erase returns, since the removed entry's own is invalid.
    for (auto it = m_Errors.begin(); it != m_Errors.end();)
        it = it->persistent ? std::next(it) : m_Errors.erase(it);
}

bool ShaderErrors::HasErrors() const
{
    // Errors sort before warnings.
    return !m_Errors.empty() && !m_Errors.begin()->warning;
}
}

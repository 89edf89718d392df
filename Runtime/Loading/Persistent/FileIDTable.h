// A flat ordered array of {key, value} pairs searched by binary search: the
// persistent manager's per-file tables from a file's local file IDs to the
// manager's global file indices and back.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

class FileIDTable
{
public:
    // The value under key; false (and value unchanged) when there is none.
    bool Find(int key, int& value) const
    {
        auto found = LowerBound(key);
        if (found == m_Pairs.end() || found->first != key)
            return false;
        value = found->second;
        return true;
    }
    // Enters or replaces the value under key.
    void Set(int key, int value)
    {
        auto found = LowerBound(key);
        if (found != m_Pairs.end() && found->first == key)
            found->second = value;
        else
            m_Pairs.insert(found, std::make_pair(key, value));
    }
    void Clear() { std::vector<std::pair<int, int>>().swap(m_Pairs); }
    bool Empty() const { return m_Pairs.empty(); }
    size_t Size() const { return m_Pairs.size(); }

private:
    std::vector<std::pair<int, int>>::iterator LowerBound(int key)
    {
        return std::lower_bound(m_Pairs.begin(), m_Pairs.end(), key,
            [](const std::pair<int, int>& pair, int k) { return pair.first < k; });
    }
    std::vector<std::pair<int, int>>::const_iterator LowerBound(int key) const
    {
        return std::lower_bound(m_Pairs.begin(), m_Pairs.end(), key,
            [](const std::pair<int, int>& pair, int k) { return pair.first < k; });
    }

    std::vector<std::pair<int, int>> m_Pairs;
};

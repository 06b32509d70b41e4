/*
 * Splits a list of item keys at white space and hands the items to a callback, one by one, with a
 * run such as "F02-F04" expanded within its topic.
 */
#pragma once

#include <sstream>

namespace zv::catalogue {

template <class F>
void ForEachListedItem(const char* list, F f)
{
    std::istringstream in(list);
    std::string token;
    while (in >> token) {
        const auto dash = token.find('-');
        std::int32_t t1 = 0, i1 = 0, t2 = 0, i2 = 0;
        if (dash == std::string::npos) {
            if (ParseItemKey(token, t1, i1)) f(t1, i1);
            continue;
        }
        // A run with an unknown end or two topics is skipped silently.
        if (!ParseItemKey(token.substr(0, dash), t1, i1) || !ParseItemKey(token.substr(dash + 1), t2, i2) ||
            t1 != t2)
            continue;
        for (std::int32_t i = i1; i <= i2; ++i) f(t1, i);
    }
}

} // namespace zv::catalogue

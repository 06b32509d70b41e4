// The item tables of the rule blocks: each block names the items it reads by
// their keys once, in a list
//
//   #define MY_ITEMS(X) X(KV08) X(KA02) ...
//   ZV_RULE_ITEMS(MyItems, MY_ITEMS)
//
// which declares a struct MyItems with one ItemRef per key (it.KV08) and
// MyItems::Get(), the table resolved against the catalogue's topic codes.
// The keys are resolved on first use and again on later calls only while a
// key does not resolve (the catalogue not yet set up), so a rule never looks
// up a key itself.  MyItems::Unresolved() lists the keys that name no item.
#pragma once

#include <string_view>
#include <vector>

#include "scoring/prognosis_rules.h"

#define ZV_RULE_ITEM_MEMBER(key) ::zv::scoring::ItemRef key;
#define ZV_RULE_ITEM_RESOLVE(key)                      \
    t.key = ::zv::scoring::ItemKey(#key);              \
    if (t.key.topic == 0) unresolved.push_back(#key);

#define ZV_RULE_ITEMS(Name, LIST)                                          \
    struct Name {                                                          \
        LIST(ZV_RULE_ITEM_MEMBER)                                          \
        static std::vector<std::string_view> Resolve(Name& t)              \
        {                                                                  \
            std::vector<std::string_view> unresolved;                      \
            LIST(ZV_RULE_ITEM_RESOLVE)                                     \
            return unresolved;                                             \
        }                                                                  \
        static const Name& Get()                                           \
        {                                                                  \
            static Name table;                                             \
            static bool ready = false;                                     \
            if (!ready) ready = Resolve(table).empty();                    \
            return table;                                                  \
        }                                                                  \
        static std::vector<std::string_view> Unresolved()                  \
        {                                                                  \
            Name t;                                                        \
            return Resolve(t);                                             \
        }                                                                  \
    };

namespace zv::scoring {

// The keys of the LSI-R, PP and KE tables that name no item of the catalogue.
std::vector<std::string_view> UnresolvedLsiRuleKeys();
std::vector<std::string_view> UnresolvedPsychCriminogenicRuleKeys();

} // namespace zv::scoring

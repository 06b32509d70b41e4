// The item derivation rules: the item-specific steps that turn the plain
// values of the answers into the values the scoring keys expect (frequencies
// a year, durations, decimal dates, counts, recodes).  They form one ordered
// table; the evaluation runs the rows in this order.
#pragma once

#include <span>

#include "scoring/anamnesis_engine.h"

namespace zv::scoring {

enum class RuleSides { Both, SelfOnly };

// What a row does when a single item is evaluated.
enum class SingleScope {
    Never,      // the row does not run
    ThatItem,   // only the evaluated item, without aggregates over other items
    WholeRow,   // the whole row, from the values as they stand
};

// One run of a row on one side.
struct RuleCall {
    AnamnesisEvaluation& ev;
    Side side;
    bool single;   // a single-item evaluation: aggregates over other items are left alone
};

struct ItemRule {
    int row;
    int topic, first, last;                      // the items the row works on
    RuleSides sides;
    void (*perItem)(RuleCall&, int item);        // for each item of the range, may be null
    void (*begin)(RuleCall&);                    // before the items, may be null
    void (*end)(RuleCall&);                      // after the items, may be null
    SingleScope single;
    int triggerTopic, triggerFirst, triggerLast; // single item: the items that start the row; topic 0 = any
    void (*singleEnd)(RuleCall&, int item);      // single item, after the item, may be null
};

std::span<const ItemRule> ItemRules();

} // namespace zv::scoring

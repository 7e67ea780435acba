/*
 * Checks that SetUpdatingOption keeps the three updating options consistent, on the stored
 * integers of AppSettings and on the UpdatingChecks check boxes alike. Turning hiding on also
 * turns showing hidden items on and clearing off; turning showing off turns hiding off; turning
 * clearing on turns hiding off. Each case sets all three values, changes one option and compares
 * all three afterwards.
 */
#include <gtest/gtest.h>

#include "app/core/settings/UpdatingOptions.h"

namespace trelio {
namespace {

// The three stored values in the brace order of each case: with, hiding, clearing.
struct Options {
  int32_t with, hiding, clearing;
};

TEST(UpdatingOptionsRulesTest, HidingNeedsShowingAndNoClearing) {
  using O = UpdatingOption;
  struct Case {
    Options before;
    O option;
    bool on;
    Options after;
  } const cases[] = {
      {{0, 0, 1}, O::HidingBeforeUpdating, true, {1, 1, 0}},
      {{1, 0, 0}, O::HidingBeforeUpdating, true, {1, 1, 0}},
      {{0, 0, 1}, O::HidingBeforeUpdating, false, {0, 0, 1}},
      {{1, 1, 0}, O::WithShowingHiddenItems, false, {0, 0, 0}},
      {{0, 0, 0}, O::WithShowingHiddenItems, true, {1, 0, 0}},
      {{1, 1, 0}, O::ClearingBeforeUpdating, true, {1, 0, 1}},
      {{1, 0, 1}, O::ClearingBeforeUpdating, false, {1, 0, 0}},
      // A stored value other than 0 or 1 is neither forced on nor cleared.
      {{2, 0, 2}, O::HidingBeforeUpdating, true, {2, 1, 2}},
  };
  for (const Case& c : cases) {
    AppSettings s;
    s.updatingWithShowingHiddenItems = c.before.with;
    s.hidingBeforeUpdating = c.before.hiding;
    s.clearingBeforeUpdating = c.before.clearing;
    SetUpdatingOption(s, c.option, c.on);
    // The case's position in the table, printed with each failure to tell the rows apart.
    const int n = int(&c - cases);
    EXPECT_EQ(s.updatingWithShowingHiddenItems, c.after.with) << n;
    EXPECT_EQ(s.hidingBeforeUpdating, c.after.hiding) << n;
    EXPECT_EQ(s.clearingBeforeUpdating, c.after.clearing) << n;
  }
}

TEST(UpdatingOptionsRulesTest, CheckBoxesFollowTheSameRule) {
  using O = UpdatingOption;
  using C = UpdatingChecks;
  struct Case {
    C before;
    O option;
    bool on;
    C after;
  } const cases[] = {
      {{false, false, true}, O::HidingBeforeUpdating, true, {true, true, false}},
      {{true, true, false}, O::HidingBeforeUpdating, false, {true, false, false}},
      {{true, true, false}, O::WithShowingHiddenItems, false, {false, false, false}},
      {{false, false, false}, O::WithShowingHiddenItems, true, {true, false, false}},
      {{true, true, false}, O::ClearingBeforeUpdating, true, {true, false, true}},
      {{true, false, true}, O::ClearingBeforeUpdating, false, {true, false, false}},
  };
  // The same rule on booleans; the whole UpdatingChecks is compared at once, so it must support
  // ==.
  for (const Case& c : cases) {
    C checks = c.before;
    SetUpdatingOption(checks, c.option, c.on);
    EXPECT_EQ(checks, c.after) << int(&c - cases);
  }
}

}  // namespace
}  // namespace trelio

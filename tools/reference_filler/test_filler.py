"""Tests of the reference filler: the committed tables are what it writes,
and the rules of the offender groups hold on small elements.

    python3 -m unittest discover -s tools/reference_filler -p "test_*.py"
"""

import pathlib
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import fill_reference_values as frv  # noqa: E402
from layouts import (add_difference_tests, add_status_tests, by_construction, drop_cells,  # noqa: E402
                     without_scale, without_situation)
from layouts_g79 import C_CELLS, Z, add_tests, msi, pattern, sd0_choice, synopsis  # noqa: E402
from model import Element  # noqa: E402
from rules import RuleFiller, pooled  # noqa: E402
from validate import validate  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
_built = None


def described_elements():
    global _built
    if _built is None:
        _built = frv.build()
    return _built


def small(g, k, topics="0-5"):
    e = Element(g, k)
    e.filler = "rules"
    e.one_index("Anam_RDQ", topics)
    return e


def errors_of(e):
    return validate(e)[0]


class CommittedTables(unittest.TestCase):
    def test_committed_tables_are_what_the_filler_writes_and_a_hand_edit_is_found(self):
        elements, failed = described_elements()
        self.assertFalse(failed)
        self.assertEqual(frv.differing_tables(ROOT, elements), [])
        with tempfile.TemporaryDirectory() as tmp:
            for e in elements:
                target = frv.element_path(pathlib.Path(tmp), e)
                target.parent.mkdir(parents=True, exist_ok=True)
                shutil.copy(frv.element_path(ROOT, e), target)
            edited = frv.element_path(pathlib.Path(tmp), elements[-1])
            text = edited.read_text()
            line = next(x for x in text.splitlines() if x.startswith("    {Anam_RDQ, {0},"))
            edited.write_text(text.replace(line, line.replace("{0}, ", "{0}, 1", 1), 1))
            self.assertEqual(frv.differing_tables(pathlib.Path(tmp), elements), [edited])


class Parts(unittest.TestCase):
    def whole_and_parts(self):
        whole, violent, sexual = small(4, 1), small(5, 1, "0-4"), small(6, 1, "0-3, 5")
        whole.add_parts([violent, sexual])
        for e, n in ((whole, (35, 90)), (violent, (20, 60)), (sexual, (15, 25))):
            e.bound("Anam_RDQ", n=n, pin=False)
        return whole, violent, sexual

    def test_parts_are_filled_first_and_the_whole_counts_at_least_their_sum(self):
        whole, violent, sexual = self.whole_and_parts()
        whole.sd0("Anam_RDQ", [(2,)], mean=100)
        whole.value("Anam_RDQ", (1,), n=45)
        violent.value("Anam_RDQ", (1,), n=25)
        sexual.value("Anam_RDQ", (1,), n=20)
        elements, failed = frv.build([whole, violent, sexual])
        self.assertFalse(failed)
        self.assertEqual(elements, [violent, sexual, whole])
        for key, c in whole.cells.items():
            parts = [p.cells[key].n for p in (violent, sexual) if key in p.cells]
            self.assertGreaterEqual(c.n, sum(parts), key)
        # deviation 0 in the whole: the same mean and deviation 0 in each part
        for p in (violent, sexual):
            self.assertEqual((p.cell("Anam_RDQ", 2).mean, p.cell("Anam_RDQ", 2).sd), (100, 0))
        # the whole counts exactly its parts at [1]: it holds their pooled values
        a, b, w = violent.cell("Anam_RDQ", 1), sexual.cell("Anam_RDQ", 1), whole.cell("Anam_RDQ", 1)
        mean, sd = pooled([(a.mean, a.sd, a.n), (b.mean, b.sd, b.n)])
        self.assertAlmostEqual(w.mean, mean, delta=0.0015)
        self.assertAlmostEqual(w.sd, sd, delta=0.002)

    def test_a_part_completes_a_given_triplet_of_its_whole(self):
        whole, violent, sexual = self.whole_and_parts()
        whole.tell("Anam_RDQ", (4,), 120.0, 20.0, 60)
        violent.value("Anam_RDQ", (4,), n=60)      # sexual has no cell [4]
        frv.build([whole, violent, sexual])
        c = violent.cell("Anam_RDQ", 4)
        self.assertEqual((c.mean, c.sd, c.n), (120.0, 20.0, 60))

    def test_the_validator_reports_each_broken_part_rule(self):
        whole, violent, sexual = self.whole_and_parts()
        frv.build([whole, violent, sexual])
        self.assertEqual(errors_of(whole), [])
        cases = [
            ("below", lambda: setattr(whole.cell("Anam_RDQ", 0), "n", violent.cell("Anam_RDQ", 0).n)),
            ("only", lambda: sexual.add("Anam_RDQ", (9,)) or setattr(sexual.cell("Anam_RDQ", 9), "n", 10)),
            ("deviation 0", lambda: setattr(whole.cell("Anam_RDQ", 3), "sd", 0.0)),
        ]
        for word, breaking in cases:
            with self.subTest(word):
                saved = {key: (c.mean, c.sd, c.n) for e in (whole, violent, sexual) for key, c in e.cells.items()}
                breaking()
                self.assertTrue(any(word in err for err in errors_of(whole)), errors_of(whole))
                sexual.cells.pop(("Anam_RDQ", (9,)), None)
                for e in (whole, violent, sexual):
                    for key, c in e.cells.items():
                        c.mean, c.sd, c.n = saved[key]


class ElementRules(unittest.TestCase):
    def changes(self, relation):
        e = small(4, 3, "0-3")
        e.one_index("Anam_Diff_RDQ", "0-3")
        e.change_counts(tests=relation, others=relation)
        e.bound("Anam_RDQ", n=(50, 60), pin=False)
        return e

    def test_the_change_count_rule_of_each_element(self):
        for relation, allowed in (("le", (50, 60)), ("lt", (50, 59)), ("free", (50, 60))):
            with self.subTest(relation):
                e = self.changes(relation)
                e.bound("Anam_Diff_RDQ", n=(50, 70), pin=False)
                RuleFiller(e, 1).run()
                self.assertEqual(errors_of(e), [])
                for t in range(4):
                    status, change = e.cell("Anam_RDQ", t).n, e.cell("Anam_Diff_RDQ", t).n
                    if relation == "le":
                        self.assertLessEqual(change, status)
                    if relation == "lt":
                        self.assertLess(change, status)
                # a change above its status count is an error unless free
                e.cell("Anam_Diff_RDQ", 0).n = e.cell("Anam_RDQ", 0).n + 1
                self.assertEqual(bool(errors_of(e)), relation != "free")

    def test_hard_repeats_are_filled_as_one_and_a_difference_is_an_error(self):
        e = small(4, 2, "20-23")
        e.one_index("Anam_RDQ_korr", "21-23")
        for t in (21, 22, 23):
            e.same("Anam_RDQ", (t,), "Anam_RDQ_korr", (t,))
        e.tell("Anam_RDQ", (23,), 62.833, 21.648, 162)
        e.bound("Anam_RDQ", n=(100, 200), pin=False)
        RuleFiller(e, 2).run()
        self.assertEqual(errors_of(e), [])
        k = e.cell("Anam_RDQ_korr", 23)
        self.assertEqual((k.mean, k.sd, k.n, k.synthetic), (62.833, 21.648, 162, False))
        e.cell("Anam_RDQ_korr", 22).sd += 0.001
        self.assertTrue(any("does not repeat" in err for err in errors_of(e)))

    def test_exact_counts_listed_counts_and_chosen_deviations_0(self):
        e = small(4, 7, "0-25")
        e.n_exactly(10, 3)
        e.n_rule(e.matching("Anam_RDQ", "0-9"), "10-12, 40", True, "listed")
        e.bound("Anam_RDQ", n=(10, 80), pin=False)
        e.sd0_among("Anam_RDQ", 4, [(t,) for t in range(10, 20)], means=lambda t: t)
        RuleFiller(e, 3).run()
        self.assertEqual(errors_of(e), [])
        counts = [e.cell("Anam_RDQ", t).n for t in range(26)]
        self.assertEqual(counts.count(10), 3)
        self.assertTrue({10, 12, 40} <= set(counts[:10]) <= {10, 11, 12, 40})
        zero = [t for t in range(10, 20) if e.cell("Anam_RDQ", t).sd == 0]
        self.assertEqual(len(zero), 4)
        self.assertTrue(all(e.cell("Anam_RDQ", t).mean == t for t in zero))
        self.assertTrue(all(e.cell("Anam_RDQ", t).sd > 0 for t in list(range(10)) + list(range(20, 26))))


class ForensicLayouts(unittest.TestCase):
    """The vocabulary of layouts_g79 on small elements."""

    def test_partial_patterns_take_named_cells_away_and_reject_a_pattern_that_takes_none(self):
        e = small(7, 5, "0")
        add_tests(e, ("Test_Res", "Test_SSW", "Diff_Res"), [4, 11],
                  without={4: {"Test_Res": "1", "Test_SSW": "1; 2:0", "Diff_Res": "1"}})
        add_tests(e, "Test_RDQ", [4], without={4: "1:0"})
        per = {f: sum(1 for c in e.cells.values() if c.field == f and c.idx[0] == 4)
               for f in ("Test_Res", "Test_SSW", "Diff_Res", "Test_RDQ")}
        self.assertEqual(per, {"Test_Res": 55, "Test_SSW": 39, "Diff_Res": 55, "Test_RDQ": 11})
        self.assertFalse(e.has("Test_SSW", 4, 2, 0))
        self.assertTrue(e.has("Test_SSW", 4, 2, 1))
        with self.assertRaises(ValueError):
            add_tests(small(7, 5, "0"), "Test_Res", [11], without={11: "9"})
        kept = pattern("Test_Res", 1, only="0, 2, 7-9:0-17")
        self.assertEqual(len(kept), 90)
        self.assertEqual(len(synopsis("2:6; 12:2-4; 15:3")[2].split(",")), 6)
        self.assertNotIn(8, msi("8"))

    def test_sd0_choice_takes_zero_places_then_item_counts_then_summary_cells(self):
        for k in (5, 10):
            with self.subTest(k=k):
                e = small(7, 1, "0")
                add_tests(e, ("Test_Res",), [8, 14])
                zeros = Z(e, "Test_Res")
                self.assertEqual(zeros, [(8, 4, 0), (14, 4, 0)])
                sd0_choice(e, "Test_Res", k)
                e.bound("Test_Res", n=(20, 30), pin=False)
                e.bound("Anam_RDQ", n=(20, 30), pin=False)
                by_construction(e)
                RuleFiller(e, 5).run()
                self.assertEqual(errors_of(e), [])
                zero = [c for c in e.cells.values() if c.field == "Test_Res" and c.sd == 0]
                self.assertEqual(len(zero), k)
                items = [c for c in zero if c.idx in C_CELLS]
                self.assertEqual(len(items), min(k - 2, 6))
                self.assertTrue(all(c.mean == C_CELLS[c.idx] for c in items))
                rest = [c for c in zero if c.idx not in C_CELLS and c.idx not in zeros]
                self.assertEqual(len(rest), max(0, k - 8))
                self.assertTrue(all(c.mean == 0 for c in rest))

    def test_a_change_cell_without_its_status_cell_needs_a_free_relation(self):
        for relation, fails in (("free", False), ("le", True)):
            with self.subTest(relation):
                e = small(7, 3, "0")
                add_tests(e, "Diff_Res", [10])
                e.change_counts(tests=relation, others="le")
                e.bound("*", n=(10, 20), pin=False)
                by_construction(e)
                if fails:
                    with self.assertRaises(ValueError):
                        RuleFiller(e, 6).run()
                else:
                    RuleFiller(e, 6).run()
                    self.assertEqual(errors_of(e), [])

    def test_the_change_relation_of_single_fields(self):
        e = small(7, 3, "0-3")
        e.one_index("Anam_Diff_RDQ", "0-3")
        e.one_index("prognose_vergleich_s", "1-3")
        e.one_index("diff_prognose_vergleich_s", "1-3")
        e.change_counts(tests="free", others="free", fields={"Anam_Diff_RDQ": "lt"})
        e.bound("*", n=(10, 20), pin=False)
        RuleFiller(e, 7).run()
        self.assertEqual(errors_of(e), [])
        for t in range(4):
            self.assertLess(e.cell("Anam_Diff_RDQ", t).n, e.cell("Anam_RDQ", t).n)
        e.cell("prognose_vergleich_s", 1).n = 10
        e.cell("diff_prognose_vergleich_s", 1).n = 11
        self.assertEqual(errors_of(e), [])
        e.cell("Anam_Diff_RDQ", 1).n = e.cell("Anam_RDQ", 1).n
        self.assertTrue(any("not below" in err for err in errors_of(e)))

    def test_an_exact_number_of_changes_counts_above_its_status_count(self):
        e = small(9, 6, "0-9")
        e.one_index("Anam_Diff_RDQ", "0-9")
        e.change_above("Anam_Diff_RDQ", 7)
        e.bound("*", n=(10, 30), pin=False)
        RuleFiller(e, 8).run()
        self.assertEqual(errors_of(e), [])
        above = [t for t in range(10) if e.cell("Anam_Diff_RDQ", t).n > e.cell("Anam_RDQ", t).n]
        self.assertEqual(len(above), 7)
        self.assertTrue(all(e.cell("Anam_Diff_RDQ", t).n <= e.cell("Anam_RDQ", t).n
                            for t in range(10) if t not in above))
        t = above[0]
        e.cell("Anam_Diff_RDQ", t).n = e.cell("Anam_RDQ", t).n
        self.assertTrue(any("not above" in err for err in errors_of(e)))
        self.assertTrue(any("6 changes above" in err for err in errors_of(e)))


class SubgroupRules(unittest.TestCase):
    FIELDS = ("Test_Res", "Test_RDQ", "Test_SSW", "Diff_Res", "Diff_RDQ", "Diff_SSW")

    def cells_per_field(self, e, t):
        return tuple(sum(1 for c in e.cells.values() if c.field == f and c.idx[0] == t) for f in self.FIELDS)

    def test_a_scale_or_situation_that_the_sample_never_answers_leaves_its_cells(self):
        e = small(5, 5)
        add_status_tests(e, (4, 10, 12))
        add_difference_tests(e, (10, 12))
        without_scale(e, 10, 2)
        without_situation(e, 12, 1)
        for s in (1, 2):
            without_situation(e, 4, s)
        drop_cells(e, "Test_SSW", 4, "3:8-9")
        self.assertEqual(self.cells_per_field(e, 10), (21, 3, 14, 17, 3, 10))
        self.assertEqual(self.cells_per_field(e, 12), (55, 11, 39, 55, 11, 39))
        self.assertEqual(self.cells_per_field(e, 4), (44, 10, 27, 0, 0, 0))
        self.assertTrue(e.has("Test_Res", 10, 3, 2))            # the profile value stays
        self.assertFalse(e.has("Test_SSW", 12, 2, 0))           # one situation: compared with nothing

    def test_change_counts_within_a_ratio_of_their_status_counts(self):
        for relation, ratio in (("lt", (29, 47)), ("free", (88, 167))):
            with self.subTest(ratio=ratio):
                e = small(5, 4, "0")
                for c in range(1, 9):
                    e.add("Test_Res", (1, 0, c))
                    e.add("Diff_Res", (1, 0, c))
                e.bound("Test_Res", n=(60, 70), pin=False)
                e.bound("Diff_Res", n=(10, 200), pin=False)
                e.bound("Anam_RDQ", n=(10, 20), pin=False)
                e.change_counts(tests=relation, ratio=ratio)
                RuleFiller(e, 5).run()
                self.assertEqual(errors_of(e), [])
                for c in range(1, 9):
                    status, change = e.cell("Test_Res", 1, 0, c).n, e.cell("Diff_Res", 1, 0, c).n
                    self.assertTrue(ratio[0] * status <= 100 * change <= ratio[1] * status, (status, change))
                e.cell("Diff_Res", 1, 0, 1).n = e.cell("Test_Res", 1, 0, 1).n * ratio[1] // 100 + 1
                self.assertTrue(any("% of its status" in err for err in errors_of(e)), errors_of(e))

    def test_a_cell_named_free_may_count_more_than_its_status_cell(self):
        e = small(5, 2, "0-3")
        e.one_index("Anam_Diff_RDQ", "0-3")
        e.value("Anam_RDQ", (1,), n=40)
        e.value("Anam_Diff_RDQ", (1,), n=41)
        e.bound("Anam_RDQ", n=(30, 50), pin=False)
        e.change_counts(free=[("Anam_Diff_RDQ", (1,))])
        RuleFiller(e, 6).run()
        self.assertEqual(errors_of(e), [])
        for t in (0, 2, 3):
            self.assertLessEqual(e.cell("Anam_Diff_RDQ", t).n, e.cell("Anam_RDQ", t).n)

    def test_an_exact_count_leaves_a_change_field_its_largest_count(self):
        # 60 in exactly two cells, and each field reaches 60: the change cell
        # can only follow a status cell of 60, so the status fields take one
        e = small(5, 5, "0-5")
        e.one_index("Anam_Diff_RDQ", "0-5")
        e.bound("Anam_RDQ", n=(40, 60))
        e.bound("Anam_Diff_RDQ", n=(30, 60))
        e.n_exactly(60, 2)
        e.change_counts()
        RuleFiller(e, 7).run()
        self.assertEqual(errors_of(e), [])
        at60 = [(c.field, c.idx) for c in e.cells.values() if c.n == 60]
        self.assertEqual(sorted(f for f, _ in at60), ["Anam_Diff_RDQ", "Anam_RDQ"])
        self.assertEqual(at60[0][1], at60[1][1])

    def test_parts_leave_their_whole_room_for_its_smallest_count(self):
        # the whole must reach 40 somewhere; the parts, filled first and drawn
        # near the top of their bands, keep one cell whose sum leaves room
        whole, violent, sexual = small(4, 5), small(5, 5), small(6, 5)
        whole.add_parts([violent, sexual])
        whole.bound("Anam_RDQ", n=(40, 95))
        violent.bound("Anam_RDQ", n=(20, 60), pin=False)
        sexual.bound("Anam_RDQ", n=(15, 30), pin=False)
        elements, failed = frv.build([whole, violent, sexual])
        self.assertFalse(failed)
        self.assertEqual(min(c.n for c in whole.cells.values()), 40)
        for key, c in whole.cells.items():
            self.assertGreaterEqual(c.n, violent.cells[key].n + sexual.cells[key].n, key)
        self.assertEqual(errors_of(whole), [])

    def test_a_whole_with_cases_of_its_own_counts_above_its_parts(self):
        whole, violent, sexual = small(4, 6), small(5, 6), small(6, 6)
        whole.add_parts([violent, sexual], outside=True)
        whole.bound("Anam_RDQ", n=(60, 95), pin=False)
        violent.bound("Anam_RDQ", n=(20, 50), pin=False)
        sexual.bound("Anam_RDQ", n=(15, 40), pin=False)
        elements, failed = frv.build([whole, violent, sexual])
        self.assertFalse(failed)
        for key, c in whole.cells.items():
            self.assertGreater(c.n, violent.cells[key].n + sexual.cells[key].n, key)
        # a whole that counts exactly its parts breaks nothing but holds their pooled triplet
        self.assertEqual(errors_of(whole), [])


class JointBounds(unittest.TestCase):
    def test_a_bound_over_some_cells_of_a_field_leaves_the_others_free(self):
        from layouts import test_kind
        from model import joint_bound
        e = small(6, 3, "0")
        for idx in [(1, 0, c) for c in range(1, 6)] + [(1, r, c) for r in (1, 2) for c in range(1, 6)]:
            e.add("Test_SSW", idx)
        e.bound("*", n=(20, 30), pin=False)
        e.value("Test_SSW", (1, 0, 5), mean=90.5)
        joint_bound([e], ["Test_SSW"], mean=(-5, 5), sd=(1.5, 3), where=test_kind("tableau"))
        joint_bound([e], ["Test_SSW"], mean=(10, 20), sd=(2, 4), where=test_kind("scale"),
                    but=[("Test_SSW", (1, 0, 5))])
        RuleFiller(e, 8).run()
        self.assertEqual(errors_of(e) + frv.validate_across([e]), [])
        tableau = [c for c in e.cells.values() if c.field == "Test_SSW" and c.idx[1] > 0]
        scales = [c for c in e.cells.values() if c.field == "Test_SSW" and c.idx[1] == 0 and c.idx[2] < 5]
        for cells, (lo, hi) in ((tableau, (-5, 5)), (scales, (10, 20))):
            means = sorted(c.mean for c in cells)
            self.assertEqual((means[0], means[-1]), (lo, hi))
        self.assertEqual(e.cell("Test_SSW", 1, 0, 5).mean, 90.5)
        e.cell("Test_SSW", 1, 1, 1).mean = 6
        self.assertTrue(any("outside" in err for err in frv.validate_across([e])), "a tableau mean outside its bound")


class ChangeRelations(unittest.TestCase):
    def test_a_field_keeps_its_own_relation_beside_the_tests_rule(self):
        e = small(6, 3, "0")
        for c in range(1, 6):
            for f in ("Test_Res", "Diff_Res", "Test_SSW", "Diff_SSW"):
                e.add(f, (1, 0, c))
        e.value("Test_Res", (1, 0, 1), n=40)
        e.value("Diff_Res", (1, 0, 1), n=50)
        e.bound("*", n=(20, 60), pin=False)
        e.change_counts(tests="free", fields={"Diff_SSW": "lt"})
        RuleFiller(e, 9).run()
        self.assertEqual(errors_of(e), [])
        for c in range(1, 6):
            self.assertLess(e.cell("Diff_SSW", 1, 0, c).n, e.cell("Test_SSW", 1, 0, c).n)
        e.cell("Diff_SSW", 1, 0, 1).n = e.cell("Test_SSW", 1, 0, 1).n
        self.assertTrue(any("not below its status count" in err for err in errors_of(e)), errors_of(e))



class TwoPartSets(unittest.TestCase):
    def test_a_whole_with_two_part_sets_keeps_room_and_constant_cells_for_both(self):
        # the violent and the sexual offenders, and beside them the offenders
        # without a relapse: the whole must still reach 40 somewhere and
        # choose three constant cells that every part has constant too
        cand = [(1,), (2,), (3,), (4,), (5,)]
        whole, violent, sexual, no_relapse = small(4, 5, "0-9"), small(5, 5, "0-9"), small(6, 5, "0-9"), \
            small(8, 5, "0-9")
        whole.add_parts([violent, sexual], outside=True)
        whole.add_parts([no_relapse], outside=True)
        whole.bound("Anam_RDQ", n=(40, 95))
        violent.bound("Anam_RDQ", n=(20, 60), pin=False)
        sexual.bound("Anam_RDQ", n=(15, 30), pin=False)
        no_relapse.bound("Anam_RDQ", n=(30, 80), pin=False)
        for e, k in ((violent, 3), (sexual, 5), (no_relapse, 3), (whole, 3)):
            e.sd0_among("Anam_RDQ", k, cand)
        elements, failed = frv.build([whole, violent, sexual, no_relapse])
        self.assertFalse(failed)
        self.assertEqual(min(c.n for c in whole.cells.values()), 40)
        for key, c in whole.cells.items():
            a = violent.cells[key].n + sexual.cells[key].n
            b = no_relapse.cells[key].n
            self.assertGreaterEqual(c.n, max(a, b), key)
            self.assertFalse(c.n == a == b, key)       # the pooled triplets of two sets would disagree
        self.assertEqual(sum(1 for c in whole.cells.values() if c.sd == 0), 3)
        for e in (whole, violent, sexual, no_relapse):
            self.assertEqual(errors_of(e), [])

    def test_given_triplets_that_pool_to_the_given_whole_are_kept(self):
        # all three triplets of topic 0 are given and pool to within the
        # rounding; topic 1 has a constant whole and constant parts
        whole, no_relapse, relapse = small(4, 7, "0-3"), small(8, 7, "0-3"), small(9, 7, "0-3")
        whole.add_parts([no_relapse, relapse], outside=True)
        whole.tell("Anam_RDQ", (0,), 114.504, 17.68, 1261)
        no_relapse.tell("Anam_RDQ", (0,), 117.997, 16.036, 906)
        relapse.tell("Anam_RDQ", (0,), 105.592, 18.556, 355)
        whole.tell("Anam_RDQ", (1,), 0, 0, 168)
        relapse.tell("Anam_RDQ", (1,), 0, 0, 53)
        no_relapse.value("Anam_RDQ", (1,), n=115)
        for e, n in ((whole, (100, 1261)), (no_relapse, (50, 906)), (relapse, (20, 355))):
            e.bound("Anam_RDQ", n=n, pin=False)
        elements, failed = frv.build([whole, no_relapse, relapse])
        self.assertFalse(failed)
        self.assertEqual([(c.mean, c.sd, c.n) for c in (whole.cell("Anam_RDQ", 0), no_relapse.cell("Anam_RDQ", 0),
                                                        relapse.cell("Anam_RDQ", 0))],
                         [(114.504, 17.68, 1261), (117.997, 16.036, 906), (105.592, 18.556, 355)])
        self.assertEqual((no_relapse.cell("Anam_RDQ", 1).mean, no_relapse.cell("Anam_RDQ", 1).sd), (0, 0))
        for e in (whole, no_relapse, relapse):
            self.assertEqual(errors_of(e), [])

    def test_a_covering_part_set_fixes_the_whole_at_its_pooled_sum(self):
        # the offenders with and without a relapse hold every case of the
        # whole: it counts their sum everywhere and holds their pooled
        # triplet, its given triplet and its count range come from them, and
        # the violent and the sexual offenders stay below the sum
        whole, violent, sexual, no_relapse, relapse = (small(g, 5, "0-9") for g in (4, 5, 6, 8, 9))
        whole.add_parts([no_relapse, relapse], covering=True)
        whole.add_parts([violent, sexual], outside=True)
        whole.bound("Anam_RDQ", n=(60, 120))
        whole.tell("Anam_RDQ", (0,), 100.0, 15.0, 110)
        for e, n in ((no_relapse, (30, 80)), (relapse, (20, 50)), (violent, (10, 30)), (sexual, (20, 60))):
            e.bound("Anam_RDQ", n=n, pin=False)
        elements, failed = frv.build([whole, violent, sexual, no_relapse, relapse])
        self.assertFalse(failed)
        self.assertEqual(elements[-1], whole)
        self.assertEqual(min(c.n for c in whole.cells.values()), 60)
        self.assertEqual(max(c.n for c in whole.cells.values()), 120)
        self.assertEqual(whole.cell("Anam_RDQ", 0).mean, 100.0)
        for key, c in whole.cells.items():
            a, b = no_relapse.cells[key], relapse.cells[key]
            self.assertEqual(c.n, a.n + b.n, key)
            m, sd = pooled([(a.mean, a.sd, a.n), (b.mean, b.sd, b.n)])
            self.assertLessEqual(abs(m - c.mean), 0.0015, key)
            self.assertLessEqual(abs(sd - c.sd), 0.002, key)
            self.assertLess(violent.cells[key].n + sexual.cells[key].n, c.n, key)
        for e in elements:
            self.assertEqual(errors_of(e), [])
        whole.cell("Anam_RDQ", 3).n += 1
        self.assertTrue(any("which hold all of it" in err for err in errors_of(whole)), errors_of(whole))


if __name__ == "__main__":
    unittest.main()

"""Tests of the reading of generated reference-value modules: the tables
hold every cell of the modules, and a cell the data form rejects is named
and nothing is written.

    python3 -m unittest discover -s tools/reference_filler -p "test_*.py"
"""

import pathlib
import re
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import fill_reference_values as frv  # noqa: E402
from generated_modules import ModuleError, read_modules  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
MODULES = ROOT / "src" / "research" / "testdata" / "norm_source"
TABLE_ENTRY = re.compile(r"^    \{(\w+), \{([\d, ]+)\}, (-?[\d.]+), (-?[\d.]+), (\d+)\},$")
MODULE_CELL = re.compile(r"T_MEA\[(\d)\]\[(\d)\]\.(\w+)((?:\[\d+\])+) = (\S+)\s*; T_DEV\S+ = (\S+)\s*; T_NNN\S+ = (\S+)")


def module_cells():
    cells = {}
    for path in sorted(MODULES.glob("t_msn*.cpp")):
        for m in MODULE_CELL.finditer(path.read_text(encoding="utf-8")):
            g, k, field, sub, mean, sd, n = m.groups()
            idx = tuple(int(i) for i in re.findall(r"\d+", sub))
            cells[(int(g), int(k), field, idx)] = (float(mean), float(sd), int(n))
    return cells


def table_cells(root):
    cells = {}
    for path in sorted((root / "src" / "reference").glob("group*/t_msn_werte_*.cpp")):
        g, k = (int(x) for x in re.search(r"_(\d)_(\d)\.cpp$", path.name).groups())
        for line in path.read_text().splitlines():
            m = TABLE_ENTRY.match(line)
            if m:
                field, idx, mean, sd, n = m.groups()
                key = (g, k, field, tuple(int(i) for i in idx.split(", ")))
                cells[key] = (float(mean), float(sd), int(n))
    return cells


class GeneratedModulesTest(unittest.TestCase):
    def setUp(self):
        self.root = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)

    def write_module(self, name, text):
        folder = self.root / "run"
        folder.mkdir(exist_ok=True)
        (folder / name).write_text(text, encoding="utf-8")
        return folder

    def test_the_tables_hold_every_cell_of_the_modules(self):
        paths = frv.write_generated(self.root, MODULES)
        # Three groups of seven time points, each element a table of its own.
        self.assertEqual(len(paths), 21)
        expected = module_cells()
        self.assertTrue(expected)
        self.assertEqual(table_cells(self.root), expected)
        # A time point without cells keeps the empty table.
        empty = (self.root / "src/reference/group2/t_msn_werte_2_1.cpp").read_text()
        self.assertIn("constexpr std::array<ReferenceCell, 0> kCells{};", empty)
        self.assertIn("void T_MSN_Werte_2_1() { ApplyReferenceCells(2, 1, kCells); }", empty)
        self.assertNotIn("Synthetic", "".join(p.read_text() for p in paths))

    def test_a_cell_the_data_form_rejects_is_named_and_nothing_written(self):
        line = "  T_MEA[1][4].{f}{i} = {m} ; T_DEV[1][4].{f}{i} = {s} ; T_NNN[1][4].{f}{i} = {n} ;"
        cases = [
            (dict(f="Anam_RDQ", i="[3]", m="1.5", s="0.5", n="9"), "count 9 below 10"),
            (dict(f="Anam_RDQ", i="[26]", m="1.5", s="0.5", n="10"), "indexes outside the field"),
            (dict(f="Test_RDQ", i="[4][1][2]", m="1.5", s="0.5", n="10"), "indexes outside the field"),
            (dict(f="Syn_Var", i="[3][1]", m="1.5", s="56789", n="12"), "deviation missing"),
            (dict(f="MSI", i="[1][0]", m="1.5", s="-0.5", n="12"), "negative deviation"),
            (dict(f="MSI", i="[1][0]", m="1.2345", s="0.5", n="12"), "more than three decimals"),
        ]
        for cell, fault in cases:
            with self.subTest(fault=fault, cell=cell):
                text = "void T_MSN_Werte_1_4()\n{\n" + line.format(**cell) + "\n}\n"
                folder = self.write_module("t_msn.cpp", text)
                with self.assertRaises(ModuleError) as raised:
                    frv.write_generated(self.root, folder)
                message = str(raised.exception)
                self.assertIn("t_msn.cpp:3", message)
                self.assertIn(f"T_MSN_Werte_1_4 {cell['f']}", message)
                self.assertIn(fault, message)
                self.assertFalse((self.root / "src").exists())

    def test_a_cell_twice_or_outside_its_procedure_is_refused(self):
        good = "  T_MEA[1][4].MSI[1][0] = 2 ; T_DEV[1][4].MSI[1][0] = 0.5 ; T_NNN[1][4].MSI[1][0] = 10 ;"
        other = "  T_MEA[1][5].MSI[1][0] = 2 ; T_DEV[1][5].MSI[1][0] = 0.5 ; T_NNN[1][5].MSI[1][0] = 10 ;"
        folder = self.write_module("t_msn.cpp", "void T_MSN_Werte_1_4()\n{\n" + good + "\n" + good + "\n" + other + "\n}\n")
        with self.assertRaises(ModuleError) as raised:
            read_modules(folder)
        self.assertIn("t_msn.cpp:4: T_MSN_Werte_1_4 MSI[1, 0]: written twice", str(raised.exception))
        self.assertIn("t_msn.cpp:5: T_MSN_Werte_1_5 MSI[1, 0] outside its procedure", str(raised.exception))

    def test_a_folder_without_modules_is_refused(self):
        (self.root / "run").mkdir()
        with self.assertRaises(ModuleError):
            read_modules(self.root / "run")


if __name__ == "__main__":
    unittest.main()

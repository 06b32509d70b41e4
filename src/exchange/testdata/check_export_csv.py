"""Reads the two export tables as a statistics program would: RFC 4180 with
";" as separator, decoded as code page 1252.  Every line has as many fields
as the header, the header's names are unique, and no decimal value uses a
point.  Usage: check_export_csv.py ROW_TABLE COLUMN_TABLE"""
import csv
import re
import sys

POINT_DECIMAL = re.compile(r"^-?\d+\.\d+$")


def check(path, skip):
    with open(path, encoding="cp1252", newline="") as handle:
        rows = list(csv.reader(handle, delimiter=";"))
    rows = rows[skip:]
    header = rows[0]
    problems = []
    if len(set(header)) != len(header):
        seen = set()
        twice = [name for name in header if name in seen or seen.add(name)]
        problems.append("%s: repeated names %s" % (path, twice[:5]))
    for number, row in enumerate(rows[1:], start=skip + 2):
        if len(row) != len(header):
            problems.append("%s line %d: %d fields, header %d" % (path, number, len(row), len(header)))
        for field in row:
            if POINT_DECIMAL.match(field):
                problems.append("%s line %d: decimal point in %r" % (path, number, field))
                break
    if len(rows) < 2:
        problems.append("%s: no data line" % path)
    return problems


def main():
    problems = check(sys.argv[1], 0) + check(sys.argv[2], 4)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

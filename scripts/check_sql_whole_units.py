"""Fails when the SQL a program writes (the text of its string literals in
src) sums or reckons a decimal column as itself: SQLite keeps a NUMERIC
with decimals as a double, so a SUM of wide amounts, or an amount less
another, drifts by a paisa. Amounts are summed and netted in SQL as whole
paise (Paise_Sql, Sum_Paise_Sql), shares and rates as whole units of their
decimals (Units_Sql, Sum_Units_Sql, Sum_Shares_Sql), all of platform/db/Money.h.

    scripts/check-sql-whole-units.sh [--root DIR] [--declared FILE] [--hits] [--columns] [PATH...]

DIR is the tree checked (its src and its allowed list; only read), this
script's own tree without it. PATH is a file or a folder under src/
(src/assets, src/server/Posting.cpp); without one the whole of src is
checked. It prints the number of hits per folder of src (--hits: every
hit, as file:line: what: expression; --columns: the decimal columns it
knows, as TABLE.COLUMN, and nothing else) and exits 1 when there is any,
0 when there is none.

The columns are the schema's, by table and column, as the build's own
reader of the migrations lists them (orvelle-declared-columns --json: it
runs every migration and reads each table's columns and each view back):
a column declared NUMERIC or DECIMAL with decimals (NUMERIC(18,2), or with
no scale at all), REAL, DOUBLE PRECISION or FLOAT is decimal; NUMERIC(10)
and NUMERIC(18,0) hold whole numbers. The reader is the one built in the
tree's build/ (this tree's is built first, as scripts/build.sh builds it);
--declared FILE reads that listing from FILE instead. The tables the code
of src makes (outside src/schema) are read from its own SQL.

What SQL each file writes is read by scripts/cpp_sql.py; what it reckons
is judged by the rule the test build also reads every statement it sends
by (platform/db/Whole_Units_Rule.h, the rule in full), run here through
this tree's orvelle-sql-whole-units (built with the reader). This check
is the early warning for SQL no test sends; it cannot follow SQL built
where a reader of the text loses it (a loop's pieces, a list joined, a
column handed back by an object), which the tests' reading of what is sent
sees.

A use that must stay (a figure that is no sum and cannot drift): one line
for it, saying why, in scripts/sql-whole-units-allowed.txt,

    src/.../FILE.cpp | the expression as the check prints it | why

An entry names a hit of one place in one file by the expression printed
(<expr> where the check could not read an operand); the same found on more
lines of the file than it has entries counts on every one, and an entry
that matches no hit fails the check. The test build's reader lets the
expression stand in any statement sent (a sent statement knows no file),
an <expr> of the entry standing for any operand. It checks the code's
conventions only; tests/scripts/check_sql_whole_units_test.sh tests it."""
import json
import os
import subprocess
import sys

sys.dont_write_bytecode = True
from allowed_list import Whole_Line, Read_Allowed, Sort_Out
from cpp_sql import Program

NAME = 'check-sql-whole-units'
HERE = os.path.dirname(os.path.abspath(__file__))
OWN_TREE = os.path.dirname(HERE)


def fail(message, code=2):
    print(f"{NAME}: {message}", file=sys.stderr)
    sys.exit(code)


def options(argv):
    root, declared, rest = OWN_TREE, None, []
    i = 0
    while i < len(argv):
        a = argv[i]
        if a in ('--root', '--declared'):
            if i + 1 >= len(argv):
                fail(f"{a} needs {'a folder' if a == '--root' else 'a file'}")
            value = argv[i + 1]
            i += 2
        elif a.startswith(('--root=', '--declared=')):
            a, value = a.split('=', 1)
            i += 1
        else:
            rest.append(a)
            i += 1
            continue
        if a == '--root':
            root = value
        else:
            declared = os.path.abspath(value)
    return os.path.abspath(root), declared, rest


def declared_columns(root, listing):
    """The reader's listing: from FILE, or from the tree's built reader."""
    if listing:
        try:
            with open(listing, encoding='utf-8') as f:
                return json.load(f)
        except (OSError, ValueError) as e:
            fail(f"cannot read the declared columns from {listing}: {e}")
    reader = os.path.join(root, 'build', 'orvelle-declared-columns')
    if not os.access(reader, os.X_OK):
        fail(f"no built reader of the schema in {root}/build (orvelle-declared-columns); "
             "build it, or give its listing by --declared FILE")
    out = subprocess.run([reader, '--json'], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if out.returncode:
        sys.stderr.write(out.stderr)
        fail("the schema's reader failed")
    return json.loads(out.stdout)


def build_own_tools():
    """This tree's rule and reader of the schema, built as scripts/build.sh builds them."""
    made = subprocess.run([os.path.join(HERE, 'build.sh'), 'orvelle-declared-columns', 'orvelle-sql-whole-units'],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if made.returncode:
        sys.stderr.write(made.stdout)
        fail("cannot build the schema's reader and the rule, orvelle-declared-columns and orvelle-sql-whole-units")


def reckon(declared, program, columns):
    """The rule over the program's texts (orvelle-sql-whole-units): its hits
    as (text, piece, what, expression, column), or with COLUMNS the decimal
    columns it knows."""
    tool = os.path.join(OWN_TREE, 'build', 'orvelle-sql-whole-units')
    if not os.access(tool, os.X_OK):
        fail(f"no built rule in {OWN_TREE}/build (orvelle-sql-whole-units); build it")
    texts = [{'segs': [s[0] for s in value.segs], 'helper': in_helper,
              'made': bool(not in_helper and value.segs and not value.segs[0][1].startswith('src/schema/'))}
             for value, in_helper in program.texts]
    out = subprocess.run([tool], input=json.dumps({'declared': declared, 'texts': texts, 'columns': columns}),
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if out.returncode:
        sys.stderr.write(out.stderr)
        fail("the rule failed")
    got = json.loads(out.stdout)
    return got['columns'] if columns else got['hits']


def main(argv):
    root, listing, args = options(argv)
    show_hits = '--hits' in args
    show_columns = '--columns' in args
    try:
        os.chdir(root)
    except OSError:
        fail(f"no folder {root}")
    if not os.path.isdir('src'):
        fail(f"no src in {root}")
    paths = [a.rstrip('/') for a in args if not a.startswith('--')]
    for p in paths:
        if not (p == 'src' or p.startswith('src/')) or not os.path.exists(p):
            sys.exit(f"{NAME}: no such file or folder under src: {p}")

    if os.path.samefile(root, OWN_TREE):
        build_own_tools()
    declared = declared_columns(root, listing)

    sources = []
    for top, dirs, names in os.walk('src'):
        dirs.sort()
        for x in sorted(names):
            if x.endswith(('.cpp', '.h')):
                p = os.path.join(top, x)
                with open(p, encoding='utf-8', errors='replace') as f:
                    sources.append((p, f.read()))
    program = Program(sources)
    if show_columns:
        print('\n'.join(reckon(declared, program, True)))
        return 0

    found = set()
    for text, seg, what, expr, _ in reckon(declared, program, False):
        _, path, line = program.texts[text][0].segs[seg]
        found.add((path, line, what, expr))

    files = []
    for top in paths or ['src']:
        if os.path.isfile(top):
            files.append(top)
            continue
        for r, dirs, names in os.walk(top):
            dirs.sort()
            files += [os.path.join(r, x) for x in sorted(names) if x.endswith(('.cpp', '.h'))]
    checked = set(files)
    # an entry names its hit by the expression, which the test build's
    # reader of what is sent sees too
    hits = [(path, line, (Whole_Line(expr),), what, expr) for path, line, what, expr in sorted(found) if path in checked]

    allow_file = 'scripts/sql-whole-units-allowed.txt'
    allowed = Read_Allowed(allow_file, 'the expression')
    kept, messages = Sort_Out(allowed, hits, lambda p: p in checked, allow_file, 'hit')

    counts = {}
    for path in files:
        counts.setdefault(path.split(os.sep)[1] if path.count(os.sep) > 1 else os.path.basename(path), 0)
    for path, line, _, what, expr in kept:
        counts[path.split(os.sep)[1] if path.count(os.sep) > 1 else os.path.basename(path)] += 1
        if show_hits:
            print(f"{path}:{line}: {what}: {expr}")
    for m in messages:
        print(m)
    for area in sorted(counts):
        if counts[area] or not show_hits:
            print(f"{area}: {counts[area]}")
    total = sum(counts.values())
    print(f"decimal columns summed or reckoned in SQL outside whole units: {total}")
    return 1 if total or messages else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
